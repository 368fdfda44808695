// Placing and moving the players' headquarters marks.
#include "mapedit/tools/headquarters_tool.h"

#include "engine/gfx/map_layers.h"
#include "world/map/headquarters_rule.h"
#include "world/map/map_header.h"
#include "world/map/map_object_type.h"

void PlaceHeadquarters(MAP_HEADER& header, int x, int y, uint8_t player)
{
    if (player >= MAP_HEADER_PLAYERS)
        return;
    const auto node_x = static_cast<int16_t>(x);
    const auto node_y = static_cast<int16_t>(y);
    if (GetNodeObject(node_x, node_y) != map_object::NONE)
        return;
    const auto mark = static_cast<uint16_t>(HEADQUARTERS_MARK + player);
    const uint16_t old_x = header.hq_x[player];
    const uint16_t old_y = header.hq_y[player];
    // Only the player's own mark is taken away: whatever else stands at an
    // old position (the header may name a node edited since) stays.
    if (old_x != MAP_NO_POSITION) {
        const auto ox = static_cast<int16_t>(old_x);
        const auto oy = static_cast<int16_t>(old_y);
        if (GetNodeObject(ox, oy) == mark)
            SetNodeObject(ox, oy, map_object::NONE);
    }
    header.hq_x[player] = static_cast<uint16_t>(x);
    header.hq_y[player] = static_cast<uint16_t>(y);
    SetNodeObject(node_x, node_y, mark);
}

bool IsHeadquartersMark(int x, int y)
{
    return (GetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y)) & map_object::CLASS_MASK) == HEADQUARTERS_MARK;
}
