// The minimap: the whole map scaled into a picture, one pixel a node (at
// least 144 x 144): terrain colours shaded like the landscape, the
// territory as a checkerboard of the owner's colour, buildings, roads and
// the land the player has not seen in black. The picture wraps like the
// map; a cross marks the centre of the desktop's main view and a click
// sends the main view there. MINIMAP_WINDOW is the window that holds it.
#pragma once

#include <cstdint>

#include "engine/gui/frame_parts.h"
#include "engine/gui/framed_window.h"

class PICTURE_BUTTON;

namespace minimap_flag {
inline constexpr uint16_t territory = 0x01;
inline constexpr uint16_t buildings = 0x02;
inline constexpr uint16_t roads = 0x04;
inline constexpr uint16_t fog = 0x10;
inline constexpr uint16_t regions = 0x20;
inline constexpr uint16_t standard = territory | buildings | roads | fog;
}  // namespace minimap_flag

namespace minimap_colour {
inline constexpr uint8_t unseen = 160;
inline constexpr uint8_t road = 37;
inline constexpr uint8_t building = 255;
inline constexpr uint8_t flat_texture = 61;  ///< the textures marked 255
inline constexpr uint8_t player_first = 128;
inline constexpr uint8_t window_back = 32;
}  // namespace minimap_colour

/// Rows the background rendering does per periodic update.
inline constexpr int MINIMAP_ROWS_PER_STEP = 4;
/// The smallest side of the picture.
inline constexpr int MINIMAP_MIN_SIDE = 144;
/// The window around the picture.
inline constexpr int16_t MINIMAP_FRAME_WIDTH = 38;
inline constexpr int16_t MINIMAP_FRAME_HEIGHT = 88;

/** The picture size of the map in play: the map's, or 144 x 144 for a map
 *  narrower than 144 nodes. */
void MinimapPictureSize(int16_t& width, int16_t& height);

/** The colour of node (x, y) on the minimap by the flags, for the player
 *  whose seen land shows (0 or 1; other players see everything). */
uint8_t MinimapColour(int16_t x, int16_t y, uint16_t flags, uint8_t player, bool odd_pixel);

/** The terrain colour of node (x, y): its right triangle's texture colour,
 *  shaded like the landscape unless the texture is drawn unshaded. */
uint8_t MinimapTerrainColour(int16_t x, int16_t y);

class MINIMAP : public VIEW {
public:
    /// A minimap element of the rectangle whose picture is rendered whole;
    /// without fog it shows the land the viewer has not seen as well.
    explicit MINIMAP(const RECT& rect, bool fog = true);
    ~MINIMAP() override;

    void Draw(CLIP& surface, const RECT& clip) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    /// flags ^= bits, everything rendered again.
    void ToggleFlags(uint16_t bits, bool redraw);
    void SetOrigin(int16_t x, int16_t y, bool redraw);
    /// Renders `count` rows from `first` (cut to the picture).
    void Render(int first, int count);
    /// Every row again.
    void RefreshAll();
    /// The periodic background step: RowsPerStep rows.
    void RenderStep();
    /// The node shown at a point of the picture.
    void PictureToNode(int px, int py, int16_t& x, int16_t& y) const;

    uint16_t Flags() const { return flags_; }
    const CLIP* Picture() const { return picture_; }
    int16_t OriginX() const { return origin_x_; }
    int16_t OriginY() const { return origin_y_; }
    int NextRow() const { return next_row_; }

protected:
    /// An element whose picture has the given size, cleared but not yet
    /// rendered: a build with its own colours renders it once it is whole.
    MINIMAP(const RECT& rect, int16_t picture_width, int16_t picture_height);

    /// The colour of the pixel showing node (x, y) for `player`.
    virtual uint8_t NodeColour(int16_t x, int16_t y, uint8_t player, bool odd_pixel) const;
    virtual int RowsPerStep() const { return MINIMAP_ROWS_PER_STEP; }
    /// Whether the right button drags the picture.
    virtual bool Drags() const { return true; }
    /// The element's size in its window resized to `window`; false keeps
    /// the present size.
    virtual bool SizeInWindow(const RECT& window, int16_t& w, int16_t& h) const;

private:
    CLIP* picture_ = nullptr;
    uint16_t flags_ = minimap_flag::standard;
    int16_t origin_x_ = 0;
    int16_t origin_y_ = 0;
    uint16_t dragging_ = 0;
    int next_row_ = 0;
};

/// Commands of the minimap window.
namespace minimap_command {
inline constexpr uint16_t centre_main_view = 10000;
inline constexpr uint16_t toggle_territory = 10001;
inline constexpr uint16_t toggle_buildings = 10002;
inline constexpr uint16_t toggle_roads = 10003;
inline constexpr uint16_t toggle_size = 10011;
inline constexpr uint16_t close = 10700;
inline constexpr uint16_t iconify = 10701;
}  // namespace minimap_command

class MINIMAP_WINDOW : public DIALOG_WINDOW {
public:
    /// A window of the picture's size plus its frame at (x, y), with the
    /// option buttons and, unless memory is short, the size button; `fog`
    /// as the main view it belongs to shows the land.
    MINIMAP_WINDOW(int16_t x, int16_t y, bool fog);

    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    void Draw(CLIP& surface, const RECT& clip) override;
    MINIMAP* Minimap() const { return minimap_; }

protected:
    /// A window without option buttons, for a build whose minimap has no
    /// options; the build initialises the dialog and adds its minimap.
    MINIMAP_WINDOW() = default;
    void SetMinimap(MINIMAP* minimap);

private:
    void PlaceButtons();

    MINIMAP* minimap_ = nullptr;
    PICTURE_BUTTON* options_[3] = {};
    PICTURE_BUTTON* size_button_ = nullptr;
    bool enlarged_ = false;
    int16_t saved_w_ = 0;
    int16_t saved_h_ = 0;
};
