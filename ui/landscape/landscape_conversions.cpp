// Nodes to world pixels and back. The world wraps at both edges, so every
// result is folded into it; the view conversion takes the short way round.
#include <cstdint>

#include "engine/core/wrap_coordinate.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/map_layers.h"
#include "ui/landscape/landscape_painter.h"

namespace {

constexpr uint8_t HEIGHT_MASK = 0x7F;
// Rows searched from the first candidate down: enough for a node of the
// greatest height (127 units of 5 pixels) to be raised onto the point,
// which lies half a row above the candidate's row.
constexpr int MAX_RAISE = 127 * 5;
// (635 + 14) / 28 + 2 gives 25 rows. The 5 and 28 are written in here while the conversions read
// theirs from the geometry, so a change of either scale must be carried over.
constexpr int SEARCH_ROWS = (MAX_RAISE + 14) / 28 + 2;
constexpr int SEARCH_COLUMNS = 3;
constexpr int64_t NO_DISTANCE = 1000000;

int32_t Fold(int32_t v, int32_t size) { return size > 0 ? WrapCoordinate(v, size) : 0; }

// Folds the node before reading the row's parity, since odd rows sit half a spacing to the right.
// With 12 columns at spacing 56, node (-1, 1) becomes (11, 1): 616 + 28 + 28 = 672, which folds to
// 0.
void FlatPosition(const GFX_REGION& g, int16_t& x, int16_t& y, int32_t& sx, int32_t& sy)
{
    x = static_cast<int16_t>(FoldMapCoordinate(x, MAP_LAYERS.width));
    y = static_cast<int16_t>(FoldMapCoordinate(y, MAP_LAYERS.height));
    sx = Fold(x * g.description.node_spacing + g.half_spacing + g.half_spacing * (y & 1), MapPixelWidth(g));
    sy = Fold(y * g.row_height, MapPixelHeight(g));
}

}  // namespace

int32_t MapPixelWidth(const GFX_REGION& g)
{
    return int32_t{MAP_LAYERS.width} * g.description.node_spacing;
}

int32_t MapPixelHeight(const GFX_REGION& g)
{
    return int32_t{MAP_LAYERS.height} * g.row_height;
}

void LandscapeNodeToScreen(const GFX_REGION& g, int16_t& x, int16_t& y, int32_t& sx, int32_t& sy)
{
    FlatPosition(g, x, y, sx, sy);
    // The height is looked up with the node just folded. Row 1 at 28 pixels with height 7 gives 28
    // - 35 = -7, folded to 273 in a world 280 high.
    sy = Fold(sy - (GetNodeHeight(x, y) & HEIGHT_MASK) * g.description.height_scale, MapPixelHeight(g));
}

void LANDSCAPE_PAINTER::NodePosition(int16_t& x, int16_t& y, int32_t& sx, int32_t& sy) const
{
    FlatPosition(*geometry, x, y, sx, sy);
}

void LANDSCAPE_PAINTER::NodeToScreen(int16_t& x, int16_t& y, int32_t& sx, int32_t& sy) const
{
    LandscapeNodeToScreen(*geometry, x, y, sx, sy);
}

void LANDSCAPE_PAINTER::WorldToView(int32_t& sx, int32_t& sy) const
{
    const int32_t w = WorldWidth();
    const int32_t h = WorldHeight();
    sx = Fold(sx - OriginX(), w);
    sy = Fold(sy - OriginY(), h);
    // Offsets past half the world turn negative: with the view at 270 in a world 280 high, a
    // vertex at 252 gives -18, folded 262, then -18 again.
    if (sx > w / 2)
        sx -= w;
    if (sy > h / 2)
        sy -= h;
}

void LANDSCAPE_PAINTER::NodeToView(int16_t& x, int16_t& y, int32_t& sx, int32_t& sy) const
{
    NodeToScreen(x, y, sx, sy);
    WorldToView(sx, sy);
}

void LANDSCAPE_PAINTER::ScreenToNode(int32_t px, int32_t py, int16_t& x, int16_t& y) const
{
    const GFX_REGION& g = *geometry;
    const int32_t w = MapPixelWidth(g);
    const int32_t h = MapPixelHeight(g);
    const int32_t p = Fold(px - g.half_spacing, w);
    // The search can start at this row: at row height 28, flat vertices of the rows before it lie
    // at least 42 pixels above the point, and height only moves them further up.
    const int32_t q = Fold(py - g.row_height / 2, h);
    const int32_t x0 = p / g.description.node_spacing;
    const int32_t y0 = q / g.row_height;
    int64_t best = NO_DISTANCE;
    x = static_cast<int16_t>(x0);
    y = static_cast<int16_t>(y0);
    for (int dy = 0; dy < SEARCH_ROWS; ++dy) {
        for (int dx = 0; dx < SEARCH_COLUMNS; ++dx) {
            auto nx = static_cast<int16_t>(x0 + dx);
            auto ny = static_cast<int16_t>(y0 + dy);
            int32_t vx = 0;
            int32_t vy = 0;
            // This call also folds nx and ny, so a candidate past a seam is stored as a node on
            // the map.
            LandscapeNodeToScreen(g, nx, ny, vx, vy);
            const int64_t ex = WrapDelta(px, vx, w);
            const int64_t ey = WrapDelta(py, vy, h);
            const int64_t distance = ex * ex + ey * ey;
            if (distance < best) {
                best = distance;
                x = nx;
                y = ny;
            }
        }
    }
}

void LANDSCAPE_PAINTER::CentreNode(int16_t& x, int16_t& y) const
{
    const int32_t cx = Fold(OriginX() + ViewWidth() / 2, WorldWidth());
    const int32_t cy = Fold(OriginY() + ViewHeight() / 2, WorldHeight());
    ScreenToNode(cx, cy, x, y);
}
