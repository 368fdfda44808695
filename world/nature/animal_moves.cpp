// The animal's choice of its next step, read straight from the map layers:
// the animal's node and its six neighbours (found with one wrap for all
// six) are in the map, so no read folds its coordinates again, and the edge
// tests of all six directions come from one read of the node's triangles.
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
// largest turn weight; a neighbour's weight is kept in a byte.
static_assert(1 + keep_heading_extra + LargestTurnWeight() <= 0xFF);

// The edges the animal may cross from its node, bit d for direction d:
// water animals sail, land animals walk; animals of class-4 land ask only
// their goal's triangles.
uint8_t CrossableEdges(const ANIMAL_TYPE_ROW& type, MAP_NODE here)
{
    if (type.class4_land != 0)
        return 0;
    return type.water_animal != 0 ? NavigableEdges(here) : WalkableEdges(here);
}

// The layers a neighbour's rank reads, their bases loaded once: the
// weights below are bytes, and through byte stores the compiler would have
// to read every base again for each neighbour.
struct CANDIDATE_LAYERS {
    const uint8_t* build_quality = MapLayerBase(MapLayer::BuildQuality);
    const uint8_t* object_low = MapLayerBase(MapLayer::ObjectLow);
    const uint8_t* object_high = MapLayerBase(MapLayer::ObjectHigh);
    const uint8_t* road_marks = MapLayerBase(MapLayer::RoadMarks);
    const uint8_t* figure_low = MapLayerBase(MapLayer::FigureLow);
    const uint8_t* figure_high = MapLayerBase(MapLayer::FigureHigh);

    uint16_t Object(uint32_t i) const { return static_cast<uint16_t>(object_high[i] * 256 + object_low[i]); }
    uint16_t Figure(uint32_t i) const { return static_cast<uint16_t>(figure_high[i] * 256 + figure_low[i]); }
};

// What the draw needs of the animal's type, read once: the table row is
// reached through a reference, and through the byte stores of the weights
// the compiler would read it again for each neighbour.
struct CHOOSER {
    bool class4_land;
    bool water_animal;
    uint8_t turn_weight;
    uint8_t heading;  // bit d: direction d is next to the last one
};

// A neighbour the animal may step to: 0 none, 1 plain, 2 preferred. Which
// neighbours are open differs from node to node in no order the processor
// could foresee, so the tests are combined without branches; only the
// terrain, the dearest read, is asked alone, for a free neighbour.
int CandidateRank(const CHOOSER& chooser, const CANDIDATE_LAYERS& layers, MAP_NODE next, uint16_t object,
                  bool edge_crossable)
{
    if (chooser.class4_land)
        return (NodeTerrainProps(next) & terrain_props::SOME_CLASS_4) != 0 ? 2 : 0;
    const bool flag = (object & map_object::CLASS_MASK) == map_object::FLAG;
    if (chooser.water_animal)
        return static_cast<int>(!flag & edge_crossable) * 2;
    const uint32_t i = NodeIndex(next);
    const bool steppable = ((layers.build_quality[i] & build_quality::NOT_PASSABLE) == 0) & !flag & edge_crossable;
    const bool free = steppable & (layers.road_marks[i] == 0) & (layers.Figure(i) == 0xFFFF);
    const bool open_land = free && (NodeTerrainProps(next) & terrain_props::ALL_BUILDING_LAND) != 0;
    return static_cast<int>(steppable) + static_cast<int>(open_land);
}

// A grown tree standing, not being felled: GrownTreeSpecies's test in one
// comparison, since the tree kind lies above every code that is no
// landscape object.
bool IsGrownTree(uint16_t object)
{
    constexpr uint16_t tested = map_object::KIND_MASK | map_object::TREE_BEING_FELLED | map_object::TREE_GROWTH_MASK;
    return (object & tested) == (map_object::TREE | map_object::TREE_GROWN);
}

// The draws a preferred neighbour in direction d takes.
int PreferredDraws(const CHOOSER& chooser, uint8_t d, uint16_t object)
{
    return 1 + static_cast<int>((chooser.heading >> d) & 1) * keep_heading_extra +
           static_cast<int>(IsGrownTree(object)) * chooser.turn_weight;
}

// The place in neighbour order the drawn number falls to: the count of
// neighbours whose draws all lie at or below it, without a branch per
// neighbour (the draw is random, so a loop's exit could not be foreseen).
int DrawnPlace(const uint8_t* weights, int drawn)
{
    int place = 0;
    int end = 0;
    for (int k = 0; k < DIRECTION_COUNT - 1; ++k) {
        end += weights[k];
        place += static_cast<int>(end <= drawn);
    }
    return place;
}

}  // namespace

void ChooseAnimalStep(FIGURE_POOL& pool, FIGURE& animal, const ANIMAL_TYPE_ROW& type)
{
    const MAP_NODE here = FoldNode(CURRENT_FIGURE.x, CURRENT_FIGURE.y);
    const uint8_t last = animal.GetDirection();
    const CHOOSER chooser{type.class4_land != 0, type.water_animal != 0, type.turn_weight,
                          static_cast<uint8_t>(1u << ((last + 1) % DIRECTION_COUNT) |
                                               1u << ((last + DIRECTION_COUNT - 1) % DIRECTION_COUNT))};
    const uint8_t crossable = CrossableEdges(type, here);
    const NODE_NEIGHBOURS around = NeighboursOf(here);
    const CANDIDATE_LAYERS layers;
    // The draw runs over a list that holds each preferred neighbour as many
    // times as its weight, in neighbour order (or, with none preferred, each
    // plain one once): the list is kept as the weights alone.
    uint8_t preferred_weight[DIRECTION_COUNT];
    uint8_t plain_weight[DIRECTION_COUNT];
    uint16_t preferred_count = 0;
    uint16_t plain_count = 0;
    for (int k = 0; k < DIRECTION_COUNT; ++k) {
        const uint8_t d = NEIGHBOUR_ORDER[k];
        const MAP_NODE next = around.node[d];
        const uint16_t object = layers.Object(NodeIndex(next));
        const int rank = CandidateRank(chooser, layers, next, object, ((crossable >> d) & 1) != 0);
        plain_weight[k] = static_cast<uint8_t>(rank == 1);
        plain_count = static_cast<uint16_t>(plain_count + plain_weight[k]);
        const int draws = static_cast<int>(rank == 2) * PreferredDraws(chooser, d, object);
        preferred_weight[k] = static_cast<uint8_t>(draws);
        preferred_count = static_cast<uint16_t>(preferred_count + draws);
    }
    const uint8_t* weights = preferred_count > 0 ? preferred_weight : plain_weight;
    const uint16_t count = preferred_count > 0 ? preferred_count : plain_count;
    if (count == 0) {
        pool.Free(CURRENT_FIGURE.index);
        return;
    }
    const int drawn = WORLD_RANDOM.GetRange(0, static_cast<uint16_t>(count - 1));
    const uint8_t d = NEIGHBOUR_ORDER[DrawnPlace(weights, drawn)];
    const MAP_NODE next = around.node[d];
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
