// Entry of the game program: the machine, the start-up steps in their
// order, the outer loop of start menu and games, and the shutdown, which
// also runs when an error ends the program, so that sound, CD, screen and
// engine resources are always given back.
#include <memory>

#include "ai/framework/ai_manager.h"
#include "engine/core/base_error.h"
#include "engine/core/storable.h"
#include "engine/core/storable_array.h"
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
#include "session/music_selection.h"
#include "game/game_loop.h"
#include "game/session_hooks.h"
#include "session/resources/game_texts.h"
#include "session/saved_resolution.h"
#include "session/sound_effects.h"
#include "session/sound_manager.h"
#include "session/startup_options.h"
#include "ui/desktop/desktop_gui_hooks.h"
#include "ui/startmenu/start_menu.h"
#include "ui/windows/register_game_windows.h"

namespace {

constexpr const char* kSoundList = "DATA\\SOUNDDAT\\SOUND.LST";

/// What start-up opened, given back in the opposite order when it goes out
/// of scope, on an orderly end and after an error alike.
class OPENED_RESOURCES {
public:
    OPENED_RESOURCES() = default;
    OPENED_RESOURCES(const OPENED_RESOURCES&) = delete;
    OPENED_RESOURCES& operator=(const OPENED_RESOURCES&) = delete;
    ~OPENED_RESOURCES()
    {
        try {
            if (sound_started) {
                MusicStopSong();
                SoundUpdate();
                SoundStop();
            }
            texts.reset();
            CD_PLAYER = nullptr;
            if (engine_resources) CloseEngineResources();
            if (file_access_hook) RemoveFileAccessHook();
        } catch (const BASE_ERROR& error) {
            ConsolePrintf("SHUTDOWN ERROR: %s!\n", error.what());
        }
    }

    bool file_access_hook = false;
    bool engine_resources = false;
    bool sound_started = false;
    std::unique_ptr<GAME_TEXTS> texts;
};

/// Start-up steps 18 and 19: the resident samples unless "QUIET", the
/// sound library, the music and the GUI's sound hook.
void StartSound(const COMMAND_LINE& command_line, OPENED_RESOURCES& opened)
{
    if (command_line.HasOption("QUIET")) SOUND_OFF = 1;
    if (SOUND_OFF == 0 && SOUND_LIST == nullptr)
        SOUND_LIST = dynamic_cast<STORABLEARRAY*>(LoadObjectFile(kSoundList));
    SoundStart();
    opened.sound_started = true;
    SoundMusicOn();
    MusicStartDefault();
    InstallGuiSoundHook();
}

int RunGame(int argc, char** argv)
{
    uint16_t exit_code = 1;
    try {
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
        if (cd_audio.DriveFound()) CD_PLAYER = &cd_audio;
        OPENED_RESOURCES opened;
        InstallFileAccessHook();
        opened.file_access_hook = true;
        InstallComputerPlayerHooks();
        InstallCampaignProgressHook();
        InstallGameSessionHooks();
        InstallDesktopGuiHooks();
        RegisterGameWindows();
        ReadMissionProgress();
        ReadSavedResolution();
        CreateViewPatternClip();
        OpenEngineResources(false);
        opened.engine_resources = true;
        opened.texts = std::make_unique<GAME_TEXTS>();
        StartSound(command_line, opened);
        exit_code = uint16_t(RunOuterLoop(command_line, *opened.texts));
    } catch (const BASE_ERROR& error) {
        ConsolePrintf("OUTER MAIN LOOP ERROR: %s!\n", error.what());
        // The player of a windowed game sees why it ends.
        Machine().host().ShowErrorMessage("Flagstone", error.what());
        return ExitCodeOf(START_MENU_RESULT);
    }
    return exit_code;
}

}  // namespace

int main(int argc, char** argv)
{
    PlatformStart(PlatformSettingsFromEnvironment(argc, argv, MakeSdlHost));
    PlatformExit(RunGame(argc, argv));
}
