// Entry of the game program: the machine, the explicit start-up sequence as
// far as it is built, then an honest stop.
#include "ai/framework/ai_manager.h"
#include "engine/core/base_error.h"
#include "engine/devices/mouse_driver.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/view_pattern_clip.h"
#include "platform/console.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/pc.h"
#include "platform/process_exit.h"
#include "session/campaign_progress.h"
#include "session/cd_audio.h"
#include "session/command_line.h"
#include "session/file_access_hook.h"
#include "session/game_startup.h"
#include "session/mouse_report.h"
#include "session/saved_resolution.h"
#include "session/startup_options.h"

namespace {

// Builds the machine's services in order as local objects and tears the installed hooks and
// resources down again before it returns. A BASE_ERROR from any step becomes one console line and
// the return value 1. The function is separate from main so that its locals are destroyed before
// PlatformExit receives the code.
int RunGame(int argc, char** argv)
{
    try {
        // Declared first and therefore destroyed last: the heap and devices outlive the mouse hook
        // and the CD object.
        GAME_STARTUP startup;
        COMMAND_LINE command_line(argc, argv);
        ApplyStartupOptions(command_line);
        MOUSE_DRIVER_HOOK mouse_hook;
        if (!MouseDriverPresent()) {
            ConsoleWrite("\n\nERROR: No mousedriver detected!\n");
            return 1;
        }
        ReportMouseDriver();
        CD_AUDIO cd_audio(0);
        if (cd_audio.DriveFound()) {
            // The global only borrows the local object; without a drive it is left as it was.
            CD_PLAYER = &cd_audio;
        }
        InstallFileAccessHook();
        InstallComputerPlayerHooks();
        ReadMissionProgress();
        ReadSavedResolution();
        CreateViewPatternClip();
        OpenEngineResources(false);

        ConsolePrintf("Flagstone: the rest of the game is not built yet.\n");

        // Cleared before the return destroys cd_audio, which it may point to.
        CD_PLAYER = nullptr;
        CloseEngineResources();
        RemoveFileAccessHook();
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
