// Creation, change and removal of the landscape objects on single nodes.
#include "world/map/map_objects.h"

#include "world/map/build_quality.h"
#include "world/map/decor_object_table.h"
#include "world/map/map_node.h"
#include "world/hooks/world_record_hooks.h"
#include "world/world_values.h"

namespace {

// Writes, reads and clears the 16-bit object code of single nodes: the top six bits give the kind,
// and the kind decides what the lower ten mean. Setters that create an object overwrite whatever
// code the node holds, SetGrave excepted, so the caller must pick a suitable node. Operations on
// an existing object go through HasKind first and leave other kinds alone, while number queries
// answer 0xFFFF or 255 for them. Growth and pass bits written here are later counted on by the map
// ageing.
uint16_t ObjectAt(int x, int y)
{
    return GetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void SetObject(int x, int y, uint16_t code)
{
    SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), code);
}

bool HasKind(int x, int y, uint16_t kind)
{
    const uint16_t code = ObjectAt(x, y);
    return IsLandscapeObject(code) && ObjectKind(code) == kind;
}

constexpr int TREE_FALLEN_PHASE = 4;

}  // namespace

void PlantTree(int x, int y, int species, bool grown)
{
    PlantTree(x, y, species, grown, WORLD_RANDOM);
}

void PlantTree(int x, int y, int species, bool grown, RANDOM& random)
{
    const uint16_t variant = random.Next() & 7;
    // Species 3, grown, variant 5 gives 0xC400 + 0xC0 + 0x30 + 5 = 0xC4F5. The variant stays below
    // 8, so it never sets TREE_BEING_FELLED.
    const uint16_t code = static_cast<uint16_t>(map_object::TREE + ((species & 15) << map_object::TREE_SPECIES_SHIFT) +
                                                (grown ? map_object::TREE_GROWN : 0) + variant);
    SetObject(x, y, code);
}

bool IsTreeAt(int x, int y)
{
    return HasKind(x, y, map_object::TREE);
}

uint16_t GetGrownTreeKind(int x, int y) { return GrownTreeSpecies(ObjectAt(x, y)); }

void SetTreeFallPhase(int x, int y, int phase)
{
    if (!IsTreeAt(x, y))
        return;
    if (phase >= TREE_FALLEN_PHASE) {
        SetObject(x, y, map_object::REMAINS_STUMP);
        UpdateBuildQualityAround(x, y);
        UpdateBuildQualityAround(x, y);
        return;
    }
    const uint16_t code = ObjectAt(x, y);
    // Species and variant survive, while the growth bits are reused for the phase: 0xC4F5 in phase
    // 2 becomes 0xC4ED. The felled bit also keeps ageing from growing the tree meanwhile.
    const uint16_t kept = code & static_cast<uint16_t>(~(map_object::TREE_BEING_FELLED | map_object::TREE_GROWTH_MASK));
    SetObject(x, y, static_cast<uint16_t>(kept | map_object::TREE_BEING_FELLED | ((phase & 3) << 4)));
}

void SetRockAt(int x, int y, int variant, int amount)
{
    SetObject(x, y, static_cast<uint16_t>(map_object::ROCK + (variant & 3) * 256 + (amount & 7)));
}

uint16_t GetRockAmount(int x, int y)
{
    return HasKind(x, y, map_object::ROCK) ? ObjectAt(x, y) & 7 : 0xFFFF;
}

void TakeStone(int x, int y)
{
    if (!HasKind(x, y, map_object::ROCK))
        return;
    const uint16_t code = ObjectAt(x, y);
    // Amounts 0 and 1 both clear the node; subtracting from 0 would borrow from the variant bits.
    SetObject(x, y, (code & 7) <= 1 ? map_object::NONE : static_cast<uint16_t>(code - 1));
}

void SowField(int x, int y, int variant, int stage)
{
    SetObject(x, y, static_cast<uint16_t>(map_object::FIELD + (variant & 3) * 256 + (stage & 7)));
}

uint16_t GetFieldGrowth(int x, int y)
{
    return HasKind(x, y, map_object::FIELD) ? ObjectAt(x, y) & 7 : 0xFFFF;
}

uint16_t GetFieldVariant(int x, int y)
{
    return HasKind(x, y, map_object::FIELD) ? (ObjectAt(x, y) >> 8) & 3 : 0xFFFF;
}

void HarvestField(int x, int y)
{
    if (!HasKind(x, y, map_object::FIELD))
        return;
    const int variant = (ObjectAt(x, y) >> 8) & 3;
    // Variants 0 to 3 give pictures 36, 41, 46 and 51. None equals PICTURE_GRAVE (47), so ageing
    // finally clears the remains instead of showing a grave.
    SetObject(x, y, static_cast<uint16_t>(map_object::REMAINS_HARVESTED_FIELD + 36 + 5 * variant));
}

void SetResourceSign(int x, int y, int kind, int amount)
{
    int level = 0;
    // Amounts 0-1, 2-3 and 4 upwards give levels 0, 1 and 2; water stays at 0. Coal with amount 3
    // becomes 0xD800 + 256 + 32 + 12 = 0xD92C.
    if (kind != static_cast<int>(SignKind::Water))
        level = amount < 6 ? amount / 2 : 2;
    SetObject(x, y, static_cast<uint16_t>(map_object::SIGN + (kind & 7) * 128 + level * 32 + map_object::SIGN_START_PASSES));
}

uint8_t GetSignKind(int x, int y)
{
    return HasKind(x, y, map_object::SIGN) ? (ObjectAt(x, y) >> 7) & 7 : 255;
}

bool IsResourceSign(int x, int y)
{
    return HasKind(x, y, map_object::SIGN);
}

void SetFire(int x, int y, int variant)
{
    SetObject(x, y, static_cast<uint16_t>(map_object::FIRE_START + (variant & 3) * 256));
}

void SetRuins(int x, int y, int variant)
{
    SetObject(x, y, static_cast<uint16_t>(map_object::RUINS_START + (variant & 3) * 256));
}

void SetGrave(int x, int y)
{
    if (ObjectAt(x, y) == map_object::NONE)
        SetObject(x, y, map_object::REMAINS_GRAVE);
}

void StartShipHull(int x, int y)
{
    SetObject(x, y, map_object::SHIP_HULL);
}

bool IsShipHull(int x, int y)
{
    return HasKind(x, y, map_object::SHIP_HULL);
}

bool AdvanceShipHull(int x, int y)
{
    if (!IsShipHull(x, y))
        return false;
    const uint16_t b = ObjectAt(x, y) & 0xFF;
    // The low byte climbs by 16 through 0, 16, 32, 48, then restarts at 1 and later at 2. A new
    // hull is therefore finished by the twelfth call, which finds 50.
    if (b < 48 || b >= 64) {
        SetObject(x, y, static_cast<uint16_t>(0xE410 + b));
        return false;
    }
    if ((b & 15) == 2) {
        SetObject(x, y, map_object::NONE);
        return true;
    }
    SetObject(x, y, static_cast<uint16_t>(0xE401 + (b & 15)));
    return false;
}

void RemoveDecorUnderRoadAt(int x, int y)
{
    if (!HasKind(x, y, map_object::DECOR))
        return;
    if (DecorObjectRules(ObjectAt(x, y) & 0xFF).removed_under_road)
        SetObject(x, y, map_object::NONE);
}

void RemoveDecorUnderRoad(uint16_t road)
{
    const uint16_t count = WORLD_RECORDS.road_node_count(road);
    for (uint16_t i = 0; i < count; ++i) {
        MAP_NODE node;
        // The node is filled in by the lookup, so it is used only when that succeeds.
        if (WORLD_RECORDS.road_node(road, i, &node))
            RemoveDecorUnderRoadAt(node.x, node.y);
    }
}
