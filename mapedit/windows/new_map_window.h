// The new-map window (window kind 49): size, climate and base terrain of a
// new world, and the button that makes it. The window stays open, so its
// values serve the next world too.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"
#include "mapedit/windows/new_map_values.h"

class PICTURE_LABEL;
class STRING_LABEL;
class TEXT_BUTTON;
class WORLDHOLDER;

class NEW_MAP_WINDOW : public DIALOG_WINDOW {
public:
    /// Centred on a desktop of the given size, starting from the holder's
    /// size and climate with water as the base terrain.
    NEW_MAP_WINDOW(int16_t desktop_width, int16_t desktop_height, WORLDHOLDER& holder);

    /// Shows the current values.
    void Refresh() override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    const NEW_MAP_VALUES& Values() const { return values_; }
    const STRING_LABEL* WidthLabel() const { return width_label_; }
    const PICTURE_LABEL* TerrainPicture() const { return terrain_picture_; }

private:
    void CreateWorld();

    WORLDHOLDER& holder_;
    NEW_MAP_VALUES values_;
    STRING_LABEL* width_label_ = nullptr;
    STRING_LABEL* height_label_ = nullptr;
    TEXT_BUTTON* climate_button_ = nullptr;
    PICTURE_LABEL* terrain_picture_ = nullptr;
};
