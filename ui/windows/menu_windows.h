// The main menu (kind 0), eleven picture buttons that open the economy,
// statistics and settings windows, and the options window (kind 3): load
// and save, the text windows, music and sound switches and volumes, the
// audio track windows and the quit command.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"

class GAME_DESKTOP;
class PERCENT_BAR;
class PICTURE_BUTTON;
class TEXT_LABEL;
struct BUTTON_RECORD;
struct LABEL_RECORD;

/// One main-menu button and the window kind it opens (with argument).
struct MAIN_MENU_ENTRY {
    uint16_t command;
    uint16_t kind;
    int32_t argument;
};
inline constexpr int MAIN_MENU_BUTTON_COUNT = 11;
extern const BUTTON_RECORD MAIN_MENU_BUTTONS[MAIN_MENU_BUTTON_COUNT];
extern const MAIN_MENU_ENTRY MAIN_MENU_ENTRIES[MAIN_MENU_BUTTON_COUNT];

namespace options_command {
inline constexpr uint16_t quit = 10100;
inline constexpr uint16_t save = 10101;
inline constexpr uint16_t load = 10102;
inline constexpr uint16_t english_texts = 10103;
inline constexpr uint16_t german_texts = 10104;
inline constexpr uint16_t readme = 10105;
inline constexpr uint16_t music_switch = 10106;
inline constexpr uint16_t sound_switch = 10107;
inline constexpr uint16_t key_list = 10108;
inline constexpr uint16_t music_window = 10109;
inline constexpr uint16_t cd_window = 10110;
inline constexpr uint16_t music_louder = 10111;
inline constexpr uint16_t music_softer = 10112;
inline constexpr uint16_t effects_louder = 10113;
inline constexpr uint16_t effects_softer = 10114;
}  // namespace options_command

inline constexpr int OPTIONS_LABEL_COUNT = 10;
inline constexpr int OPTIONS_PICTURE_BUTTON_COUNT = 8;
extern const LABEL_RECORD OPTIONS_LABELS[OPTIONS_LABEL_COUNT];
extern const BUTTON_RECORD OPTIONS_PICTURE_BUTTONS[OPTIONS_PICTURE_BUTTON_COUNT];

class MAIN_MENU_WINDOW : public DIALOG_WINDOW {
public:
    explicit MAIN_MENU_WINDOW(GAME_DESKTOP& desktop);
    ~MAIN_MENU_WINDOW() override { MAIN_MENU_WINDOW::Done(); }
    /// Unregisters the tooltip line.
    void Done() override;
    /// The background tiles "back_05".
    GUI_ELEMENT* CreateBackground(const RECT& rect) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    TEXT_LABEL* TooltipLine() const { return tooltip_line_; }

private:
    GAME_DESKTOP* desktop_ = nullptr;
    TEXT_LABEL* tooltip_line_ = nullptr;
};

class OPTIONS_WINDOW : public DIALOG_WINDOW {
public:
    explicit OPTIONS_WINDOW(GAME_DESKTOP& desktop);
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    /// The switch pictures and the volume bars as the sound stands now.
    void ShowSettings(bool redraw);

    PICTURE_BUTTON* MusicButton() const { return music_button_; }
    PICTURE_BUTTON* SoundButton() const { return sound_button_; }
    PERCENT_BAR* MusicBar() const { return music_bar_; }
    PERCENT_BAR* SoundBar() const { return sound_bar_; }

private:
    /// Silences the effects (off and on again when on), then closes.
    void CloseSilenced();

    PICTURE_BUTTON* music_button_ = nullptr;
    PICTURE_BUTTON* sound_button_ = nullptr;
    PERCENT_BAR* music_bar_ = nullptr;
    PERCENT_BAR* sound_bar_ = nullptr;
};

class TOOLTIP_WINDOW : public DIALOG_WINDOW {
public:
    explicit TOOLTIP_WINDOW(GAME_DESKTOP& desktop);
    ~TOOLTIP_WINDOW() override { TOOLTIP_WINDOW::Done(); }
    /// Unregisters the tooltip line.
    void Done() override;

    TEXT_LABEL* TooltipLine() const { return tooltip_line_; }

private:
    GAME_DESKTOP* desktop_ = nullptr;
    TEXT_LABEL* tooltip_line_ = nullptr;
};
