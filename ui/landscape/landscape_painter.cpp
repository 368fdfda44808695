// The landscape painter: a scroll view whose world regions are painted node
// by node, row by row from the top, each node overdrawing the ones before.
#include "ui/landscape/landscape_painter.h"

#include "engine/core/wrap_coordinate.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/map_layers.h"
#include "engine/gfx/polygon_filler.h"
#include "engine/gfx/remap_table.h"
#include "session/resources/texture_store.h"
#include "ui/landscape/node_triangles.h"
#include "ui/landscape/terrain_tables.h"
#include "world/control/game_control_block.h"

namespace {

// Columns and rows painted beyond the region: nodes left of it whose
// triangles reach into it, and nodes below it raised into it (heights only
// raise, so no row above is needed).
constexpr int EXTRA_COLUMNS = 5;
constexpr int EXTRA_ROWS = 16;
// Part of EXTRA_COLUMNS, not added to it: of the five extra columns two lie before the region, and
// three remain for its right side.
constexpr int COLUMNS_LEFT = 2;

}  // namespace

// Target and geometry stay the caller's, and the geometry must outlive the painter, which keeps
// the pointer. The world size is taken from the map in play now; after a change of map, ResetToMap
// has to be called.
LANDSCAPE_PAINTER::LANDSCAPE_PAINTER(CLIP* target, const GFX_REGION* geometry, void* extra, uint8_t viewer)
    : geometry(geometry), extra(extra), viewer(viewer)
{
    InitOnClip(target, MapPixelWidth(*geometry), MapPixelHeight(*geometry));
    SetRedrawThreshold(LANDSCAPE_REDRAW_LIMIT);
}

void LANDSCAPE_PAINTER::OnShown()
{
    if (object_pass != nullptr)
        object_pass(*this);
}

// Finds the node a paint starts from. In a world of 672 x 280, the point (600, 270) gives row 9, m
// = (600 + 28) / 56 - 2 = 9, x0 = 504 - 600 = -96 and y0 = -18. The half spacing of an odd row is
// left out of x0, because the node loop adds it for each row.
void LANDSCAPE_PAINTER::OriginOf(int32_t x, int32_t y, int16_t& first_column, int16_t& first_row, int32_t& x0,
                                 int32_t& y0) const
{
    const GFX_REGION& g = *geometry;
    const int32_t wx = WrapCoordinate(x, WorldWidth());
    const int32_t wy = WrapCoordinate(y, WorldHeight());
    const int32_t row = wy / g.row_height;
    const int32_t m = (wx + g.half_spacing * (row & 1)) / g.description.node_spacing - COLUMNS_LEFT;
    first_row = static_cast<int16_t>(row);
    first_column = static_cast<int16_t>(WrapCoordinate(m, MAP_LAYERS.width));
    // Uses m before wrapping: at wx = 0 it is -2, so the cell starts at -112, although the column
    // wraps to 10 on a map 12 wide.
    x0 = m * g.description.node_spacing - wx;
    y0 = -(wy % g.row_height);
}

void LANDSCAPE_PAINTER::ViewOrigin(int16_t& first_column, int16_t& first_row, int32_t& x0, int32_t& y0) const
{
    OriginOf(OriginX(), OriginY(), first_column, first_row, x0, y0);
}

void LANDSCAPE_PAINTER::PaintLandscape(int32_t x, int32_t y, CLIP& target)
{
    target.Clear(UNSEEN_COLOUR);
    // Tested after the clear, so that without a map or textures the surface still gets the
    // background, and before OriginOf, which wraps by the map's size.
    if (MAP_LAYERS.width == 0 || MAP_LAYERS.height == 0 || CURRENT_TEXTURE_STORE == nullptr)
        return;
    int16_t first_column = 0;
    int16_t first_row = 0;
    int32_t x0 = 0;
    int32_t y0 = 0;
    OriginOf(x, y, first_column, first_row, x0, y0);
    const GFX_REGION& g = *geometry;
    PaintTerrainBlock(target.Width() / g.description.node_spacing + EXTRA_COLUMNS,
                      target.Height() / g.row_height + EXTRA_ROWS, first_column, first_row, target, x0, y0);
}

void LANDSCAPE_PAINTER::PaintTerrainBlock(int columns, int rows, int first_column, int first_row, CLIP& target,
                                          int32_t x0, int32_t y0)
{
    const GFX_REGION& g = *geometry;
    NODE_PAINT_SETUP setup{};
    setup.texture_page = CURRENT_TEXTURE_STORE->TexturePage();
    setup.shading_tables = CURRENT_TEXTURE_STORE->ShadingTables();
    setup.border_climate = BorderClimate(CURRENT_CLIMATE);
    // Roads need the bit in both words: the painter's layer word switches them for this view, the
    // geometry's number for its scale.
    setup.roads = (layer_word & ROAD_LAYER) != 0 && (g.number & ROAD_LAYER) != 0;
    setup.show_everything = !fog || (view_flags & view_flag::show_everything) != 0;
    setup.borders = borders;
    setup.viewer = viewer;
    setup.node_width = g.description.node_spacing;
    setup.half_width = g.half_spacing;
    setup.row_height = g.row_height;
    setup.height_unit = g.description.height_scale;

    // The filler's state is shared, so it is set anew for each surface before the first triangle
    // is drawn.
    POLYGON_FILL.clip_left = 0;
    POLYGON_FILL.clip_top = 0;
    POLYGON_FILL.clip_right = target.Width() + 1;
    POLYGON_FILL.clip_bottom = target.Height() + 1;
    POLYGON_FILL.target_pixels = target.Pixels();
    POLYGON_FILL.target_pitch = target.Pitch();
    POLYGON_FILL.target_height = target.Height();
    POLYGON_FILL.texture_page = setup.texture_page;
    POLYGON_FILL.shading_table = setup.shading_tables;

    const int map_width = MAP_LAYERS.width;
    const int map_height = MAP_LAYERS.height;
    int row = WrapCoordinate(first_row, map_height);
    for (int i = 0; i < rows; ++i) {
        int column = WrapCoordinate(first_column, map_width);
        // Counted from the loop index, not from the map row, so the picture goes on downwards when
        // the row wraps to 0.
        const int32_t cell_y = y0 + i * g.row_height;
        for (int j = 0; j < columns; ++j) {
            // The shift follows the parity of the map row, not of the loop index: a paint starting
            // at row 9 shifts its first line and not the next.
            const int32_t cell_x = x0 + j * g.description.node_spacing + g.half_spacing * (row & 1);
            PaintNodeTriangles(setup, column, row, target, cell_x, cell_y);
            if (++column == map_width)
                column = 0;
        }
        if (++row == map_height)
            row = 0;
    }
}

void LANDSCAPE_PAINTER::PaintOverlay()
{
    CLIP* target = Target();
    if (target == nullptr)
        return;
    // Zoom and dim table change the target's pixels in place, so a second call over the same
    // picture would apply both again. Each round doubles the view, so zoom 2 magnifies four times.
    if (zoom > 0) {
        CLIP whole(target, 0, 0, target->Width(), target->Height());
        for (int i = 0; i < zoom; ++i) whole.Zoom2x();
    }
    if (dim_table != nullptr)
        dim_table->Apply(*target);
}

void LANDSCAPE_PAINTER::ResetToMap()
{
    // The size comes first, so that the position is set in the new world and not in the previous
    // map's.
    SetWorldSize(MapPixelWidth(*geometry), MapPixelHeight(*geometry));
    SetPosition(0, 0);
}
