// The load and save window (kinds 4 and 5; the start menu uses it in load
// mode). It lists the save slots of the directory, saves into one of the
// ten player slots or loads any used slot, and in save mode sets the
// autosave interval. Every slot filled is written to the directory file at
// once, and only once the save itself was written.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"
#include "ui/windows/save_directory.h"

class BUTTON;
class DESKTOP;
class TEXT_LABEL;

namespace load_save_command {
inline constexpr uint16_t cancel = 11800;
inline constexpr uint16_t first_interval = 11801;  // + interval index 0-4
inline constexpr uint16_t first_slot = 11811;      // + slot 0-10
/// Sent to the start menu's desktop with the save number to load.
inline constexpr uint16_t load_from_menu = 11639;
}  // namespace load_save_command

namespace load_save_mode {
inline constexpr uint16_t load = 0;
inline constexpr uint16_t save = 1;
}  // namespace load_save_mode

/// The sound of a refused load or save.
inline constexpr uint16_t REFUSED_SOUND = 59;
/// The line shown when a save could not be written.
inline constexpr int32_t SAVE_FAILED_TEXT = 561;

/// A slot's line: "#sequence: name" when used, else empty (text 316 shows).
void FormatSlotLine(const SAVE_SLOT_RECORD& slot, char (&line)[80]);

class LOAD_SAVE_WINDOW : public DIALOG_WINDOW {
public:
    /// Centred in the current game desktop, or in `desktop` (the start
    /// menu's) when no game desktop exists.
    LOAD_SAVE_WINDOW(DESKTOP& desktop, uint16_t mode);
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    uint16_t Mode() const { return mode_; }
    const SAVE_DIRECTORY& Directory() const { return directory_; }
    BUTTON* IntervalButton(int index) const { return interval_buttons_[index]; }
    TEXT_LABEL* StatusLine() const { return status_line_; }

private:
    void SaveInto(int slot);
    void LoadFrom(int slot);

    uint16_t mode_;
    SAVE_DIRECTORY directory_{};
    BUTTON* interval_buttons_[AUTOSAVE_INTERVAL_COUNT] = {};
    TEXT_LABEL* status_line_ = nullptr;
};
