// The shipped world files, read back with the world-file codec: each holds
// what a map must hold and what the world's own operations compute from its
// terrain, its players start on equal terms, and each becomes a running
// world through the world container.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/memory_stream.h"
#include "engine/core/storable_test_support.h"
#include "engine/gfx/map_layers.h"
#include "session/game_loop_values.h"
#include "session/scratch_dos_dir.h"
#include "session/world_container.h"
#include "test_support/mkdata_run_test_support.h"
#include "tools/mkdata/worlds/world_check.h"
#include "world/hooks/ai_hooks.h"
#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/economy/building_types.h"
#include "world/figures/figure_pool.h"
#include "world/control/game_control_block.h"
#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/landscape.h"
#include "world/map/landscape_metrics.h"
#include "world/map/map_node.h"
#include "world/map/map_object_type.h"
#include "world/map/map_objects.h"
#include "world/map/node_queries.h"
#include "world/map/node_shading.h"
#include "world/map/region_table.h"
#include "world/map/terrain_generation.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"
#include "world/map/world_file.h"
#include "world/pools/building_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_step_passes.h"
#include "world/world_values.h"

namespace {

namespace tp = terrain_props;

// What each file must be: its size, climate and players, whether it is a
// prepared map (harbour sites marked) and whether its players start by the
// sea, the radius of its homes, and the radius around each start that the
// fairness table counts: the core that every home holds alike (where homes
// are discs, on islands and on the smallest map, all of it is alike).
struct EXPECTED_WORLD {
    const char* file;  // below the game tree
    uint16_t width;
    uint16_t height;
    uint8_t climate;
    uint8_t players;
    bool prepared;
    bool players_by_the_sea;
    int home_radius;
    int fair_radius;
};

constexpr EXPECTED_WORLD kWorlds[] = {
    {"DATA/MAPS3/OMAP00.WLD", 64, 64, 0, 4, true, false, 12, 9},
    {"DATA/MAPS3/OMAP01.WLD", 96, 96, 1, 4, true, false, 12, 9},
    {"DATA/MAPS3/OMAP02.WLD", 128, 128, 2, 6, true, false, 12, 9},
    {"DATA/MAPS3/OMAP03.WLD", 256, 256, 0, 7, true, false, 12, 9},
    {"DATA/MAPS3/OMAP04.WLD", 32, 32, 0, 2, true, false, 9, 9},
    {"DATA/MAPS4/ISLES.WLD", 128, 128, 0, 4, true, true, 12, 12},
    {"DATA/MAPS4/DUEL.WLD", 64, 64, 1, 2, true, false, 12, 9},
    {"WORLDS/SAMPLE.TWD", 96, 96, 0, 3, false, false, 12, 9},
    {"DATA/MAPS/MISS200.WLD", 64, 64, 0, 1, true, false, 12, 9},
    {"DATA/MAPS/MISS201.WLD", 64, 64, 0, 1, true, false, 12, 9},
    {"DATA/MAPS/MISS202.WLD", 80, 80, 2, 2, true, false, 12, 9},
    {"DATA/MAPS/MISS203.WLD", 96, 96, 1, 2, true, false, 12, 9},
    {"DATA/MAPS/MISS204.WLD", 96, 96, 0, 2, true, true, 12, 12},
    {"DATA/MAPS/MISS205.WLD", 96, 96, 0, 2, true, false, 12, 9},
    {"DATA/MAPS/MISS206.WLD", 112, 112, 1, 3, true, false, 12, 9},
    {"DATA/MAPS/MISS207.WLD", 112, 112, 2, 3, true, false, 12, 9},
    {"DATA/MAPS/MISS208.WLD", 128, 128, 0, 3, true, false, 12, 9},
    {"DATA/MAPS/MISS209.WLD", 128, 128, 1, 4, true, false, 12, 9},
    {"DATA/MAPS2/EUROPE.WLD", 96, 96, 0, 3, true, false, 12, 9},
    {"DATA/MAPS2/AFRICA.WLD", 112, 112, 1, 3, true, false, 12, 9},
    {"DATA/MAPS2/NAMERICA.WLD", 128, 128, 0, 4, true, false, 12, 9},
    {"DATA/MAPS2/SAMERICA.WLD", 112, 112, 0, 2, true, false, 12, 9},
    {"DATA/MAPS2/GREEN.WLD", 96, 96, 2, 2, true, false, 12, 9},
    {"DATA/MAPS2/AUSTRA.WLD", 128, 128, 1, 3, true, true, 12, 12},
    {"DATA/MAPS2/NASIA.WLD", 144, 144, 2, 4, true, false, 12, 9},
    {"DATA/MAPS2/SASIA.WLD", 128, 128, 0, 3, true, false, 12, 9},
    {"DATA/MAPS2/JAPAN.WLD", 160, 160, 0, 2, true, true, 12, 12},
};

void PrintTo(const EXPECTED_WORLD& world, std::ostream* out) { *out << world.file; }

std::string Name(const ::testing::TestParamInfo<EXPECTED_WORLD>& info)
{
    std::string name = info.param.file;
    name = name.substr(name.rfind('/') + 1);
    name.erase(name.find('.'));
    return name;
}

std::vector<uint8_t> ReadHostFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> LayerCopy(MapLayer layer)
{
    const uint8_t* bytes = MapLayerBase(layer);
    return std::vector<uint8_t>(bytes, bytes + size_t(MAP_LAYERS.width) * MAP_LAYERS.height);
}

// The data set is made once for every test of this file.
class WorldFilesData {
public:
    static void Make()
    {
        if (folder_) return;
        folder_ = std::make_unique<TEMP_FOLDER>();
        run_ = CopyDataSet(*folder_);
    }
    static const COMMAND_RESULT& Run() { return run_; }
    static std::vector<uint8_t> Bytes(const std::string& file) { return ReadHostFile(folder_->path() / "game" / file); }
    static void Release() { folder_.reset(); }

private:
    static inline std::unique_ptr<TEMP_FOLDER> folder_;
    static inline COMMAND_RESULT run_;
};

// One shipped file per test, with the engine's classes ready to read it.
class WorldFileFixture : public ::testing::TestWithParam<EXPECTED_WORLD> {
protected:
    static void SetUpTestSuite() { WorldFilesData::Make(); }
    static void TearDownTestSuite() { WorldFilesData::Release(); }

    void SetUp() override
    {
        ASSERT_EQ(WorldFilesData::Run().exit_code, 0) << WorldFilesData::Run().output;
        UseStorableClasses();
        RegisterLandscapeClasses();
    }
};

class WorldFileTest : public WorldFileFixture {
protected:
    void SetUp() override
    {
        WorldFileFixture::SetUp();
        if (HasFatalFailure())
            return;
        bytes_ = WorldFilesData::Bytes(GetParam().file);
        ASSERT_FALSE(bytes_.empty()) << GetParam().file;
        MEMORY_STREAM stream(GetParam().file, bytes_.data(), bytes_.size());
        ASSERT_TRUE(ReadWorldStream(stream, content_)) << "the file starts with the world-file magic";
        SetMapSize(content_.header.width, content_.header.height);
    }
    void TearDown() override { ClearRegionTable(); }

    template <class Visit>
    static void ForEachNode(Visit visit)
    {
        for (int16_t y = 0; y < int16_t(MAP_LAYERS.height); ++y)
            for (int16_t x = 0; x < int16_t(MAP_LAYERS.width); ++x) visit(x, y);
    }

    std::vector<uint8_t> bytes_;
    WORLD_FILE content_;
};

TEST_P(WorldFileTest, HeaderTellsSizeClimatePlayersAndAPassedCheck)
{
    const EXPECTED_WORLD& want = GetParam();
    const MAP_HEADER& h = content_.header;
    EXPECT_EQ(h.width, want.width);
    EXPECT_EQ(h.height, want.height);
    EXPECT_EQ(h.width % 16, 0);
    EXPECT_EQ(h.height % 16, 0);
    EXPECT_EQ(h.climate, want.climate);
    EXPECT_EQ(h.player_count, want.players);
    EXPECT_EQ(content_.landscape->Width(), want.width);
    EXPECT_EQ(content_.landscape->Height(), want.height);
    EXPECT_GT(std::strlen(h.title), 0u);
    EXPECT_LT(std::strlen(h.title), size_t(MAP_HEADER_TEXT_BYTES));
    EXPECT_GT(std::strlen(h.info_text), 0u);
    EXPECT_LT(std::strlen(h.info_text), size_t(MAP_HEADER_TEXT_BYTES));
    EXPECT_EQ(h.check_failed, 0);
    EXPECT_FALSE(HeadquartersCheckFails(h)) << "every headquarters on a large site, 10 nodes from the others";
    for (int p = 0; p < MAP_HEADER_PLAYERS; ++p) {
        if (p < want.players) {
            ASSERT_LT(h.hq_x[p], h.width);
            ASSERT_LT(h.hq_y[p], h.height);
            EXPECT_EQ(GetNodeObject(int16_t(h.hq_x[p]), int16_t(h.hq_y[p])), HEADQUARTERS_MARK + p);
        } else {
            EXPECT_EQ(h.hq_x[p], MAP_NO_POSITION) << "player " << p;
            EXPECT_EQ(h.hq_y[p], MAP_NO_POSITION) << "player " << p;
        }
    }
}

TEST_P(WorldFileTest, LayersHoldOnlyWhatAMapMayHold)
{
    const int limit = MAP_METRICS.slope_limit;
    int worst_slope = 0;
    int highest = 0;
    int marks = 0;
    int trees = 0;
    int rocks = 0;
    int objects = 0;
    int land = 0;
    ForEachNode([&](int16_t x, int16_t y) {
        land += (GetNodeTerrainProps(x, y) & tp::ALL_WATER) == 0 ? 1 : 0;
        const uint8_t a = GetTerrainA(x, y);
        const uint8_t b = GetTerrainB(x, y);
        ASSERT_LE(a & TERRAIN_TYPE_MASK, 22) << x << ", " << y;
        ASSERT_LE(b & TERRAIN_TYPE_MASK, 22) << x << ", " << y;
        ASSERT_EQ(a & ~TERRAIN_TYPE_MASK, 0) << "no road or border bits at " << x << ", " << y;
        ASSERT_EQ(b & TERRAIN_B_MARKER, 0) << x << ", " << y;
        EXPECT_EQ(GetNodeOwnership(x, y), 7);
        EXPECT_EQ(GetNodeRoadMarks(x, y), 0);
        EXPECT_EQ(GetNodeMark(x, y), 0);
        EXPECT_EQ(GetMapByte(MapLayer::FigureHigh, x, y), 0);
        EXPECT_LE(GetMapByte(MapLayer::Shading, x, y), 128);
        const uint8_t h = GetNodeHeight(x, y);
        ASSERT_EQ(h & 0x80, 0) << "no fight mark at " << x << ", " << y;
        highest = std::max<int>(highest, h);
        for (int d = 0; d < 3; ++d) {
            const MAP_NODE n = NeighbourNode(MAP_NODE{x, y}, d);
            worst_slope = std::max(worst_slope, std::abs(int(h) - int(GetNodeHeight(n.x, n.y))));
        }
        const uint16_t code = GetNodeObject(x, y);
        if (code == 0)
            return;
        ++objects;
        if ((code & map_object::CLASS_MASK) == map_object::FLAG) {
            ++marks;
            return;
        }
        ASSERT_TRUE(IsLandscapeObject(code)) << std::hex << code;
        switch (ObjectKind(code)) {
        case map_object::TREE:
            ++trees;
            EXPECT_NE(GetGrownTreeKind(x, y), 0xFFFF) << "a grown tree, not being felled";
            EXPECT_LE(GetGrownTreeKind(x, y), uint16_t(data_layout::last_plantable_species));
            break;
        case map_object::ROCK:
            ++rocks;
            EXPECT_LE((code & map_object::VARIANT_MASK) >> 8, 1);
            EXPECT_GE(GetRockAmount(x, y), 1);
            EXPECT_LE(GetRockAmount(x, y), 6);
            break;
        case map_object::DECOR:
            EXPECT_LE(code & 0x3FF, 50);
            break;
        default:
            ADD_FAILURE() << "object " << std::hex << code << " at " << std::dec << x << ", " << y;
        }
    });
    EXPECT_LE(worst_slope, limit);
    EXPECT_LE(highest, 90);
    EXPECT_GE(highest, 25) << "the land rises into mountains";
    EXPECT_EQ(marks, GetParam().players) << "one headquarters mark per player";
    EXPECT_GT(trees * 20, land) << "woods: more than one tree per 20 nodes of land";
    EXPECT_GT(rocks * 200, land) << "rocks: more than one per 200 nodes of land";
    EXPECT_GT(objects - trees - rocks - marks, 0) << "scattered objects";
}

TEST_P(WorldFileTest, AnimalsOfMapKindsSwimOnlyOnWaterAndWalkOnlyOnLand)
{
    int swimming = 0;
    int walking = 0;
    int water = 0;
    ForEachNode([&](int16_t x, int16_t y) { water += (GetNodeTerrainProps(x, y) & tp::ALL_WATER) != 0 ? 1 : 0; });
    for (const MAP_ANIMAL& animal : content_.animals) {
        ASSERT_GE(animal.kind, 1);
        ASSERT_LE(animal.kind, 6);
        const uint32_t props = GetNodeTerrainProps(animal.x, animal.y);
        if (animal.kind == 5) {
            ++swimming;
            EXPECT_NE(props & tp::ALL_WATER, 0u) << animal.x << ", " << animal.y;
        } else {
            ++walking;
            EXPECT_NE(props & tp::ALL_BUILDING_LAND, 0u) << animal.x << ", " << animal.y;
        }
        EXPECT_EQ(GetNodeObject(int16_t(animal.x), int16_t(animal.y)), 0);
    }
    EXPECT_GT(walking, 0);
    if (water >= 200) {
        EXPECT_GT(swimming, 0) << "water animals where there is water";
    }
}

// Shading, build quality (twice, as a save does, without the headquarters
// marks, which are no buildings yet), regions and ground categories are
// what the world's operations compute from the stored terrain.
TEST_P(WorldFileTest, ComputedLayersEqualARecompute)
{
    const MAP_HEADER& h = content_.header;
    const std::vector<uint8_t> shading = LayerCopy(MapLayer::Shading);
    const std::vector<uint8_t> quality = LayerCopy(MapLayer::BuildQuality);
    const std::vector<uint8_t> regions = LayerCopy(MapLayer::Region);
    const std::vector<uint8_t> resources = LayerCopy(MapLayer::Resources);
    const std::vector<uint8_t> terrain_b = LayerCopy(MapLayer::TerrainB);

    ShadeMap();
    EXPECT_EQ(LayerCopy(MapLayer::Shading), shading);

    for (int p = 0; p < h.player_count; ++p) SetNodeObject(int16_t(h.hq_x[p]), int16_t(h.hq_y[p]), 0);
    UpdateBuildQualityAll();
    UpdateBuildQualityAll();
    EXPECT_EQ(LayerCopy(MapLayer::BuildQuality), quality);

    ASSERT_TRUE(BuildRegionTable());
    EXPECT_EQ(LayerCopy(MapLayer::Region), regions);
    EXPECT_EQ(std::memcmp(REGION_TABLE, content_.regions, sizeof REGION_TABLE), 0);
    int used = 0;
    for (const REGION_RECORD& r : content_.regions) used += r.kind != 0;
    EXPECT_GT(used, 0);
    EXPECT_LE(used, REGION_COUNT);

    SetGroundCategories();
    EXPECT_EQ(LayerCopy(MapLayer::Resources), resources);

    if (GetParam().prepared)
        MarkHarbourSites();
    EXPECT_EQ(LayerCopy(MapLayer::TerrainB), terrain_b) << "harbour sites as the whole-map marking sets them";
}

TEST_P(WorldFileTest, HarbourSitesOnlyOnPreparedMapsAndBesideEveryIslandStart)
{
    int sites = 0;
    ForEachNode([&](int16_t x, int16_t y) { sites += IsHarbourSite(x, y) ? 1 : 0; });
    if (!GetParam().prepared) {
        EXPECT_EQ(sites, 0) << "an editor world carries no harbour sites";
        return;
    }
    if (!GetParam().players_by_the_sea)
        return;
    const MAP_HEADER& h = content_.header;
    for (int p = 0; p < h.player_count; ++p) {
        int near = 0;
        const MAPPOS hq(h.hq_x[p], h.hq_y[p], h.width, h.height);
        ForEachNode([&](int16_t x, int16_t y) { near += IsHarbourSite(x, y) && hq.Distance(x, y) <= 20 ? 1 : 0; });
        EXPECT_GE(near, 8) << "player " << p + 1;
    }
}

// Around every start the same land to build on, wood, stone and mountain,
// and a mountain with every kind of ore. The table goes to the test's log.
TEST_P(WorldFileTest, EveryStartHasComparableLandWoodStoneAndMountain)
{
    const MAP_HEADER& h = content_.header;
    std::vector<START_STATS> stats;
    std::printf("%s (radius %d)\n  player  land  wood  stone  mountain  coal  iron  gold  granite\n", GetParam().file,
                GetParam().fair_radius);
    for (int p = 0; p < h.player_count; ++p) {
        stats.push_back(CountAroundStart(h.hq_x[p], h.hq_y[p], GetParam().fair_radius));
        const START_STATS& s = stats.back();
        std::printf("  %6d %5d %5d %6d %9d %5d %5d %5d %8d\n", p + 1, s.land, s.wood, s.stone, s.mountain, s.ore[0],
                    s.ore[1], s.ore[2], s.ore[3]);
        for (int kind = 0; kind < deposit_kind::COUNT; ++kind)
            EXPECT_GT(s.ore[size_t(kind)], 0) << "player " << p + 1 << ", ore kind " << kind;
    }
    struct MEASURE {
        const char* name;
        int START_STATS::*field;
        int least;
    };
    const MEASURE measures[] = {
        {"land", &START_STATS::land, 100}, {"wood", &START_STATS::wood, 10},
        {"stone", &START_STATS::stone, 20}, {"mountain", &START_STATS::mountain, 6},
    };
    for (const MEASURE& m : measures) {
        int low = stats[0].*m.field;
        int high = low;
        for (const START_STATS& s : stats) {
            low = std::min(low, s.*m.field);
            high = std::max(high, s.*m.field);
        }
        EXPECT_GE(low, m.least) << m.name;
        EXPECT_LE(high * 100, low * 105) << m.name << ": no start more than 5% richer than another";
    }
}

// Homes are not stamped alike: each is turned towards the terrain around
// it, so that where one start has its mountain another has not. Compared
// are the offsets from each headquarters of the home's mountain nodes.
TEST_P(WorldFileTest, NoTwoHomesOfUpToSixPlayersAreLaidOutAlike)
{
    const MAP_HEADER& h = content_.header;
    if (h.player_count > 6) GTEST_SKIP() << "seven homes cannot all face their own way";
    const int reach = GetParam().home_radius / 2 + 2;
    std::vector<std::set<std::pair<int, int>>> mountains(h.player_count);
    for (int p = 0; p < h.player_count; ++p)
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const MAP_NODE n = FoldNode(h.hq_x[p] + dx, h.hq_y[p] + dy);
                if ((GetNodeTerrainProps(n.x, n.y) & tp::ALL_MOUNTAIN) != 0) mountains[size_t(p)].insert({dx, dy});
            }
    for (int a = 0; a < h.player_count; ++a)
        for (int b = a + 1; b < h.player_count; ++b) {
            const auto& ma = mountains[size_t(a)];
            const auto& mb = mountains[size_t(b)];
            size_t shared = 0;
            for (const auto& at : ma) shared += mb.count(at);
            const size_t either = ma.size() + mb.size() - shared;
            ASSERT_GT(either, 0u);
            EXPECT_GE(100 * (either - shared), 50 * either)
                << "players " << a + 1 << " and " << b + 1 << " share " << shared << " of " << either << " mountain nodes";
        }
}

INSTANTIATE_TEST_SUITE_P(ShippedWorlds, WorldFileTest, ::testing::ValuesIn(kWorlds), Name);

TEST(WorldFiles, TheStandardMapIsTheDefaultFreeGameMapByteForByte)
{
    WorldFilesData::Make();
    ASSERT_EQ(WorldFilesData::Run().exit_code, 0) << WorldFilesData::Run().output;
    const std::vector<uint8_t> standard = WorldFilesData::Bytes("STANDARD");
    ASSERT_FALSE(standard.empty());
    EXPECT_EQ(standard, WorldFilesData::Bytes("DATA/MAPS3/OMAP00.WLD"));
}

// Each file starts a game: the container reads it, every player's
// headquarters goes up at the header's site, and the world runs.
class WorldFileGameTest : public WorldFileFixture {
protected:
    void SetUp() override
    {
        WorldFileFixture::SetUp();
        if (HasFatalFailure())
            return;
        RegisterWorldClasses();
        dir_ = std::make_unique<SCRATCH_DOS_DIR>(std::string("worlds_") + Name({GetParam(), 0}));
        ASSERT_TRUE(dir_->ok());
        const std::vector<uint8_t> map = WorldFilesData::Bytes(GetParam().file);
        std::ofstream(dir_->File("MAP.WLD"), std::ios::binary).write(reinterpret_cast<const char*>(map.data()),
                                                                    std::streamsize(map.size()));
        const std::vector<uint8_t> programs = WorldFilesData::Bytes("DATA/ANIMDAT/ROM_ANIM.DAT");
        MEMORY_STREAM stream(data_layout::anim_program_file, programs.data(), programs.size());
        programs_ = dynamic_cast<ANIMPROGRAM*>(LOADOBJECT(stream));
        ASSERT_NE(programs_, nullptr);
        for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) SetPlayerAnimProgram(p, programs_);
        GAME_CONTROL = InitialGameControlBlock();
        GAME_CONTROL.game_mode = game_mode_free;
        GAME_TIME = 0;
        GAME_SPEED = 1;
        GAME_PAUSED = 0;
    }
    void TearDown() override
    {
        for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) SetPlayerAnimProgram(p, nullptr);
        if (programs_ != nullptr) programs_->Delete();
        ResetWorldStepPasses();
        ResetWorldAiHooks();
        ResetWorldUiHooks();
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        ClearRegionTable();
        dir_.reset();
    }

    std::unique_ptr<SCRATCH_DOS_DIR> dir_;
    ANIMPROGRAM* programs_ = nullptr;
};

TEST_P(WorldFileGameTest, TheMapStartsAGameAndItsWorldRuns)
{
    ASSERT_TRUE(ReadMapHeader("MAP.WLD"));
    EXPECT_EQ(int(GAME_CONTROL.map_player_count), int(GetParam().players));
    WORLD_CONTAINER container;
    WORLD& world = *container.world;
    EXPECT_EQ(MAP_LAYERS.width, GetParam().width);

    WORLD_FILE content;
    ASSERT_TRUE(ReadWorldFile("MAP.WLD", content));
    container.landscape->PublishLayers();
    int animals = 0;
    for (const MAP_ANIMAL& animal : content.animals) {
        const uint16_t figure = GetNodeFigure(int16_t(animal.x), int16_t(animal.y));
        ASSERT_TRUE(world.figures->IsInUse(figure)) << animal.x << ", " << animal.y;
        animals += world.figures->GetRecord(figure)->IsAnimal() ? 1 : 0;
    }
    EXPECT_EQ(animals, int(content.animals.size())) << "every animal of the map walks in the world";

    std::vector<uint16_t> headquarters;
    for (uint8_t p = 0; p < GetParam().players; ++p) {
        const uint16_t x = GAME_CONTROL.hq_positions[p].x;
        const uint16_t y = GAME_CONTROL.hq_positions[p].y;
        headquarters.push_back(world.PlaceBuilding(x, y, building_type::headquarters, p));
        ASSERT_NE(headquarters.back(), BUILDING_POOL::none) << "player " << p + 1 << " at " << x << ", " << y;
    }
    const std::vector<uint8_t> figures_before = LayerCopy(MapLayer::FigureLow);
    for (int round = 0; round < 50; ++round) container.RunSteps(8);
    EXPECT_EQ(GAME_TIME, 400u);
    EXPECT_NE(LayerCopy(MapLayer::FigureLow), figures_before) << "animals and people move";
    for (uint8_t p = 0; p < GetParam().players; ++p) {
        EXPECT_TRUE(world.buildings->IsInUse(headquarters[p]));
        EXPECT_EQ(GetBuildingAt(GAME_CONTROL.hq_positions[p].x, GAME_CONTROL.hq_positions[p].y), headquarters[p]);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedWorlds, WorldFileGameTest, ::testing::ValuesIn(kWorlds), Name);

}  // namespace
