// Entry of `sheets OUT`: the data tool's art drawn as PNG files into OUT,
// for a person to look at.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/pc.h"
#include "platform/process_exit.h"
#include "tools/sheets/sheets_run.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: sheets OUT\n"
                   "Draws the fonts, texture pages, terrain views and interface art of the data\n"
                   "set as PNG files into OUT, printing each file's path.\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "sheets: cannot make the folder %s\n", out.c_str());
        return 1;
    }
    PlatformSettings settings;
    settings.start_directory = out;
    PlatformStart(settings);
    PlatformExit(DrawSheets(out));
}
