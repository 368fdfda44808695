/*
 * Builds the main menu, options and tooltip windows and turns button commands into calls on the
 * desktop and the sound manager. The main menu finds its commands in a table, while the options
 * window handles its own in a switch; commands neither of them knows go on to FRAMED_WINDOW. The
 * options window keeps no copy of the sound state: each switch or volume command changes the sound
 * manager and then has ShowSettings read it back. The main menu and the tooltip window each lend a
 * label to the desktop, which Done must take back before the window goes.
 */
#include "ui/windows/menu_windows.h"

#include "engine/gui/button.h"
#include "engine/gui/frame_parts.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/panel.h"
#include "engine/gui/value_controls.h"
#include "session/music_selection.h"
#include "session/resources/game_texts.h"
#include "session/sound_manager.h"
#include "ui/desktop/game_desktop.h"
#include "ui/windows/window_desktop.h"
#include "world/control/game_control_block.h"

namespace {

constexpr uint16_t DIALOG_STYLE = 11;
constexpr int32_t MAIN_MENU_TITLE = 175;
constexpr int32_t OPTIONS_TITLE = 155;
constexpr int32_t TOOLTIP_TITLE = 554;
constexpr uint16_t TOOLTIP_LINE_FLAGS = 28;
// Sixteen steps lead from silence to full: fifteen reach 120, and the sixteenth would give 128 and
// is cut to 127.
constexpr int32_t VOLUME_STEP = 8;
// Both the upper limit of a volume and the divisor that turns one into a percentage for the bars.
constexpr int32_t VOLUME_MAX = 127;
constexpr uint16_t QUIT_KIND = 31;
constexpr uint16_t README_KIND = 18;
constexpr uint16_t KEY_LIST_KIND = 19;
constexpr uint16_t MUSIC_KIND = 30;
constexpr uint16_t CD_TRACK_KIND = 29;

// Keeps a stepped volume within 0 to VOLUME_MAX: 127 + 8 = 135 becomes 127, and 5 - 8 = -3 becomes
// 0.
int32_t Clamped(int32_t volume)
{
    return volume < 0 ? 0 : (volume > VOLUME_MAX ? VOLUME_MAX : volume);
}

}  // namespace

MAIN_MENU_WINDOW::MAIN_MENU_WINDOW(GAME_DESKTOP& desktop) : desktop_(&desktop)
{
    RECT rect{0, 0, 190, 238};
    desktop.CentreRect(rect);
    DIALOG_WINDOW::Init(rect, MAIN_MENU_TITLE, DIALOG_STYLE, nullptr);
    AddPictureButtons(this, MAIN_MENU_BUTTON_COUNT, MAIN_MENU_BUTTONS);
    tooltip_line_ = new TEXT_LABEL(RECT{12, 166, 166, 12}, -1, 0, TOOLTIP_LINE_FLAGS);
    AddChild(tooltip_line_);
    // The desktop now holds a pointer to a label that belongs to this window, so Done has to
    // unregister it.
    desktop.AddTooltipLine(tooltip_line_);
}

// Runs from the destructor and may also have run before it; clearing both pointers makes a second
// call skip the unregistering.
void MAIN_MENU_WINDOW::Done()
{
    // The desktop can be gone before its window, so it is checked to be alive before it is used.
    if (tooltip_line_ != nullptr && GameDesktopAlive(desktop_)) desktop_->RemoveTooltipLine(tooltip_line_);
    tooltip_line_ = nullptr;
    desktop_ = nullptr;
    DIALOG_WINDOW::Done();
}

GUI_ELEMENT* MAIN_MENU_WINDOW::CreateBackground(const RECT& rect)
{
    return new PATTERN_ELEMENT(rect, GUI_PICTURE_ARCHIVE, "back_05");
}

// Finds the command in MAIN_MENU_ENTRIES and opens that entry's window kind. A known command
// counts as handled even when there is no desktop to open the window on.
intptr_t MAIN_MENU_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    GAME_DESKTOP* desktop = MakeWindowDesktopCurrent(*this);
    for (const MAIN_MENU_ENTRY& entry : MAIN_MENU_ENTRIES) {
        if (entry.command != command) continue;
        if (desktop != nullptr) desktop->OpenWindow(entry.kind, entry.argument, 0, 0);
        return 1;
    }
    return FRAMED_WINDOW::Command(sender, command, a, b);
}

// The two switches and the two bars are made here rather than from the table because ShowSettings
// needs pointers to them.
OPTIONS_WINDOW::OPTIONS_WINDOW(GAME_DESKTOP& desktop)
{
    RECT rect{0, 0, 244, 434};
    rect.CenterIn(desktop.Rect());
    DIALOG_WINDOW::Init(rect, OPTIONS_TITLE, DIALOG_STYLE, nullptr);
    AddChild(new PICTURE_LABEL(RECT{12, 30, 222, 16}, "io012", 0, 0));
    AddTextLabels(this, OPTIONS_LABEL_COUNT, OPTIONS_LABELS);
    AddPictureButtons(this, OPTIONS_PICTURE_BUTTON_COUNT, OPTIONS_PICTURE_BUTTONS);
    sound_button_ = new PICTURE_BUTTON(RECT{17, 280, 36, 36}, "io096", 0, options_command::sound_switch, 220);
    AddChild(sound_button_);
    music_button_ = new PICTURE_BUTTON(RECT{58, 280, 36, 36}, "io098", 0, options_command::music_switch, 222);
    AddChild(music_button_);
    AddChild(new TEXT_BUTTON(RECT{99, 280, 128, 18}, 188, 0, options_command::music_window, 188));
    AddChild(new TEXT_BUTTON(RECT{99, 298, 128, 18}, 181, 0, options_command::cd_window, 181));
    AddChild(new TEXT_BUTTON(RECT{39, 385, 168, 24}, 125, 1, options_command::quit, 211));
    music_bar_ = new PERCENT_BAR(RECT{157, 330, 50, 20}, false);
    AddChild(music_bar_);
    sound_bar_ = new PERCENT_BAR(RECT{157, 352, 50, 20}, false);
    AddChild(sound_bar_);
    // Must follow the creation of both buttons and both bars, which ShowSettings uses without a
    // null check. It also replaces the pictures given above, which assume that sound and music are
    // on.
    ShowSettings(false);
}

void OPTIONS_WINDOW::ShowSettings(bool redraw)
{
    music_button_->SetPicture(GAME_CONTROL.music_mode != music_mode_off ? "io098" : "io099");
    sound_button_->SetPicture(SoundEffectsEnabled() ? "io096" : "io097");
    // Multiplying before dividing keeps the fraction: 119 * 100 / 127 gives 93, whereas 119 / 127
    // would already be 0.
    music_bar_->SetValue(SoundGetMusicVolume() * 100 / VOLUME_MAX, redraw);
    sound_bar_->SetValue(SoundGetEffectsVolume() * 100 / VOLUME_MAX, redraw);
    if (redraw) {
        music_button_->InvalidateAll();
        sound_button_->InvalidateAll();
    }
}

void OPTIONS_WINDOW::CloseSilenced()
{
    // With the effects already off the pair is skipped, since the second call would switch them on
    // against the player's setting.
    if (SoundEffectsEnabled()) {
        SoundEffectsOff();
        SoundEffectsOn();
    }
    // Closing comes last, and the callers return straight after it without using the window again.
    CloseWindow(*this);
}

intptr_t OPTIONS_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    GAME_DESKTOP* desktop = MakeWindowDesktopCurrent(*this);
    switch (command) {
    case options_command::quit:
        // Leaving now ends the game rather than restarting it.
        if (DESKTOP_SESSION.clear_restart != nullptr) DESKTOP_SESSION.clear_restart();
        if (desktop != nullptr) desktop->ShowWindow(QUIT_KIND);
        CloseSilenced();
        return 1;
    case options_command::save:
        if (desktop != nullptr) desktop->OpenSaveWindow();
        CloseSilenced();
        return 1;
    case options_command::load:
        if (desktop != nullptr) desktop->OpenLoadWindow();
        CloseSilenced();
        return 1;
    case options_command::english_texts:
    case options_command::german_texts:
        // The argument selects the language: 1 loads the German texts, 0 the English ones.
        if (CURRENT_TEXTS != nullptr) CURRENT_TEXTS->LoadGameTexts(command == options_command::german_texts ? 1 : 0);
        // The texts are shared by all desktops, so each one is repainted, not just the one this
        // window is on.
        for (int i = 0; i < GameDesktopCount(); ++i) GameDesktopAt(i)->InvalidateAll();
        return 1;
    case options_command::readme:
        if (desktop != nullptr) desktop->OpenWindow(README_KIND);
        CloseSilenced();
        return 1;
    case options_command::key_list:
        if (desktop != nullptr) desktop->OpenWindow(KEY_LIST_KIND);
        CloseSilenced();
        return 1;
    case options_command::music_switch:
        // Any mode other than off counts as playing. Both the song and the CD are stopped, so the
        // switch need not know which of them was running; switching on starts song 1.
        if (GAME_CONTROL.music_mode != music_mode_off) {
            MusicStopSong();
            MusicStopCd();
        } else {
            MusicPlaySong(1);
        }
        ShowSettings(true);
        return 1;
    case options_command::sound_switch:
        if (SoundEffectsEnabled())
            SoundEffectsOff();
        else
            SoundEffectsOn();
        ShowSettings(true);
        return 1;
    case options_command::music_window:
    case options_command::cd_window:
        // Unlike the commands above, these two leave the options window open, and the command
        // still goes on to the base class.
        if (desktop != nullptr) desktop->OpenWindow(command == options_command::music_window ? MUSIC_KIND : CD_TRACK_KIND);
        return FRAMED_WINDOW::Command(sender, command, a, b);
    case options_command::music_louder:
    case options_command::music_softer:
        // The sum is clamped before it is set, so a step at either end leaves the volume at 127 or
        // 0.
        SoundSetMusicVolume(
            Clamped(SoundGetMusicVolume() + (command == options_command::music_louder ? VOLUME_STEP : -VOLUME_STEP)));
        ShowSettings(true);
        return 1;
    case options_command::effects_louder:
    case options_command::effects_softer:
        SoundSetEffectsVolume(Clamped(SoundGetEffectsVolume() +
                                      (command == options_command::effects_louder ? VOLUME_STEP : -VOLUME_STEP)));
        ShowSettings(true);
        return 1;
    default:
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
}

TOOLTIP_WINDOW::TOOLTIP_WINDOW(GAME_DESKTOP& desktop) : desktop_(&desktop)
{
    RECT rect{0, 0, 280, 50};
    desktop.CentreRect(rect);
    DIALOG_WINDOW::Init(rect, TOOLTIP_TITLE, DIALOG_STYLE, nullptr);
    // The label leaves 16 pixels free on either side: 280 - 32 = 248. The cast is needed because
    // braces do not allow narrowing the int result.
    tooltip_line_ = new TEXT_LABEL(RECT{16, 21, static_cast<int16_t>(rect.w - 32), 17}, -1, 5, TOOLTIP_LINE_FLAGS);
    AddChild(tooltip_line_);
    desktop.AddTooltipLine(tooltip_line_);
}

// Same order as in the main menu: the label is unregistered while the window still has it, then
// the base class tears down.
void TOOLTIP_WINDOW::Done()
{
    if (tooltip_line_ != nullptr && GameDesktopAlive(desktop_)) desktop_->RemoveTooltipLine(tooltip_line_);
    tooltip_line_ = nullptr;
    desktop_ = nullptr;
    DIALOG_WINDOW::Done();
}
