// The animal's choice of its next step, read straight from the map layers:
// the animal's node and its six neighbours are in the map, so no read
// folds its coordinates again, and the edge tests of all six directions
// come from one read of the node's triangles.
#include "world/nature/animal_moves.h"

#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/map/map_node.h"
#include "world/map/map_object_type.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/world_values.h"

namespace {

using data_layout::ANIMAL_TYPE_ROW;
using data_layout::ANIMAL_TYPES;

constexpr uint8_t NEIGHBOUR_ORDER[DIRECTION_COUNT] = {DIR_NORTH_EAST, DIR_EAST,  DIR_SOUTH_EAST,
                                                      DIR_SOUTH_WEST, DIR_WEST, DIR_NORTH_WEST};
// A direction next to the last one goes into the draw this many more times.
constexpr int keep_heading_extra = 6;
constexpr int LargestTurnWeight()
{
    int largest = 0;
    for (const ANIMAL_TYPE_ROW& row : ANIMAL_TYPES)
        largest = row.turn_weight > largest ? row.turn_weight : largest;
    return largest;
}
// The most draws one neighbour takes: itself, the heading extra and the
// largest turn weight.
constexpr int most_draws_per_neighbour = 1 + keep_heading_extra + LargestTurnWeight();

// The edges the animal may cross from its node, bit d for direction d:
// water animals sail, land animals walk; animals of class-4 land ask only
// their goal's triangles.
uint8_t CrossableEdges(const ANIMAL_TYPE_ROW& type, MAP_NODE here)
{
    if (type.class4_land != 0)
        return 0;
    return type.water_animal != 0 ? NavigableEdges(here) : WalkableEdges(here);
}

// A neighbour the animal may step to: 0 none, 1 plain, 2 preferred.
int CandidateRank(const ANIMAL_TYPE_ROW& type, MAP_NODE next, bool edge_crossable)
{
    if (type.class4_land != 0)
        return (NodeTerrainProps(next) & terrain_props::SOME_CLASS_4) != 0 ? 2 : 0;
    const bool flag = (NodeObject(next) & map_object::CLASS_MASK) == map_object::FLAG;
    if (type.water_animal != 0)
        return !flag && edge_crossable ? 2 : 0;
    if ((NodeByte(MapLayer::BuildQuality, next) & build_quality::NOT_PASSABLE) != 0 || flag || !edge_crossable)
        return 0;
    const bool open_land = (NodeTerrainProps(next) & terrain_props::ALL_BUILDING_LAND) != 0 &&
                           NodeByte(MapLayer::RoadMarks, next) == 0 && NodeFigure(next) == 0xFFFF;
    return open_land ? 2 : 1;
}

}  // namespace

void ChooseAnimalStep(FIGURE_POOL& pool, FIGURE& animal, const ANIMAL_TYPE_ROW& type)
{
    const MAP_NODE here = FoldNode(CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    const uint8_t last = animal.GetDirection();
    const uint8_t crossable = CrossableEdges(type, here);
    uint8_t preferred[DIRECTION_COUNT * most_draws_per_neighbour];
    uint8_t plain[DIRECTION_COUNT];
    uint16_t preferred_count = 0;
    uint16_t plain_count = 0;
    for (const uint8_t d : NEIGHBOUR_ORDER) {
        const MAP_NODE next = NeighbourNode(here, d);
        const int rank = CandidateRank(type, next, ((crossable >> d) & 1) != 0);
        if (rank == 1)
            plain[plain_count++] = d;
        if (rank != 2)
            continue;
        int draws = 1;
        if (d == (last + 1) % DIRECTION_COUNT || d == (last + DIRECTION_COUNT - 1) % DIRECTION_COUNT)
            draws += keep_heading_extra;
        if (type.turn_weight > 0 && GrownTreeSpecies(NodeObject(next)) != 0xFFFF)
            draws += type.turn_weight;
        for (; draws > 0; --draws)
            preferred[preferred_count++] = d;
    }
    uint8_t d = 0;
    if (preferred_count > 0) {
        d = preferred[WORLD_RANDOM.GetRange(0, static_cast<uint16_t>(preferred_count - 1))];
    } else if (plain_count > 0) {
        d = plain[WORLD_RANDOM.GetRange(0, static_cast<uint16_t>(plain_count - 1))];
    } else {
        pool.Free(CURRENT_FIGURE.index);
        return;
    }
    const MAP_NODE next = NeighbourNode(here, d);
    const auto next_x = static_cast<uint16_t>(next.x);
    const auto next_y = static_cast<uint16_t>(next.y);
    const uint8_t speed =
        static_cast<uint8_t>(SlopeSpeed(NodeHeight(next_x, next_y) - NodeHeight(static_cast<uint16_t>(here.x), static_cast<uint16_t>(here.y))) /
                             type.speed_divisor);
    animal.direction_speed = static_cast<uint8_t>((d << FIGURE::direction_shift) | speed);
    animal.progress = 0;
    pool.RemoveFromCell(CURRENT_FIGURE.index);
    pool.PutOnCell(CURRENT_FIGURE.index, next_x, next_y);
    animal.BeginStep();
    CURRENT_FIGURE.x = next_x;
    CURRENT_FIGURE.y = next_y;
    CURRENT_FIGURE.direction = d;
}
