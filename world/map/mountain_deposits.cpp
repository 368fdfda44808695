// Mountain deposits: coal of amount 0 everywhere first, then deposits of
// each kind spread at random places, their amounts falling from the centre.
#include <algorithm>

#include "world/map/map_node.h"
#include "world/map/terrain_generation.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/world_values.h"

namespace {

namespace tp = terrain_props;

// Fills the resource layer of the map, where one byte per node holds the amount in bits 0 to 2,
// the kind in bits 3 and 4 and the ground category above. SpreadMountainDeposits first resets the
// mountain nodes, then runs SpreadDeposits for one kind after another. That draws random nodes,
// gets a radius from DepositRadius and lets PaintDeposit write the bytes. Results depend on the
// order of the random draws.
constexpr uint8_t AMOUNT_MASK = 0x07;
constexpr uint8_t KIND_MASK = 0x18;
constexpr uint8_t CATEGORY_MASK = 0xE0;
constexpr int KIND_SHIFT = 3;
constexpr uint8_t MOUNTAIN_GROUND = 0x40;
constexpr uint8_t MAX_AMOUNT = 7;
constexpr uint8_t PAINTED_FROM = 2;  // amounts below this are free for a deposit
// Ends the search on a map with little or no free mountain, where the total can't be reached.
constexpr uint32_t MAX_TRIES = 1000000;
constexpr uint16_t RADIUS_BOUND = 6;

struct DEPOSIT_PLAN {
    uint8_t kind;
    uint32_t total;
};

// Gold first, so that the rarest kind finds the most room.
constexpr DEPOSIT_PLAN DEPOSIT_PLANS[] = {
    {deposit_kind::GOLD, 11500},
    {deposit_kind::IRON, 11000},
    {deposit_kind::COAL, 11200},
    {deposit_kind::GRANITE, 11400},
};

uint8_t& ResourcesAt(MAP_NODE n)
{
    return MapLayerBase(MapLayer::Resources)[NodeIndex(n)];
}

bool IsAllMountain(MAP_NODE n)
{
    return (GetNodeTerrainProps(n.x, n.y) & tp::ALL_MOUNTAIN) != 0;
}

// A mountain node that no deposit has painted yet.
bool IsFreeMountain(MAP_NODE n)
{
    return IsAllMountain(n) && (ResourcesAt(n) & AMOUNT_MASK) < PAINTED_FROM;
}

uint8_t DepositByte(uint8_t kind, int amount)
{
    // A larger amount would spill into the kind bits, so 8 is stored as 7.
    const int capped = std::min<int>(amount, MAX_AMOUNT);
    return static_cast<uint8_t>((kind << KIND_SHIFT) | MOUNTAIN_GROUND | capped);
}

}  // namespace

int DepositRadius(int x, int y, uint8_t kind, int n)
{
    const MAP_NODE centre = FoldNode(x, y);
    for (int ring = 1; ring < n; ++ring) {
        const bool clear = WalkRingNodes(centre, ring, [kind](MAP_NODE node) {
            return !(IsFreeMountain(node) && ((ResourcesAt(node) & KIND_MASK) >> KIND_SHIFT) != kind);
        });
        if (!clear)
            return ring;
    }
    return n;
}

uint32_t PaintDeposit(int x, int y, uint8_t kind, int r)
{
    const MAP_NODE centre = FoldNode(x, y);
    ResourcesAt(centre) = DepositByte(kind, r);
    uint32_t sum = ResourcesAt(centre) & AMOUNT_MASK;
    for (int ring = 1; ring < r; ++ring) {
        // With r = 4 the centre and ring 1 get 4, ring 2 gets 3 and ring 3 gets 2, which is just
        // enough to stop counting as free.
        const uint8_t byte = DepositByte(kind, r - ring + 1);
        WalkRingNodes(centre, ring, [&](MAP_NODE node) {
            if (IsFreeMountain(node)) {
                ResourcesAt(node) = byte;
                sum += byte & AMOUNT_MASK;
            }
            return true;
        });
    }
    return sum;
}

uint32_t SpreadDeposits(uint8_t kind, uint32_t total, uint16_t max_radius_bound)
{
    uint32_t placed = 0;
    // A deposit is added whole, so the placed sum can end above the total.
    for (uint32_t tries = 0; tries < MAX_TRIES && placed < total; ++tries) {
        const uint16_t x = WORLD_RANDOM.Get(MAP_LAYERS.width);
        const uint16_t y = WORLD_RANDOM.Get(MAP_LAYERS.height);
        const MAP_NODE node = FoldNode(x, y);
        if (!IsFreeMountain(node))
            continue;
        // The + 2 makes DepositRadius test ring 1 even when the draw is 0.
        const int r = DepositRadius(node.x, node.y, kind, WORLD_RANDOM.Get(max_radius_bound) + 2);
        if (r > 1)
            placed += PaintDeposit(node.x, node.y, kind, r);
    }
    return placed;
}

std::array<uint32_t, deposit_kind::COUNT> SpreadMountainDeposits()
{
    uint8_t* resources = MapLayerBase(MapLayer::Resources);
    ForEachMapNode(0, 0, MAP_LAYERS.width, MAP_LAYERS.height, [resources](int16_t x, int16_t y, uint32_t index) {
        const uint32_t props = GetNodeTerrainProps(x, y);
        // Other nodes keep the byte they had; the matching ones lose any earlier kind and amount.
        if ((props & tp::ALL_MOUNTAIN) && !(props & tp::SOME_WATER))
            resources[index] = MOUNTAIN_GROUND;
    });
    std::array<uint32_t, deposit_kind::COUNT> placed{};
    for (const DEPOSIT_PLAN& plan : DEPOSIT_PLANS)
        placed[plan.kind] = SpreadDeposits(plan.kind, plan.total, RADIUS_BOUND);
    return placed;
}

void AddResourceUnit(int x, int y, uint8_t kind)
{
    const MAP_NODE node = FoldNode(x, y);
    if (!IsAllMountain(node))
        return;
    uint8_t& byte = ResourcesAt(node);
    // A new kind restarts the amount: 0x53 (kind 2, amount 3) given kind 1 becomes 0x48, then 0x49
    // with the unit added.
    if (((byte & KIND_MASK) >> KIND_SHIFT) != kind)
        byte = static_cast<uint8_t>((kind << KIND_SHIFT) | (byte & CATEGORY_MASK) | MOUNTAIN_GROUND);
    // At 7 the increment would carry into the kind bits, so a full node stays as it is.
    if ((byte & AMOUNT_MASK) < MAX_AMOUNT)
        ++byte;
}
