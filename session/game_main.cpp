// Entry of the game program: the machine, the explicit start-up sequence as
// far as it is built, then an honest stop.
#include "engine/core/base_error.h"
#include "platform/console.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/pc.h"
#include "platform/process_exit.h"
#include "session/game_startup.h"
#include "session/command_line.h"
#include "session/startup_options.h"

namespace {

int RunGame(int argc, char** argv)
{
    try {
        GAME_STARTUP startup;
        COMMAND_LINE command_line(argc, argv);
        ApplyStartupOptions(command_line);
        ConsolePrintf("Flagstone: the rest of the game is not built yet.\n");
        return 1;
    } catch (const BASE_ERROR& error) {
        ConsolePrintf("OUTER MAIN LOOP ERROR: %s!\n", error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    PlatformStart(PlatformSettingsFromEnvironment(argc, argv, MakeSdlHost));
    PlatformExit(RunGame(argc, argv));
}
