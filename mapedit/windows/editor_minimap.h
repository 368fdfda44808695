// The editor's minimap: the whole world at one pixel a node, grown trees in
// their species' colour and everything else in the terrain's, without
// territory, roads, buildings or fog; a click sends the main view to the
// node under the pointer. The window around it has no option buttons.
#pragma once

#include "ui/landscape/minimap.h"

class GAME_DESKTOP;

/// Rows the editor's background rendering does per frame.
inline constexpr int kEditorMinimapRowsPerStep = 16;

class EDITOR_MINIMAP : public MINIMAP {
public:
    /// An element at (x, y) whose picture is the world's size, rendered whole.
    EDITOR_MINIMAP(int16_t x, int16_t y);

protected:
    uint8_t NodeColour(int16_t x, int16_t y, uint8_t player, bool odd_pixel) const override;
    int RowsPerStep() const override { return kEditorMinimapRowsPerStep; }
    bool Drags() const override { return false; }
    bool SizeInWindow(const RECT& window, int16_t& w, int16_t& h) const override;
};

class EDITOR_MINIMAP_WINDOW : public MINIMAP_WINDOW {
public:
    /// The world's size plus the frame, centred on `desktop`.
    explicit EDITOR_MINIMAP_WINDOW(GAME_DESKTOP& desktop);
};
