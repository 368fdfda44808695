// The spawner of wild animals: a 16 x 16 window that moves over the map one
// block a visit and lets an animal appear in a dense forest with little game.
#include "world/data_layout.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/nature/animals.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

constexpr uint16_t block_side = 16;
// The window covers at least this many nodes each way, so that a small map
// is visited as seldom as a map of this size.
constexpr uint16_t least_window_area = 256;
constexpr int most_trees_without_animal = 64;
constexpr int most_game_for_a_new_animal = 3;
constexpr uint16_t spawn_type_bits = 7;
constexpr uint8_t SPAWN_TYPES[spawn_type_bits + 1] = {1, 1, 2, 2, 3, 4, 8, 8};

}  // namespace

WILDLIFE_WINDOW_VALUE WildlifeWindowAt(uint32_t game_time, uint16_t width, uint16_t height)
{
    const uint32_t across = width > least_window_area ? width : least_window_area;
    const uint32_t down = height > least_window_area ? height : least_window_area;
    const uint32_t columns = (across + block_side - 1) / block_side;
    const uint32_t rows = (down + block_side - 1) / block_side;
    const uint32_t block = game_time / WILDLIFE_PERIOD % (columns * rows);
    return {static_cast<uint16_t>(block % columns * block_side), static_cast<uint16_t>(block / columns * block_side)};
}

void SpawnWildlife()
{
    FIGURE_POOL* pool = WORLD_PTRS.figures;
    if (pool == nullptr || MAP_SIZE.width == 0 || MAP_SIZE.height == 0)
        return;
    const WILDLIFE_WINDOW_VALUE window = WildlifeWindowAt(GAME_TIME, MAP_SIZE.width, MAP_SIZE.height);
    const uint16_t left = window.x;
    const uint16_t top = window.y;
    if (left >= MAP_SIZE.width || top >= MAP_SIZE.height)
        return;
    int trees = 0;
    int game = 0;
    int16_t tree_x = 0;
    int16_t tree_y = 0;
    for (int row = 0; row < block_side; ++row) {
        for (int column = 0; column < block_side; ++column) {
            const MAPPOS node(left + column, top + row, MAP_SIZE.width, MAP_SIZE.height);
            if (GetGrownTreeKind(node.x, node.y) != 0xFFFF && trees++ == 0) {
                tree_x = static_cast<int16_t>(node.x);
                tree_y = static_cast<int16_t>(node.y);
            }
            pool->ForEachOnNode(static_cast<uint16_t>(node.x), static_cast<uint16_t>(node.y),
                                [&](uint16_t, const FIGURE& figure) {
                                    game += IsHuntableAnimal(figure) ? 1 : 0;
                                    return true;
                                });
        }
    }
    if (trees > most_trees_without_animal && game <= most_game_for_a_new_animal)
        CreateAnimal(*pool, tree_x, tree_y, SPAWN_TYPES[WORLD_RANDOM.Next() & spawn_type_bits]);
}
