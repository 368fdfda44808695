// The world generator: fields to heights and terrain, then the world's map
// operations over them.
#include "tools/mkdata/worlds/world_generator.h"

#include <algorithm>
#include <cstring>

#include "engine/gfx/map_layers.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/worlds/world_check.h"
#include "tools/mkdata/worlds/world_fields.h"
#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/landscape.h"
#include "world/map/landscape_metrics.h"
#include "world/map/map_node.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/node_shading.h"
#include "world/map/region_table.h"
#include "world/map/terrain_generation.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/world_values.h"

namespace {

namespace tp = terrain_props;

constexpr uint8_t kWaterHeight = 10;
constexpr uint8_t kNoOwner = 7;
constexpr uint8_t kWater = 5;

// The tree species a climate's woods hold (the editor's tree tool offers
// the same per climate).
constexpr uint8_t kTemperateTrees[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr uint8_t kSteppeTrees[] = {1, 0, 5, 7};
constexpr uint8_t kWinterTrees[] = {0, 1, 6, 8};

// Map animal kinds: land animals, and the one that swims.
constexpr uint8_t kLandAnimals[] = {1, 2, 3, 4, 6};
constexpr uint8_t kWaterAnimal = 5;

// Hash salts, one per kind of decision, so that they do not repeat one
// another's pattern.
enum SALT : int32_t { salt_tree = 1, salt_species, salt_rock, salt_ore_cell, salt_ore_amount, salt_animal };

uint8_t TreeSpecies(int climate, uint32_t hash)
{
    if (climate == 1) return kSteppeTrees[hash % sizeof kSteppeTrees];
    if (climate == 2) return kWinterTrees[hash % sizeof kWinterTrees];
    return kTemperateTrees[hash % sizeof kTemperateTrees];
}

struct GENERATION {
    const WORLD_PLAN& plan;
    const WORLD_FIELDS& fields;

    HOME_NODE Home(int x, int y) const
    {
        const size_t i = fields.Index(x, y);
        return HomeNode(fields.layout, plan.shape, fields.offsets[i], fields.home_weight[i]);
    }
    /// A hash of the node that is the same at the same place of every
    /// home, and differs across the rest of the map.
    uint32_t Hash(int x, int y, SALT salt) const
    {
        const HOME_OFFSET& o = fields.offsets[fields.Index(x, y)];
        if (Home(x, y).weight == 256)
            return NodeHash(o.hx, o.hy, salt);
        return NodeHash(x, y, plan.seed * 8 + salt);
    }
};

void FillOwnerless(uint16_t width, uint16_t height)
{
    std::memset(MapLayerBase(MapLayer::Ownership), kNoOwner, size_t(width) * height);
}

// Heights from elevation, eased until no two neighbours differ by more
// than the slope limit: a node only ever comes down, to its lowest
// neighbour plus the limit, so seas and lowlands keep their level.
void SetHeights(const WORLD_FIELDS& f)
{
    const int limit = MAP_METRICS.slope_limit;
    std::vector<int> h(f.elevation.size());
    for (size_t i = 0; i < h.size(); ++i) h[i] = HeightForElevation(f.elevation[i]);
    for (bool changed = true; changed;) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < f.width * f.height; ++k) {
                const int index = pass == 0 ? k : f.width * f.height - 1 - k;
                const MAP_NODE node{int16_t(index % f.width), int16_t(index / f.width)};
                int lowest = h[size_t(index)];
                for (int d = 0; d < 6; ++d) lowest = std::min(lowest, h[NodeIndex(NeighbourNode(node, d))]);
                if (h[size_t(index)] > lowest + limit) {
                    h[size_t(index)] = lowest + limit;
                    changed = true;
                }
            }
        }
    }
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) SetNodeHeight(int16_t(x), int16_t(y), uint8_t(h[f.Index(x, y)]));
}

// Triangle A of a node spans it and its east and south-east neighbours,
// triangle B it and its south-east and south-west neighbours; each takes
// the terrain of its corners' mean.
void SetTerrain(const WORLD_FIELDS& f, int climate)
{
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const MAP_NODE node{int16_t(x), int16_t(y)};
            const MAP_NODE east = NeighbourNode(node, DIR_EAST);
            const MAP_NODE south_east = NeighbourNode(node, DIR_SOUTH_EAST);
            const MAP_NODE south_west = NeighbourNode(node, DIR_SOUTH_WEST);
            auto mean = [&](const std::vector<uint8_t>& field, MAP_NODE a, MAP_NODE b) {
                return (field[NodeIndex(node)] + field[NodeIndex(a)] + field[NodeIndex(b)]) / 3;
            };
            SetTerrainA(node.x, node.y,
                        TerrainTypeFor(mean(f.elevation, east, south_east), mean(f.moisture, east, south_east), climate));
            SetTerrainB(node.x, node.y,
                        TerrainTypeFor(mean(f.elevation, south_east, south_west),
                                       mean(f.moisture, south_east, south_west), climate));
        }
    }
}

bool IsFreeLand(int x, int y)
{
    return (GetNodeTerrainProps(x, y) & tp::ALL_BUILDING_LAND) != 0 && GetNodeObject(int16_t(x), int16_t(y)) == 0;
}

// Woods where the woodland field is dense, single trees elsewhere on open
// land; the home's quarry; and rocks scattered over the higher land.
void PlantWoodsAndRocks(const GENERATION& g)
{
    const WORLD_FIELDS& f = g.fields;
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const HOME_NODE home = g.Home(x, y);
            if (home.level || !IsFreeLand(x, y))
                continue;
            const int elevation = f.elevation[f.Index(x, y)];
            const uint32_t rock = g.Hash(x, y, salt_rock);
            if (home.weight == 256 && home.rock) {
                SetRockAt(x, y, int(rock & 1), 5);
                continue;
            }
            if (home.weight < 256 && elevation >= elevation::upland - 25 && rock % 19 == 0) {
                SetRockAt(x, y, int(rock & 1), 1 + int((rock >> 8) % 6));
                continue;
            }
            const int wood = f.woodland[f.Index(x, y)];
            const uint32_t tree = g.Hash(x, y, salt_tree);
            const bool planted = wood >= 200 ? tree % 4 != 0 : wood >= 160 ? tree % 6 == 0 : tree % 50 == 0;
            if (planted)
                PlantTree(x, y, TreeSpecies(g.plan.climate, g.Hash(x, y, salt_species)), true);
        }
    }
}

// Scattered objects stay off every headquarters' level ground.
void ClearLevelGround(const GENERATION& g)
{
    for (int y = 0; y < g.fields.height; ++y)
        for (int x = 0; x < g.fields.width; ++x)
            if (g.Home(x, y).level) SetNodeObject(int16_t(x), int16_t(y), 0);
}

/// Brings a mountain node to `amount` units of the kind, unit by unit as
/// the resource tool adds them.
void FillDeposit(int x, int y, uint8_t kind, int amount)
{
    AddResourceUnit(x, y, kind);
    while (GetResourceAmount(x, y) < amount) AddResourceUnit(x, y, kind);
}

// Every home's mountain gets gold at its heart, iron and granite on its far
// flanks and coal on its near side, and the other mountains get ore by
// patches, one kind a patch, some bare. (The editor's random spreading of
// deposits is not used: on a map with little mountain it tries its
// million places per kind in vain, which every world would pay.)
void PlaceOres(const GENERATION& g)
{
    const WORLD_FIELDS& f = g.fields;
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const uint32_t props = GetNodeTerrainProps(x, y);
            if ((props & tp::ALL_MOUNTAIN) == 0 || (props & tp::SOME_WATER) != 0)
                continue;
            const HOME_NODE home = g.Home(x, y);
            if (home.ore >= 0) {
                FillDeposit(x, y, uint8_t(home.ore), home.ore == deposit_kind::GOLD ? 6 : 5);
                continue;
            }
            if (home.weight == 256)
                continue;
            const uint32_t cell = NodeHash(x / 6, y / 6, g.plan.seed * 8 + salt_ore_cell) % 5;
            static constexpr int kCellKinds[5] = {-1, deposit_kind::COAL, deposit_kind::IRON, deposit_kind::GOLD,
                                                   deposit_kind::GRANITE};
            if (kCellKinds[cell] >= 0)
                FillDeposit(x, y, uint8_t(kCellKinds[cell]), 2 + int(g.Hash(x, y, salt_ore_amount) % 5));
        }
    }
}

// Game and fish everywhere but on the headquarters' level ground, at the
// same places in every home.
void PlaceAnimals(const GENERATION& g)
{
    for (int y = 0; y < g.fields.height; ++y) {
        for (int x = 0; x < g.fields.width; ++x) {
            if (g.Home(x, y).level || GetNodeObject(int16_t(x), int16_t(y)) != 0)
                continue;
            const uint32_t draw = g.Hash(x, y, salt_animal);
            const uint32_t props = GetNodeTerrainProps(x, y);
            if ((props & tp::ALL_WATER) != 0 && draw % 131 == 0)
                SetNodeFigure(int16_t(x), int16_t(y), kWaterAnimal);
            else if ((props & tp::ALL_BUILDING_LAND) != 0 && draw % 71 == 0)
                SetNodeFigure(int16_t(x), int16_t(y), kLandAnimals[(draw / 71) % sizeof kLandAnimals]);
        }
    }
}

void CopyText(char (&field)[MAP_HEADER_TEXT_BYTES], const char* text)
{
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text, sizeof field - 1);
}

MAP_HEADER MakeHeader(const WORLD_PLAN& plan, const WORLD_FIELDS& f)
{
    MAP_HEADER header = EmptyMapHeader(plan.width, plan.height, plan.players);
    CopyText(header.title, plan.title);
    CopyText(header.info_text, plan.info);
    header.climate = plan.climate;
    for (size_t p = 0; p < f.starts.size(); ++p) {
        header.hq_x[p] = uint16_t(f.starts[p].x);
        header.hq_y[p] = uint16_t(f.starts[p].y);
        header.player_character[p] = plan.characters[p];
    }
    return header;
}

// Restores the world's random generator when the world is made or fails.
class WORLD_RANDOM_GUARD {
public:
    explicit WORLD_RANDOM_GUARD(int32_t seed) : saved_(WORLD_RANDOM) { WORLD_RANDOM = RANDOM(seed); }
    ~WORLD_RANDOM_GUARD() { WORLD_RANDOM = saved_; }
    WORLD_RANDOM_GUARD(const WORLD_RANDOM_GUARD&) = delete;
    WORLD_RANDOM_GUARD& operator=(const WORLD_RANDOM_GUARD&) = delete;

private:
    RANDOM saved_;
};

}  // namespace

uint8_t HeightForElevation(int e)
{
    if (e < elevation::land)
        return kWaterHeight;
    if (e < elevation::mountain)
        return uint8_t(kWaterHeight + 1 + (e - elevation::land) * 17 / (elevation::mountain - elevation::land));
    return uint8_t(28 + (e - elevation::mountain) * 60 / (elevation::top - elevation::mountain));
}

uint8_t TerrainTypeFor(int e, int m, int climate)
{
    if (e < elevation::land)
        return kWater;
    if (e >= elevation::peak)
        return climate == 1 ? 21 : 2;  // cooled lava in the steppe, else snow
    if (e >= elevation::mountain) {
        static constexpr uint8_t kMountains[4] = {1, 11, 12, 13};
        return kMountains[std::min(m / 64, 3)];
    }
    if (e >= elevation::upland)
        return 14;
    const bool low = e < 100;
    switch (climate) {
    case 1:
        return m < 50 ? 4 : m < 110 ? 0 : m < 170 ? 18 : m < 225 ? 8 : low ? 3 : 9;
    case 2:
        return m < 60 ? 0 : m < 140 ? 8 : m < 200 ? 9 : m < 235 ? 10 : low ? 3 : 10;
    default:
        return m < 40 ? 0 : m < 70 ? 18 : m < 130 ? 8 : m < 180 ? 9 : m < 225 ? 10 : low ? 3 : 15;
    }
}

void GenerateWorld(const WORLD_PLAN& plan, WORLD_FILE& content)
{
    const WORLD_FIELDS fields = MakeWorldFields(plan);
    const GENERATION g{plan, fields};
    const WORLD_RANDOM_GUARD random(plan.seed);
    content.SetLandscape(new LANDSCAPE(plan.width, plan.height));
    SetMapSize(plan.width, plan.height);
    FillOwnerless(plan.width, plan.height);
    SetHeights(fields);
    SetTerrain(fields, plan.climate);
    ShadeMap();
    PlantWoodsAndRocks(g);
    ScatterDecorObjects();
    ClearLevelGround(g);
    PlaceOres(g);
    PlaceAnimals(g);
    // Twice, as a map is saved: the first pass can change what the second
    // reads of the neighbours.
    UpdateBuildQualityAll();
    UpdateBuildQualityAll();
    // Records no region reuses keep what they held, so the table starts
    // empty: nothing of a world made before reaches this file.
    ClearRegionTable();
    if (!BuildRegionTable())
        throw MKDATA_ERROR("more land and water regions than the region table holds", plan.path);
    SetGroundCategories();
    if (plan.harbour_sites)
        MarkHarbourSites();
    content.header = MakeHeader(plan, fields);
    content.header.check_failed = HeadquartersCheckFails(content.header) ? 1 : 0;
    if (content.header.check_failed != 0)
        throw MKDATA_ERROR("a headquarters has no large site or stands too close to another", plan.path);
    for (size_t p = 0; p < fields.starts.size(); ++p)
        SetNodeObject(int16_t(fields.starts[p].x), int16_t(fields.starts[p].y), uint16_t(HEADQUARTERS_MARK + p));
    std::memcpy(content.regions, REGION_TABLE, sizeof content.regions);
}
