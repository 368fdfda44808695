// Work effects: felling, quarrying, planting, harvesting, sowing, hunting,
// levelling, ship building and the resource search.
#include "world/figures/work_effects.h"

#include "world/data_layout.h"
#include "world/figures/cross_country.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/military/duel.h"
#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_heights.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/nature/animals.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/shipping/shipping.h"
#include "world/pools/building_pool.h"
#include "world/transport/flag_pool.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

namespace ccf = cross_country_figure;

constexpr int levelled_nodes_byte = 9;
constexpr int target_height_byte = 10;
constexpr uint8_t last_levelled_node = 4;
constexpr int animal_word = 9;
constexpr int shot_byte = 11;
constexpr uint8_t shot = 255;
constexpr uint8_t message_resource_found = 1;
constexpr uint8_t message_ship_ready = 14;
constexpr int sign_message_rings = 4;
constexpr uint16_t sign_program = 3617;
constexpr uint8_t ripe_field_variants = 1;
constexpr uint16_t species_draw = 199;

// The found word of each sign kind (iron, gold, coal, granite, water) in
// the statistics' resource words (gold, iron, coal, granite, water).
constexpr uint8_t FOUND_WORD_OF_SIGN[] = {1, 0, 2, 3, 4};

// The forester's species: every plantable one draws, the highest draw wins
// (a later one must beat it).
int ChooseSpecies()
{
    int chosen = -1;
    uint16_t best = 0;
    for (int species = 0; species <= data_layout::last_plantable_species; ++species) {
        if (data_layout::TREE_SPECIES[species].may_plant == 0)
            continue;
        const auto draw = static_cast<uint16_t>(WORLD_RANDOM.Get(species_draw) + 1);
        if (draw > best) {
            best = draw;
            chosen = species;
        }
    }
    return chosen;
}

// The leveller levels its node; true when it walks on to the next one.
bool Level(FIGURE& record, uint16_t x, uint16_t y)
{
    const uint8_t done = record.GetByte(levelled_nodes_byte);
    const uint8_t height = record.GetByte(target_height_byte);
    SetHeightAndShading(x, y, height);
    record.SetByte(levelled_nodes_byte, static_cast<uint8_t>(done + 1));
    if (done == last_levelled_node) {
        const uint16_t flag = GetWalkerTargetFlag(record);
        if (flag == FLAG::none)
            return false;
        const FLAG& site_flag = *WORLD_PTRS.flags->GetRecord(flag);
        MAPPOS site(site_flag.x, site_flag.y, MAP_SIZE.width, MAP_SIZE.height);
        site.Step(DIR_BUILDING_OF_FLAG);
        SetHeightAndShading(site.x, site.y, height);
        SetHeightAndShading(site_flag.x, site_flag.y, height);
        const uint16_t building = GetBuildingAt(site.x, site.y);
        if (WORLD_PTRS.buildings != nullptr && WORLD_PTRS.buildings->IsInUse(building))
            WORLD_PTRS.buildings->StartConstruction(building);
        return false;
    }
    MAPPOS next(x, y, MAP_SIZE.width, MAP_SIZE.height);
    next.Step((done + 4) % DIRECTION_COUNT);
    RouteCrossCountry(record, static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y), GRID_RULE::any);
    return true;
}

// No sign of the kind stands on the rings 1 to 4 around the node.
bool FirstSignAround(uint16_t x, uint16_t y, uint8_t sign)
{
    const MAPPOS centre(x, y, MAP_SIZE.width, MAP_SIZE.height);
    for (int ring = 1; ring <= sign_message_rings; ++ring) {
        if (!WalkRing(centre, ring, [&](const MAPPOS& node) { return GetSignKind(node.x, node.y) != sign; }))
            return false;
    }
    return true;
}

// The geologist searches the node: a sign with a find makes him work on
// (true); otherwise he walks on to his next spot (false).
bool SearchResources(FIGURE_POOL& pool, uint16_t index, uint16_t x, uint16_t y)
{
    if (!IsNodeFreeForSign(x, y)) {
        ExplorerNextSpot(pool, index);
        return false;
    }
    const EXPLORER_FIND find = ExplorerFind(GetResourceKind(x, y), GetResourceAmount(x, y), GetNodeTerrainProps(x, y));
    if (find.amount == 0) {
        SetResourceSign(x, y, 5, 0);
        ExplorerNextSpot(pool, index);
        return false;
    }
    FIGURE& record = *pool.GetRecord(index);
    const uint8_t owner = record.GetOwner();
    SetResourceSign(x, y, find.sign, find.amount - 1);
    StartWork(record, sign_program, x, y);
    if (owner < STATS_PLAYERS && find.sign < sizeof(FOUND_WORD_OF_SIGN))
        PLAYER_STATISTICS[owner].resource_found[FOUND_WORD_OF_SIGN[find.sign]] = 1;
    if (FirstSignAround(x, y, find.sign))
        PostPlayerMessageAt(message_resource_found, owner, static_cast<int16_t>(x), static_cast<int16_t>(y), find.sign);
    return true;
}

// The shipwright works on the hull at the node, or lays a new one.
void BuildShip(const FIGURE& record, uint16_t x, uint16_t y)
{
    if (!IsShipHull(x, y)) {
        StartShipHull(x, y);
        return;
    }
    if (!AdvanceShipHull(x, y))
        return;
    const uint16_t ship = LaunchShip(x, y, record.GetOwner());
    const uint16_t flag = GetWalkerTargetFlag(record);
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const uint16_t building = flag == FLAG::none ? BUILDING_POOL::none : FLAG_POOL::At(flag)->GetBuilding();
    if (buildings != nullptr && buildings->IsInUse(building)) {
        buildings->GetRecord(building)->extra = 0xFFFF;
        buildings->GetRecord(building)->extra2 = 0xFFFF;
    }
    PostPlayerMessageAt(message_ship_ready, record.GetOwner(), static_cast<int16_t>(x), static_cast<int16_t>(y), ship);
}

// The hunter: a shot animal is carried home; else he follows his animal.
// True when he goes home.
bool HuntEnd(FIGURE_POOL& pool, FIGURE& record)
{
    const uint16_t animal = record.GetWord(animal_word);
    if (record.GetByte(shot_byte) == shot) {
        AddPlayerWares(record.GetOwner(), 7, 1);
        if (pool.IsInUse(animal) && pool.GetRecord(animal)->IsAnimal())
            pool.Free(animal);
        record.SetWord(animal_word, figure_field::none);
        record.job = 67;
        return true;
    }
    if (!pool.IsInUse(animal) || !pool.GetRecord(animal)->IsAnimal())
        return true;
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(*pool.GetRecord(animal), x, y);
    if (RouteCrossCountry(record, x, y, GRID_RULE::unblocked))
        MarkAnimalHunted(animal);
    return false;
}

// The job's effect at (x, y); false when it sent the figure elsewhere.
bool ApplyEffect(FIGURE_POOL& pool, uint16_t index, uint16_t x, uint16_t y)
{
    FIGURE& record = *pool.GetRecord(index);
    const uint8_t owner = record.GetOwner();
    switch (record.job) {
    case 1:
        AddPlayerWares(owner, 0, 1);
        record.job = 38;
        return true;
    case 2:
        AddPlayerWares(owner, 6, 1);
        record.job = 47;
        return true;
    case 3: {
        const int species = ChooseSpecies();
        if (species >= 0 && IsNodeFlag08Clear(x, y))
            PlantTree(x, y, species, false);
        return true;
    }
    case 5:
        TakeStone(x, y);
        AddPlayerWares(owner, 2, 1);
        record.job = 40;
        return true;
    case 6:
        return HuntEnd(pool, record);
    case 7:
        HarvestField(x, y);
        AddPlayerWares(owner, 4, 1);
        record.job = 48;
        return true;
    case 20:
        return !Level(record, x, y);
    case 28:
        BuildShip(record, x, y);
        return true;
    case 30:
        if (IsNodeFlag08Clear(x, y))
            SowField(x, y, WORLD_RANDOM.Get(ripe_field_variants), 0);
        return true;
    default:
        return true;
    }
}

}  // namespace

EXPLORER_FIND ExplorerFind(uint8_t resource_kind, uint8_t amount, uint32_t terrain)
{
    constexpr uint8_t MOUNTAIN_SIGN[] = {2, 0, 1, 3};
    const uint8_t kind = (resource_kind >> 3) & 3;
    if ((terrain & terrain_props::ALL_MOUNTAIN) != 0)
        return {MOUNTAIN_SIGN[kind], amount};
    if ((terrain & (terrain_props::ALL_BUILDING_LAND | terrain_props::ALL_CLASS_6)) != 0 && kind == 0)
        return {4, static_cast<uint8_t>(amount != 0 ? 6 : 0)};
    // A deposit of another kind than water off the mountains has no sign
    // of its own: it shows as nothing found.
    if (kind != 0)
        return {5, 0};
    return {0, amount};
}

void WorkAnimationEnd(FIGURE_POOL& pool, uint16_t index)
{
    FIGURE& record = *pool.GetRecord(index);
    if (record.IsFightingSoldier() && FightStep(pool, index))
        return;
    uint16_t x = 0;
    uint16_t y = 0;
    pool.GetPos(record, x, y);
    if (record.job == 21) {
        if (!SearchResources(pool, index, x, y))
            UpdateBuildQualityAround(x, y);
        return;
    }
    const bool goes_home = ApplyEffect(pool, index, x, y);
    UpdateBuildQualityAround(x, y);
    if (goes_home && pool.IsInUse(index) && pool.GetRecord(index)->GetKind() == FIGURE::working)
        GoBackToTarget(record);
}
