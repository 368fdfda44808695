// Entry of the data-set tool: `mkdata OUT` writes the game tree OUT/game,
// the installer's CD tree OUT/cd and the CD-audio folder OUT/cdaudio (their
// old contents are removed), with a manifest of each in OUT.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/pc.h"
#include "platform/process_exit.h"
#include "tools/mkdata/tool_run.h"

namespace {

/// The host folders the tool's drives stand for, made when missing.
bool MakeHostFolders(const std::filesystem::path& out)
{
    std::error_code error;
    for (const char* tree : {"game", "cd", "cdaudio", "staging"}) {
        std::filesystem::create_directories(out / tree, error);
        if (error)
            return false;
    }
    return true;
}

/// Drive C: is the game tree, as for the programs that read it; the other
/// trees get drives of their own, so that no path ever leaves its tree.
PlatformSettings ToolSettings(const std::filesystem::path& out)
{
    PlatformSettings settings;
    settings.start_directory = out / "game";
    settings.extra_drives = {{'D', out / "cd"}, {'E', out / "cdaudio"}, {'S', out / "staging"}, {'O', out}};
    return settings;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool timings = argc == 3 && std::string(argv[1]) == "--timings";
    if (argc != 2 && !timings) {
        std::fputs("usage: mkdata OUT\n"
                   "       mkdata --timings OUT\n"
                   "Writes the data set into OUT/game, OUT/cd and OUT/cdaudio (replacing what\n"
                   "they held), with the manifests OUT/GAME.MAN, OUT/CD.MAN and OUT/CDAUDIO.MAN.\n"
                   "--timings prints the seconds each group of files took.\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[argc - 1]);
    if (!MakeHostFolders(out)) {
        std::fprintf(stderr, "mkdata: cannot make the folders below %s\n", out.c_str());
        return 1;
    }
    PlatformStart(ToolSettings(out));
    PlatformExit(RunTool(timings));
}
