// WORLD_UI as the game session answers it.
#include "game/session_hooks.h"

#include "session/music_selection.h"
#include "game/game_session.h"
#include "session/resources/resource_set.h"
#include "session/sound_effects.h"
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/road_builder.h"
#include "ui/landscape/map_view.h"
#include "world/hooks/ui_hooks.h"

namespace {

/// The desktop that handles the present event, else the first one.
GAME_DESKTOP* DesktopInCharge()
{
    // A desktop already handling an event answers for it, so a window opened from that event lands
    // on the same desktop. The first desktop is only the fallback.
    if (CurrentGameDesktop() != nullptr)
        return CurrentGameDesktop();
    // Without a session the result is null, which is why each caller tests it before use.
    return CURRENT_SESSION != nullptr ? CURRENT_SESSION->Desktop1() : nullptr;
}

void OpenWindow(uint16_t kind, uint8_t player, uint16_t argument)
{
    if (GAME_DESKTOP* desktop = DesktopInCharge())
        desktop->CreateWindow(kind, player, argument, 0);
}

void CloseWindowsOfObject(uint16_t object)
{
    if (CURRENT_SESSION != nullptr)
        CURRENT_SESSION->CloseWindowsOfObject(object);
}

bool MissionTextOpen()
{
    GAME_DESKTOP* desktop = DesktopInCharge();
    // With no desktop the answer is false, the same as when no text is open.
    return desktop != nullptr && desktop->MissionTextOpen();
}

void ShowMissionText(int16_t first_text, int16_t second_text, uint16_t final_word)
{
    if (GAME_DESKTOP* desktop = DesktopInCharge())
        desktop->ShowMissionText(first_text, second_text, final_word);
}

void SaveLoadBegin()
{
    if (CURRENT_SESSION != nullptr)
        CURRENT_SESSION->NotifySaveLoadBegin();
}

void SaveLoadEnd()
{
    if (CURRENT_SESSION != nullptr)
        CURRENT_SESSION->NotifySaveLoadEnd();
}

void WriteDesktops(engine::FILE& stream)
{
    // Without a session the stream is left untouched: not even an empty record is written.
    if (CURRENT_SESSION != nullptr)
        CURRENT_SESSION->WriteDesktops(stream);
}

void ReadDesktops(engine::FILE& stream)
{
    if (CURRENT_SESSION != nullptr)
        CURRENT_SESSION->ReadDesktops(stream);
}

void ReloadAfterLoad()
{
    // The resources are tested apart from the session, so the map lists are reloaded even when no
    // session exists. MapViewsReset and MusicRestore run in either case.
    if (CURRENT_RESOURCES != nullptr)
        CURRENT_RESOURCES->ReloadMapLists();
    MapViewsReset();
    if (CURRENT_SESSION != nullptr) {
        CURRENT_SESSION->ReloadPalette();
        CURRENT_SESSION->ResetViews();
        // The minimaps are refreshed last of the three, after the palette has been reloaded and
        // the views reset.
        CURRENT_SESSION->RefreshMinimaps();
    }
    MusicRestore();
}

uint8_t CurrentPlayerHook() { return CurrentPlayer(); }

void ResetSecondMouse()
{
    if (CURRENT_SESSION != nullptr)
        CURRENT_SESSION->ResetSecondMouse();
}

void ClearRestart()
{
    if (CURRENT_SESSION != nullptr)
        CURRENT_SESSION->ClearRestartRequest();
}

}  // namespace

// May run before a session exists: the functions above look up CURRENT_SESSION on every call, so
// the hooks need no new installation when a session is created or goes away.
void InstallGameSessionHooks()
{
    // These two run first, so an assignment below wins if either of them fills the same hook.
    InstallMapViewHooks();
    InstallRoadBuilderHooks();
    WORLD_UI.current_player = CurrentPlayerHook;
    WORLD_UI.open_window = OpenWindow;
    WORLD_UI.close_windows_of_object = CloseWindowsOfObject;
    WORLD_UI.mission_text_open = MissionTextOpen;
    WORLD_UI.show_mission_text = ShowMissionText;
    WORLD_UI.play_sound_effect = PlaySoundEffect;
    WORLD_UI.discard_message = DiscardMessage;
    WORLD_UI.save_load_begin = SaveLoadBegin;
    WORLD_UI.save_load_end = SaveLoadEnd;
    WORLD_UI.write_desktops = WriteDesktops;
    WORLD_UI.read_desktops = ReadDesktops;
    WORLD_UI.reload_after_load = ReloadAfterLoad;
    // These two go into DESKTOP_SESSION, a table separate from WORLD_UI.
    DESKTOP_SESSION.reset_second_mouse = ResetSecondMouse;
    DESKTOP_SESSION.clear_restart = ClearRestart;
}
