// The map information window (window kind 3): the world's name and second
// line, and the way to opening a world, the world check, the picture
// export and quitting.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"
#include "world/map/map_header.h"

class INPUT_FIELD;

enum MAP_INFO_COMMAND : uint16_t {
    map_info_open = 12827,
    map_info_check = 12829,
    map_info_title = 12830,
    map_info_text = 12831,
    map_info_export = 12836,
    desktop_open_world = 12837,
    desktop_check_world = 12840,
    map_info_quit = 12841,
};

/// The picture export's window kind.
constexpr uint16_t kPictureExportKind = 51;

/// Longest texts the two fields take.
constexpr uint8_t kMapTitleLimit = 17;
constexpr uint8_t kMapInfoTextLimit = 19;

class MAP_INFO_WINDOW : public DIALOG_WINDOW {
public:
    /// Centred on a desktop of the given size; edits `header`, which
    /// outlives the window.
    MAP_INFO_WINDOW(int16_t desktop_width, int16_t desktop_height, MAP_HEADER& header);
    /// Hands the tool back to heights.
    ~MAP_INFO_WINDOW() override;

    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    INPUT_FIELD* TitleField() const { return title_field_; }
    INPUT_FIELD* TextField() const { return text_field_; }

private:
    void PassOnAndClose(uint16_t command);

    MAP_HEADER& header_;
    INPUT_FIELD* title_field_ = nullptr;
    INPUT_FIELD* text_field_ = nullptr;
};
