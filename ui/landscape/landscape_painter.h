// The painter of one map view: the shaded, textured triangles of the
// landscape with the soft strips between terrain types, the road strips and
// the territory border markers, cached in the scroll view's ring so that a
// scroll paints only what it exposes. It also owns the conversions between
// nodes and world pixels.
#pragma once

#include <cstdint>

#include "engine/gfx/scroll_view.h"

class GFX_REGION;
class REMAP_TABLE;

/// View flags of a painter.
namespace view_flag {
inline constexpr uint16_t quality_markers = 0x0001;
inline constexpr uint16_t record_numbers = 0x0008;
inline constexpr uint16_t show_everything = 0x0080;
inline constexpr uint16_t building_names = 0x0400;
inline constexpr uint16_t building_status = 0x0800;
}  // namespace view_flag

/// Background of land that nobody has seen, and of the view before painting.
inline constexpr uint8_t UNSEEN_COLOUR = 160;
/// Bit of the layer word (and of the geometry's mask) that shows roads.
inline constexpr uint16_t ROAD_LAYER = 0x04;
/// The view's partial redraw limit in percent of its area.
inline constexpr int32_t LANDSCAPE_REDRAW_LIMIT = 75;

class LANDSCAPE_PAINTER : public SCROLL_VIEW {
public:
    /// Draws what stands on the landscape after every update of the view.
    using OBJECT_PASS = void (*)(LANDSCAPE_PAINTER& painter);

    /// A painter over the caller's target (not owned) for the map in play:
    /// layer word 7, no flags, no zoom, no dim table, a full redraw pending.
    LANDSCAPE_PAINTER(CLIP* target, const GFX_REGION* geometry, void* extra, uint8_t viewer);
    ~LANDSCAPE_PAINTER() override = default;

    void DrawWorldRegion(int32_t world_x, int32_t world_y, CLIP& surface) override
    {
        PaintLandscape(world_x, world_y, surface);
    }
    void OnShown() override;
    void OnShownLast() override { PaintOverlay(); }

    /// Paints the terrain of the world rectangle at (x, y) of the target's
    /// size into the target.
    void PaintLandscape(int32_t x, int32_t y, CLIP& target);
    /// Zoom and dim table over the finished view.
    void PaintOverlay();
    /// The world size of the map in play, position (0, 0), a full redraw.
    void ResetToMap();
    void ToggleFlags(uint16_t bits) { view_flags ^= bits; }

    /// Folds (x, y) onto the map in place; the cell's vertex on flat ground
    /// in world pixels.
    void NodePosition(int16_t& x, int16_t& y, int32_t& sx, int32_t& sy) const;
    /// The vertex raised by the node's height, folded into the world.
    void NodeToScreen(int16_t& x, int16_t& y, int32_t& sx, int32_t& sy) const;
    /// World pixels to view pixels: points just left of or above the view
    /// come out negative.
    void WorldToView(int32_t& sx, int32_t& sy) const;
    void NodeToView(int16_t& x, int16_t& y, int32_t& sx, int32_t& sy) const;
    /// The node whose raised vertex lies nearest to the world point.
    void ScreenToNode(int32_t px, int32_t py, int16_t& x, int16_t& y) const;
    /// The node at the centre of the view.
    void CentreNode(int16_t& x, int16_t& y) const;
    /// Where the node loop of a paint at the scroll position starts: the
    /// first column and row, and the cell of that node in view pixels.
    void ViewOrigin(int16_t& first_column, int16_t& first_row, int32_t& x0, int32_t& y0) const;
    /// The surface the view ends up in.
    CLIP* TargetClip() const { return Target(); }

    const GFX_REGION* geometry;
    void* extra;                  ///< the resource set's, passed through
    uint16_t layer_word = 7;
    uint16_t view_flags = 0;
    uint8_t viewer;               ///< whose seen land shows; above 1 no fog
    uint16_t zoom = 0;            ///< the view is doubled this many times
    const REMAP_TABLE* dim_table = nullptr;
    OBJECT_PASS object_pass = nullptr;
    /// Unseen land under fog and the territory borders: a view of the
    /// landscape alone (the map editor's) shows every triangle and no
    /// borders.
    bool fog = true;
    bool borders = true;

private:
    void PaintTerrainBlock(int columns, int rows, int first_column, int first_row, CLIP& target, int32_t x0,
                           int32_t y0);
    void OriginOf(int32_t x, int32_t y, int16_t& first_column, int16_t& first_row, int32_t& x0, int32_t& y0) const;
};

/** The pixel size of the map in play by the geometry. */
int32_t MapPixelWidth(const GFX_REGION& geometry);
int32_t MapPixelHeight(const GFX_REGION& geometry);

/** The same conversion for callers without a view (the world's hook): the
 *  node's raised vertex in world pixels, by the geometry given. */
void LandscapeNodeToScreen(const GFX_REGION& geometry, int16_t& x, int16_t& y, int32_t& sx, int32_t& sy);
