// Entry of the data-set tool: `mkdata OUT` writes the game tree OUT/game,
// the installer's CD tree OUT/cd and the CD-audio folder OUT/cdaudio (their
// old contents are removed), with a manifest of each in OUT.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/pc.h"
#include "platform/process_exit.h"
#include "tools/mkdata/data_set_groups.h"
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
    bool timings = false;
    GROUP_RUN run = GROUP_RUN::side_by_side;
    bool understood = argc >= 2;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--timings")
            timings = true;
        else if (option == "--one-by-one")
            run = GROUP_RUN::one_by_one;
        else
            understood = false;
    }
    if (!understood) {
        std::fputs("usage: mkdata OUT\n"
                   "       mkdata [--timings] [--one-by-one] OUT\n"
                   "Writes the data set into OUT/game, OUT/cd and OUT/cdaudio (replacing what\n"
                   "they held), with the manifests OUT/GAME.MAN, OUT/CD.MAN and OUT/CDAUDIO.MAN.\n"
                   "--timings prints the seconds each group of files took.\n"
                   "--one-by-one makes the groups one after another in one process instead of\n"
                   "side by side; the files are the same.\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[argc - 1]);
    if (!MakeHostFolders(out)) {
        std::fprintf(stderr, "mkdata: cannot make the folders below %s\n", out.c_str());
        return 1;
    }
    PlatformStart(ToolSettings(out));
    PlatformExit(RunTool(timings, run));
}
