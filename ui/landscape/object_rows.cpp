// The object pass of a view: node rows top to bottom, each node's object,
// markers, labels and figures, then the stones in the air.
#include <cstdio>

#include "engine/core/game_values.h"
#include "engine/core/text_values.h"
#include "engine/core/wrap_coordinate.h"
#include "engine/devices/timer.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/map_layers.h"
#include "engine/gui/gui_texts.h"
#include "session/game_loop_values.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/object_drawing.h"
#include "ui/landscape/object_painters.h"
#include "ui/landscape/road_building_marks.h"
#include "ui/landscape/terrain_tables.h"
#include "world/data_layout.h"
#include "world/economy/building_types.h"
#include "world/figures/figure_pool.h"
#include "world/map/build_predicates.h"
#include "world/map/map_object_type.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/projectile_pool.h"
#include "world/territory/exploration.h"
#include "world/territory/node_territory.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

// PaintObjects copies the clocks and view flags into OBJECT_PAINT once, works out the block of
// nodes to cover and sends it through the node loop with PaintNode. For a node that the viewer can
// see, PaintNode draws the object, then its marker and labels, then the figures. Stones and
// road-building marks follow after the last row. Nothing keeps a depth: what is painted later
// covers what came before, so the order of calls matters. On the way, VISIBLE_KIND_COUNTS is
// raised for terrain and trees in view; it is not reset here.
OBJECT_PAINT_CLOCK OBJECT_PAINT;

namespace {

using namespace data_layout;

// Only the low seven bits are height: a stored 0x8A counts as 10.
constexpr uint8_t HEIGHT_MASK = 0x7F;
constexpr uint8_t building_number_colour = 132;
constexpr uint8_t flag_number_colour = 136;
constexpr uint8_t label_colour = 132;
constexpr uint8_t warning_colour = 137;
constexpr uint8_t fair_colour = 5;
constexpr uint8_t good_colour = 45;
// The first of a run of texts in the order of the building types; type 3 has text 65589.
constexpr int32_t building_name_text = 65586;
constexpr int32_t not_occupied_text = 544;
constexpr int32_t stopped_text = 546;
constexpr int32_t under_construction_text = 549;
constexpr int32_t one_soldier_text = 550;
constexpr int32_t soldiers_text = 551;
// Both rises are measured upwards from the node, which puts the name 8 pixels above the status.
constexpr int name_rise = 24;
constexpr int status_rise = 16;
constexpr uint8_t harbour_place_bit = 0x40;
constexpr uint16_t fire_kind = 0x1C00;
// Bits 10 to 13 hold the object's type: 0xDC05 gives 0x1C00, the fire, and 0xC400 shifted down by
// ten gives 1, a tree.
constexpr uint16_t type_bits = 0x3C00;
constexpr uint16_t tree_type = 1;
constexpr int extra_columns = 4;
// More rows than columns are added, since raised ground and tall pictures bring nodes from below
// the lower edge into view.
constexpr int extra_rows = 9;

/// The build-quality pictures by level 1-5: flag, small, medium, large
/// (or harbour), mine.
uint16_t QualityPicture(uint16_t first, uint8_t level, int16_t x, int16_t y)
{
    switch (level) {
    case 1: return first;
    case 2: return uint16_t(first + 1);
    case 3: return uint16_t(first + 2);
    // The harbour's picture comes last in the run, after the mine's: with first at 100, level 4
    // gives 105 on a harbour place and 103 elsewhere.
    case 4: return uint16_t(first + ((GetTerrainB(x, y) & harbour_place_bit) != 0 ? 5 : 3));
    case 5: return uint16_t(first + 4);
    // Level 0 and levels above 5 give 0, which the caller takes as no marker.
    default: return 0;
    }
}

void PaintMapObject(uint16_t code, CLIP& target, int u, int v, int16_t x, int16_t y)
{
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    const uint8_t* table = (code & type_bits) == fire_kind ? resources->SecondShadowTable() : resources->ShadowTable();
    // The shadow is drawn first, so that the object covers it.
    DrawThrough(MapObjectShadow(code, x, y), target, u, v, table);
    // Trees are counted by their code, whether or not their picture can be found.
    if (((code >> 10) & 0x0F) == tree_type) ++VISIBLE_KIND_COUNTS[2];
    if (ObjectKind(code) != map_object::SHIP_HULL) {
        DrawPicture(MapObjectBob(code, x, y), target, u, v);
        return;
    }
    // A hull being built: the last stage whole, the next one rising by
    // quarters.
    const int stage = code & 0x0F;
    // The pictures of successive stages lie two apart: stage 1 takes hull_stage_first and stage 2
    // the one two further on. At stage 0 there is no finished stage to draw.
    if (stage != 0) DrawPicture(resources->BoatSprite(hull_stage_first - 2 + 2 * stage), target, u, v);
    BOB* hull = MapObjectBob(code, x, y);
    if (hull == nullptr) return;
    // Bits 4 to 7 count the quarters: with 1 there and a hull 40 lines high, 2 * 40 / 4 = 20 lines
    // show.
    const int lines = (((code >> 4) & 0x0F) + 1) * hull->Height() / 4;
    // The field can hold up to 15, so anything past the full height is cut back to it.
    const int shown = lines < hull->Height() ? lines : hull->Height();
    // Starting at line height - shown keeps the lower part, so the hull grows upwards.
    hull->DrawClipped(target, int16_t(u), int16_t(v), int16_t(hull->Height() - shown), int16_t(shown));
}

void PaintBuildingLabels(const LANDSCAPE_PAINTER& painter, CLIP& target, int u, int v, int16_t x, int16_t y)
{
    const uint16_t flags = painter.view_flags;
    if ((flags & (view_flag::building_names | view_flag::building_status)) == 0) return;
    // Foreign buildings get labels only in cheat mode.
    if (GetNodeOwner(x, y) != painter.viewer && CHEAT_MODE == 0) return;
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const uint16_t index = GetBuildingAt(x, y);
    if (buildings == nullptr || !buildings->IsInUse(index)) return;
    const BUILDING& building = *buildings->GetRecord(index);
    // The type indexes both the texts and BUILDING_TYPES, so a type out of range must stop here.
    if (building.type >= building_type::count) return;
    if ((flags & view_flag::building_names) != 0)
        PaintLabel(target, u, v - name_rise, label_colour, GetText(building_name_text + building.type));
    if ((flags & view_flag::building_status) == 0) return;
    const BUILDING_TYPE& type = BUILDING_TYPES[building.type];
    char text[64] = "";
    // The texts for an unoccupied or stopped building keep this colour; the other cases replace
    // it.
    uint8_t colour = warning_colour;
    if (building.TestState(building_state::complete) != 0) {
        if (type.category == building_category::production && type.output != BUILDING_TYPE::none) {
            if (building.TestState(building_state::occupied) == 0) {
                std::snprintf(text, sizeof text, "%s", GetText(not_occupied_text));
            } else if (building.TestState(building_state::stopped) != 0) {
                std::snprintf(text, sizeof text, "%s", GetText(stopped_text));
            } else {
                std::snprintf(text, sizeof text, "(%d%%)", building.level);
                // Level 14 is still in the warning colour, 15 to 49 are fair, and from 50 on it is
                // good.
                colour = building.level < 15 ? warning_colour : building.level < 50 ? fair_colour : good_colour;
            }
        } else if (type.category == building_category::military) {
            const GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
            if (building.TestState(building_state::occupied) == 0) {
                std::snprintf(text, sizeof text, "%s", GetText(not_occupied_text));
            } else if (garrisons != nullptr && garrisons->IsInUse(building.GetGarrison())) {
                const int present = garrisons->GetRecord(building.GetGarrison())->present;
                // A single soldier has a text of its own; other numbers, zero included, are filled
                // into the general one.
                if (present == 1)
                    std::snprintf(text, sizeof text, "%s", GetText(one_soldier_text));
                else
                    FillText(text, sizeof text, GetText(soldiers_text), {present});
                colour = label_colour;
            }
        }
    }
    if (text[0] != 0) PaintLabel(target, u, v - status_rise, colour, text);
    // A building that is not complete has left the text empty, so this line then has the status
    // height to itself.
    if (building.TestState(building_state::levelling | building_state::site) != 0)
        PaintLabel(target, u, v - status_rise, label_colour, GetText(under_construction_text));
}

void PaintNode(const LANDSCAPE_PAINTER& painter, CLIP& target, int16_t x, int16_t y, int u, int v)
{
    // 63 sets all six visibility bits, of which only 0x20 is tested here.
    const uint8_t visibility = (painter.view_flags & view_flag::show_everything) != 0
                                   ? 63
                                   : GetTriangleVisibility(x, y, painter.viewer);
    if ((visibility & 0x20) == 0) return;
    const uint8_t terrain_class = TERRAIN_TYPES[PaintableTerrainType(GetTerrainA(x, y))].terrain_class;
    // Terrain is counted after the visibility test, so hidden nodes add nothing.
    if (terrain_class == 7 || terrain_class == 8) ++VISIBLE_KIND_COUNTS[0];
    if (terrain_class == 4) ++VISIBLE_KIND_COUNTS[1];

    const uint16_t code = GetNodeObject(x, y);
    const uint16_t index = code & map_object::INDEX_MASK;
    const bool numbers = (painter.view_flags & view_flag::record_numbers) != 0;
    switch (code & map_object::CLASS_MASK) {
    case map_object::BUILDING:
        PaintBuilding(index, target, u, v);
        if (numbers) PaintNumber(target, u, v, index, building_number_colour);
        break;
    case map_object::FLAG:
        PaintFlag(index, target, u, v);
        if (numbers) PaintNumber(target, u, v, index, flag_number_colour);
        break;
    case map_object::LANDSCAPE:
        PaintMapObject(code, target, u, v, x, y);
        break;
    default:
        // A code of zero is an empty node; any other code without a class shows the "unknown"
        // picture.
        if (code != 0) DrawPicture(CURRENT_RESOURCES->ClimateSprite(unknown_object), target, u, v);
        break;
    }

    if ((painter.view_flags & view_flag::quality_markers) != 0 && GetNodeOwner(x, y) == painter.viewer) {
        const uint16_t marker = QualityPicture(quality_marker_first, GetBuildQualityLevel(x, y), x, y);
        if (marker != 0) DrawPicture(CURRENT_RESOURCES->ClimateSprite(marker), target, u, v);
    }
    PaintBuildingLabels(painter, target, u, v, x, y);

    const FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (figures == nullptr) return;
    // The figures come last, so they stand in front of the object on their own node.
    figures->ForEachOnNode(uint16_t(x), uint16_t(y), [&](uint16_t figure, const FIGURE&) {
        PaintFigure(figure, target, u, v, x, y, true);
        return true;
    });
}

}  // namespace

void PaintObjectRows(const LANDSCAPE_PAINTER& painter, int columns, int rows, int first_column, int first_row,
                     CLIP& target, int32_t x0, int32_t y0)
{
    // PaintNode uses the resource set without checking it, so it must be reached through this
    // test.
    if (CURRENT_RESOURCES == nullptr) return;
    PaintNodeRows(painter, PaintNode, columns, rows, first_column, first_row, target, x0, y0);
}

void PaintNodeRows(const LANDSCAPE_PAINTER& painter, NODE_PAINTER paint, int columns, int rows, int first_column,
                   int first_row, CLIP& target, int32_t x0, int32_t y0)
{
    if (painter.geometry == nullptr || MAP_LAYERS.width == 0 || MAP_LAYERS.height == 0) return;
    const GFX_REGION& g = *painter.geometry;
    int row = WrapCoordinate(first_row, MAP_LAYERS.height);
    for (int i = 0; i < rows; ++i) {
        int column = WrapCoordinate(first_column, MAP_LAYERS.width);
        const int32_t cell_y = y0 + i * g.row_height;
        for (int j = 0; j < columns; ++j) {
            // The shift follows the parity of the map row, not of i: starting at row 15 of 16, the
            // first row is shifted and the next, row 0, is not.
            const int32_t cell_x = x0 + j * g.description.node_spacing + g.half_spacing * (row & 1);
            const int16_t x = int16_t(column);
            const int16_t y = int16_t(row);
            const int u = cell_x + g.half_spacing;
            // Height raises the node on the screen: height 10 at scale 5 puts it 50 pixels higher.
            const int v = cell_y - (GetNodeHeight(x, y) & HEIGHT_MASK) * g.description.height_scale;
            paint(painter, target, x, y, u, v);
            // Only the map column wraps while cell_x goes on growing, so a block wider than the
            // map shows its nodes again further right.
            if (++column == MAP_LAYERS.width) column = 0;
        }
        if (++row == MAP_LAYERS.height) row = 0;
    }
}

void PaintProjectiles(const LANDSCAPE_PAINTER& painter, CLIP& target)
{
    const PROJECTILE_POOL* stones = CURRENT_PROJECTILES;
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    if (stones == nullptr || resources == nullptr || stones->GetCount() == 0) return;
    // The records in use need not be the first ones, so the whole capacity is searched and the
    // state decides.
    for (uint16_t i = 0; i < stones->GetCapacity(); ++i) {
        const PROJECTILE& stone = *stones->GetRecord(i);
        if (stone.state != PROJECTILE::flying && stone.state != PROJECTILE::landed) continue;
        int32_t sx = stone.current_x;
        int32_t sy = stone.current_y;
        painter.WorldToView(sx, sy);
        if (stone.state == PROJECTILE::flying) {
            DrawThrough(resources->ClimateSprite(thrown_stone_shadow), target, sx, sy, resources->ShadowTable());
            // The shadow stays on the ground while the stone is lifted by its height; at 30 they
            // are 30 pixels apart.
            DrawPicture(resources->ClimateSprite(thrown_stone), target, sx, sy - stone.height);
        } else {
            // The remainder of a negative counter would be negative and name a picture before the
            // run.
            const int32_t frame = stone.counter < 0 ? 0 : stone.counter % stone_impact_count;
            DrawPicture(resources->ClimateSprite(stone_impact_first + frame), target, sx, sy);
        }
    }
}

uint16_t QualityMarkerPicture(uint8_t level, int16_t x, int16_t y)
{
    return QualityPicture(quality_marker_first, level, x, y);
}

VISIBLE_NODES VisibleNodes(const LANDSCAPE_PAINTER& painter)
{
    VISIBLE_NODES block;
    painter.ViewOrigin(block.first_column, block.first_row, block.x0, block.y0);
    const CLIP* target = painter.TargetClip();
    const GFX_REGION& g = *painter.geometry;
    // Whole nodes are counted: 640 pixels at a spacing of 50 give 12 + 4 = 16 columns.
    block.columns = target->Width() / g.description.node_spacing + extra_columns;
    block.rows = target->Height() / g.row_height + extra_rows;
    return block;
}

void PaintObjects(LANDSCAPE_PAINTER& painter)
{
    CLIP* target = painter.TargetClip();
    if (target == nullptr || painter.geometry == nullptr) return;
    // These must be set before the rows are painted; one copy for the whole frame keeps all
    // objects on the same phase.
    OBJECT_PAINT.view_flags = painter.view_flags;
    OBJECT_PAINT.animation = GAME_TIME;
    OBJECT_PAINT.ticks = TickCount();
    OBJECT_PAINT.low_memory = LOW_MEMORY_MODE != 0;
    const VISIBLE_NODES block = VisibleNodes(painter);
    PaintObjectRows(painter, block.columns, block.rows, block.first_column, block.first_row, *target, block.x0,
                    block.y0);
    // Stones belong to no node row, so they are drawn once all rows are done and cover even the
    // nearest objects.
    PaintProjectiles(painter, *target);
    PaintRoadBuilding(painter, *target);
}
