// The road-building arrows and the node marker, drawn over the objects:
// around the end of the road being laid an arrow by slope toward each
// neighbour it may step to, a flag where it may end and a back arrow where
// it came from; under the pointer a marker of what may be built there.
#include "ui/landscape/road_building_marks.h"

#include "engine/gfx/map_layers.h"
#include "session/game_loop_values.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/object_drawing.h"
#include "ui/landscape/object_painters.h"
#include "world/data_layout.h"
#include "world/map/build_predicates.h"
#include "world/map/map_node.h"
#include "world/map/road_build_rules.h"
#include "world/territory/node_territory.h"

ROAD_BUILDING_MARKS ROAD_BUILDING_MARKS_OF[ROAD_BUILDING_PLAYERS];

namespace {

using namespace data_layout;

constexpr uint8_t HEIGHT_MASK = 0x7F;
constexpr uint8_t HARBOUR_PLACE_BIT = 0x40;
constexpr int STEEPEST_SHOWN = 10;

// Arrow pictures: level, up 1, 2, 3 or more, down 1, 2, 3 or more, back.
constexpr uint16_t LEVEL_ARROW = slope_arrow_first;
constexpr uint16_t FIRST_UP_ARROW = slope_arrow_first + 1;
constexpr uint16_t FIRST_DOWN_ARROW = slope_arrow_first + 4;
constexpr uint16_t BACK_ARROW = slope_arrow_first + 7;

// Cursor pictures by build quality: flag, mine, small, medium, large, harbour.
constexpr uint16_t FLAG_CURSOR = quality_cursor_first;
constexpr uint16_t MINE_CURSOR = quality_cursor_first + 1;
constexpr uint16_t SMALL_CURSOR = quality_cursor_first + 2;
constexpr uint16_t MEDIUM_CURSOR = quality_cursor_first + 3;
constexpr uint16_t LARGE_CURSOR = quality_cursor_first + 4;
constexpr uint16_t HARBOUR_CURSOR = quality_cursor_first + 5;

uint8_t Height(MAP_NODE node)
{
    return GetNodeHeight(node.x, node.y) & HEIGHT_MASK;
}

/// The arrow for a step that climbs `rise` height units; 0 beyond the
/// steepest step shown.
uint16_t SlopeArrow(int rise)
{
    if (rise < -STEEPEST_SHOWN || rise > STEEPEST_SHOWN)
        return 0;
    if (rise == 0)
        return LEVEL_ARROW;
    const int steps = rise > 0 ? rise : -rise;
    const int shown = steps < 3 ? steps : 3;
    return static_cast<uint16_t>((rise > 0 ? FIRST_UP_ARROW : FIRST_DOWN_ARROW) + shown - 1);
}

void DrawLandscapePicture(uint16_t picture, CLIP& target, int32_t x, int32_t y)
{
    if (picture != 0)
        DrawPicture(CURRENT_RESOURCES->ClimateSprite(picture), target, x, y);
}

/// The node's raised vertex in the view.
void NodeInView(const LANDSCAPE_PAINTER& painter, MAP_NODE node, int32_t& x, int32_t& y)
{
    int16_t nx = node.x;
    int16_t ny = node.y;
    painter.NodeToView(nx, ny, x, y);
}

void PaintArrows(const LANDSCAPE_PAINTER& painter, CLIP& target, const ROAD_BUILDING_MARKS& marks)
{
    const MAP_NODE end = FoldNode(marks.end_x, marks.end_y);
    int32_t ex = 0;
    int32_t ey = 0;
    NodeInView(painter, end, ex, ey);
    for (int d = 0; d < 6; ++d) {
        const MAP_NODE next = NeighbourNode(end, d);
        int32_t nx = 0;
        int32_t ny = 0;
        NodeInView(painter, next, nx, ny);
        if (d == marks.back_direction) {
            DrawLandscapePicture(BACK_ARROW, target, nx, ny);
            continue;
        }
        const uint16_t arrow = SlopeArrow(Height(next) - Height(end));
        switch (ClassifyRoadBuildNode(end.x, end.y, d)) {
        case RoadBuildNode::FreeStep:
            DrawLandscapePicture(arrow, target, nx, ny);
            break;
        case RoadBuildNode::EndFlag:
            DrawLandscapePicture(arrow, target, (ex + nx) / 2, (ey + ny) / 2);
            DrawLandscapePicture(flag_to_end_on, target, nx, ny);
            break;
        default:
            break;
        }
    }
    DrawLandscapePicture(road_end, target, ex, ey);
}

uint16_t CursorPicture(const ROAD_BUILDING_MARKS& marks, MAP_NODE cursor, uint8_t viewer)
{
    if (marks.active != 0 || GetNodeOwner(cursor.x, cursor.y) != viewer)
        return node_cursor;
    switch (GetBuildQualityLevel(cursor.x, cursor.y)) {
    case 1: return FLAG_CURSOR;
    case 2: return SMALL_CURSOR;
    case 3: return MEDIUM_CURSOR;
    case 4: return (GetTerrainB(cursor.x, cursor.y) & HARBOUR_PLACE_BIT) != 0 ? HARBOUR_CURSOR : LARGE_CURSOR;
    case 5: return MINE_CURSOR;
    default: return node_cursor;
    }
}

}  // namespace

void PaintRoadBuilding(const LANDSCAPE_PAINTER& painter, CLIP& target)
{
    if (painter.viewer >= ROAD_BUILDING_PLAYERS || CURRENT_RESOURCES == nullptr || MAP_LAYERS.width == 0 ||
        MAP_LAYERS.height == 0)
        return;
    const ROAD_BUILDING_MARKS& marks = ROAD_BUILDING_MARKS_OF[painter.viewer];
    if (marks.present == 0)
        return;
    if (marks.active != 0) {
        PaintArrows(painter, target, marks);
    } else if (CHEAT_MODE != 0) {
        int32_t x = 0;
        int32_t y = 0;
        NodeInView(painter, FoldNode(marks.end_x, marks.end_y), x, y);
        DrawLandscapePicture(flag_to_end_on, target, x, y);
    }
    const MAP_NODE cursor = FoldNode(marks.cursor_x, marks.cursor_y);
    int32_t x = 0;
    int32_t y = 0;
    NodeInView(painter, cursor, x, y);
    DrawLandscapePicture(CursorPicture(marks, cursor, painter.viewer), target, x, y);
}
