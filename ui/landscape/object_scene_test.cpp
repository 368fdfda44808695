// The objects as the painters draw them over the climate's terrain, against
// a picture kept beside this test: two sites just below and just above half
// built, a manned guard house with its flags and pennant, a flag with eight
// wares, two fires over their shadows, a carrier walking uphill and one
// walking downhill, and swaying trees. The upper half is drawn with all
// eight animation phases, the lower half in the memory-saving mode, which
// keeps only the even ones. On a difference the test writes what it drew
// into the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/gfx/clip.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/map_layers.h"
#include "engine/gfx/shot_test_support.h"
#include "session/resources/texture_store.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/object_painters.h"
#include "ui/landscape/painter_suite_test_support.h"
#include "world/economy/building_types.h"
#include "world/map/node_queries.h"
#include "world/map/node_shading.h"
#include "world/military/garrison_links.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"

namespace {

constexpr uint16_t MAP_W = 16;
constexpr uint16_t MAP_H = 14;
constexpr int SCENE_W = MAP_W * 56;
constexpr int SCENE_H = MAP_H * 28;
constexpr uint8_t GUARD_HOUSE = 27;  // military, needs 3 + 5 construction wares
constexpr uint8_t FLAT = 2;
constexpr uint16_t FIRE = 0xDC00;      // map object type 7, variant in bits 8-9
constexpr uint16_t SWAYING = 0xC430;   // type 1, stage 3; species in bits 6-9
constexpr uint8_t WALKING = 0x40;
constexpr uint8_t FIRST_SOLDIER_JOB = 22;

class ObjectSceneTest : public PAINTER_SUITE_TEST {
protected:
    static void SetUpTestSuite()
    {
        UseOnePlayerControlBlock();
        UseTestDataSet();
        ILBM_FILE picture("gfx\\palette\\pal5.bbm");
        palette_ = new PALETTE(*picture.GetPalette());
        resources_ = new RESOURCE_SET(*palette_);
    }
    static void TearDownTestSuite() { FreeResources(); }

    void SetUp() override
    {
        UseResources();
        if (HasFatalFailure()) return;
        MakeWorld(MAP_W);
        for (int16_t y = 0; y < MAP_H; ++y)
            for (int16_t x = 0; x < MAP_W; ++x) SetNodeHeight(x, y, FLAT);
        textures_ = std::make_unique<TEXTURE_STORE>(0);
    }
    void TearDown() override
    {
        textures_.reset();
        OBJECT_PAINT = OBJECT_PAINT_CLOCK{};
        TRANSPORT_TEST::TearDown();
    }

    /// A guard-house site started and risen to `used` construction wares,
    /// the last one `ticks` of 8 into its step; wares lie beside it.
    void Site(int16_t x, int16_t y, uint8_t used, uint8_t ticks)
    {
        const uint16_t site = world->PlaceBuilding(uint16_t(x), uint16_t(y), GUARD_HOUSE, 0);
        ASSERT_NE(site, BUILDING_POOL::none);
        BUILDING& record = *world->buildings->GetRecord(site);
        record.SetState(building_state::door_free);
        record.output_slots[0] = uint8_t(used / 2);
        record.output_slots[1] = uint8_t(used - used / 2);
        record.input_slots[0] = 1;
        record.input_slots[1] = 2;
        record.timer = ticks;
        record.animation = 0xFFFF;
    }

    /// A finished guard house manned by three soldiers, under a threat.
    void Garrison(int16_t x, int16_t y)
    {
        const uint16_t building = world->PlaceBuilding(uint16_t(x), uint16_t(y), GUARD_HOUSE, 0);
        ASSERT_NE(building, BUILDING_POOL::none);
        ASSERT_TRUE(world->buildings->Complete(building));
        for (int i = 0; i < 3; ++i) GarrisonAddSoldier(building, FIRST_SOLDIER_JOB);
        BUILDING& record = *world->buildings->GetRecord(building);
        record.SetState(building_state::occupied);
        record.animation = 0xFFFF;
        ASSERT_TRUE(world->garrisons->IsInUse(record.GetGarrison()));
        GARRISON& garrison = *world->garrisons->GetRecord(record.GetGarrison());
        ASSERT_EQ(garrison.present, 3);
        garrison.threat = 1;
    }

    /// A flag with eight different wares, one in each of its slots.
    void FlagWithEightWares(int16_t x, int16_t y)
    {
        const uint16_t flag = Flag(uint16_t(x), uint16_t(y));
        for (uint8_t slot = 0; slot < 8; ++slot) {
            const uint16_t ware = LayWare(flag, flag);
            world->wares->GetRecord(ware)->kind = uint8_t(3 * slot + 1);
            world->wares->GetRecord(ware)->slot = slot;
        }
    }

    /// A carrier stepping east onto (x, y) from its west neighbour, half
    /// way there; the node lies `rise` height units above that neighbour.
    void Walker(int16_t x, int16_t y, int rise)
    {
        SetNodeHeight(int16_t(x - 1), y, 6);
        SetNodeHeight(x, y, uint8_t(6 + rise));
        const uint16_t figure = PutFigure(FIGURE::road_walker, uint16_t(x), uint16_t(y), 1);
        FIGURE& record = Figure(figure);
        record.owner_kind = uint8_t(record.owner_kind | WALKING);
        record.direction_speed = 0;  // direction 0, east
        record.progress = 128;
    }

    /// Terrain and objects of the whole map from (0, 0).
    void Paint(CLIP& target, bool low_memory)
    {
        LANDSCAPE_PAINTER painter(&target, resources_->region, nullptr, 0);
        painter.view_flags = view_flag::show_everything;
        painter.SetPosition(0, 0);
        OBJECT_PAINT = OBJECT_PAINT_CLOCK{};
        OBJECT_PAINT.animation = 3;  // odd: the memory-saving mode shows another phase
        OBJECT_PAINT.ticks = 5;
        OBJECT_PAINT.low_memory = low_memory;
        PaintObjectRows(painter, MAP_W, MAP_H, 0, 0, target, 0, 0);
    }

    std::unique_ptr<TEXTURE_STORE> textures_;
};

TEST_F(ObjectSceneTest, TheObjectsLookAsKept)
{
    Site(2, 5, 4, 7);  // (300 + 87) / 8 = 48 %: the frame nearly up
    Site(5, 5, 5, 1);  // (400 + 12) / 8 = 51 %: the frame whole, the building rising
    ASSERT_EQ(ConstructionPercent(*world->buildings->GetRecord(GetBuildingAt(2, 5)), BUILDING_TYPES[GUARD_HOUSE]), 48);
    ASSERT_EQ(ConstructionPercent(*world->buildings->GetRecord(GetBuildingAt(5, 5)), BUILDING_TYPES[GUARD_HOUSE]), 51);
    Garrison(9, 5);
    FlagWithEightWares(13, 5);
    SetNodeObject(2, 9, FIRE);
    SetNodeObject(5, 9, uint16_t(FIRE | 0x0100));
    Walker(9, 9, 4);    // uphill
    Walker(13, 9, -4);  // downhill
    for (int16_t i = 0; i < 6; ++i)
        SetNodeObject(int16_t(2 + 2 * i), 12, uint16_t(SWAYING | (i % 3) << 6 | i));
    ShadeMap();

    CLIP all_phases(SCENE_W, SCENE_H);
    CLIP even_phases(SCENE_W, SCENE_H);
    Paint(all_phases, false);
    Paint(even_phases, true);

    HostPicture picture;
    picture.width = SCENE_W;
    picture.height = 2 * SCENE_H;
    for (const CLIP* half : {&all_phases, &even_phases})
        for (int y = 0; y < SCENE_H; ++y)
            for (int x = 0; x < SCENE_W; ++x) picture.pixels.push_back(half->Pixels()[y * half->Pitch() + x]);
    for (int i = 0; i < 256; ++i) {
        const RGB_COLOUR& c = palette_->Colours()[i];
        picture.palette[size_t(i)] = {c.red, c.green, c.blue};
    }
    const std::string difference =
        DifferenceFromKept(picture, std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "ui/landscape/object_scene_expected.png",
                           std::filesystem::path(FLAGSTONE_BINARY_DIR) / "object_scene_actual.png");
    EXPECT_EQ(difference, "");
}

}  // namespace
