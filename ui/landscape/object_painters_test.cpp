// The object painters on a small world with the data set's pictures: what
// covers what, and the records, pictures and fields that a damaged world,
// save or table can hand them.
#include "ui/landscape/object_painters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/storable_array.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/map_layers.h"
#include "engine/gfx/shadow_bob.h"
#include "engine/gfx/system_fonts.h"
#include "session/game_loop_values.h"
#include "session/resources/resource_set.h"
#include "session/resources/resource_test_support.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/painter_suite_test_support.h"
#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/economy/building_types.h"
#include "world/map/map_object_type.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/ship_pool.h"
#include "world/shipping/shipping.h"
#include "world/territory/node_territory.h"
#include "world/transport/node_figures.h"

namespace {

using namespace data_layout;

// The picture tests paint a 16 x 16 world into a clip filled with one background value, then count
// the pixels that differ from it or compare whole images. SetUp gives a test a new world, clip and
// painter, while the resource set is loaded once for the suite. PaintRows clears the clip before
// it paints, so its results can be compared directly; a test that calls a single painter or draws
// its own expected picture has to clear the clip itself. The construction percentage is checked
// apart, on bare records without a world.
constexpr uint8_t background = 250;
constexpr int view_width = 640;
constexpr int view_height = 480;

// The painter works on the clip through a plain pointer while the fixture owns both, so the clip
// must outlive the painter. Tests change the painter's viewer and view flags freely, as SetUp
// builds a new one.
class OBJECT_PAINTER_TEST : public PAINTER_SUITE_TEST {
protected:
    static void SetUpTestSuite()
    {
        UsePlayers();
        LoadResources();
    }
    static void TearDownTestSuite() { FreeResources(); }
    /// Player 0 a human and player 3 a computer, both of nation 0.
    static void UsePlayers()
    {
        UseOnePlayerControlBlock();
        GAME_CONTROL.slots[3] = {1, 0, control_computer, 0, 0, {}};
    }

    void SetUp() override
    {
        UseResources();
        // A fatal failure inside a helper leaves only that helper, so without this check SetUp
        // would go on without its resources.
        if (HasFatalFailure()) return;
        UsePlayers();
        MakeWorld(16);
        // The clocks and the cheat mode are globals; they are reset so that animation phases and
        // labels do not depend on the test that ran before.
        OBJECT_PAINT = OBJECT_PAINT_CLOCK{};
        CHEAT_MODE = 0;
        target_owner_ = std::make_unique<CLIP>(view_width, view_height);
        target_ = target_owner_.get();
        painter_ = std::make_unique<LANDSCAPE_PAINTER>(target_, resources_->region, nullptr, 2);
        // With this flag PaintNode takes visibility 63 instead of asking the exploration state, so
        // no node is held back unless a test clears the flag.
        painter_->view_flags = view_flag::show_everything;
        target_->Clear(background);
    }
    void TearDown() override
    {
        // The painter goes before the clip it points to.
        painter_.reset();
        target_owner_.reset();
        CHEAT_MODE = 0;
        TRANSPORT_TEST::TearDown();
    }

    /// The rows of the whole 16 x 16 map from node (0, 0) at the top left.
    std::vector<uint8_t> PaintRows()
    {
        target_->Clear(background);
        PaintObjectRows(*painter_, 16, 16, 0, 0, *target_, 0, 0);
        return Pixels(*target_);
    }

    static std::vector<uint8_t> Pixels(const CLIP& clip)
    {
        std::vector<uint8_t> pixels;
        // The copy steps by the pitch but stores only the visible width, so pixel (x, y) ends up
        // at y * width + x whatever padding the clip's lines have.
        for (int y = 0; y < clip.Height(); ++y)
            for (int x = 0; x < clip.Width(); ++x) pixels.push_back(clip.Pixels()[y * clip.Pitch() + x]);
        return pixels;
    }
    static int Drawn(const std::vector<uint8_t>& pixels)
    {
        int count = 0;
        // A picture's pixel that happens to have the background value is not counted, so the
        // number is a lower bound of what was painted.
        for (uint8_t p : pixels) count += p != background;
        return count;
    }

    /// A finished building of the type at the node, of player 0.
    uint16_t FinishedBuilding(uint16_t x, uint16_t y, uint8_t type)
    {
        const uint16_t index = world->PlaceBuilding(x, y, type, 0);
        // A fatal assertion cannot be used in a function that returns a value; the index is passed
        // on and the callers assert it themselves.
        EXPECT_NE(index, 0xFFFF);
        if (index == 0xFFFF) return index;
        BUILDING& record = *world->buildings->GetRecord(index);
        record.state = building_state::complete;
        // 0xFFFF names no animation cursor, so no animation step is drawn with the building.
        record.animation = 0xFFFF;
        // The building alone: its flag is not drawn.
        for (int16_t ny = 0; ny < 16; ++ny)
            for (int16_t nx = 0; nx < 16; ++nx)
                if (GetNodeObject(nx, ny) != 0x4000 + index) SetNodeObject(nx, ny, 0);
        return index;
    }

    std::unique_ptr<CLIP> target_owner_;
    CLIP* target_ = nullptr;
    std::unique_ptr<LANDSCAPE_PAINTER> painter_;
};

TEST_F(OBJECT_PAINTER_TEST, ABuildingCoversAFigureThatStandsBehindIt)
{
    // Nothing but its own picture is drawn over this type (no smoke, no glow).
    constexpr uint8_t smokeless_type = 0;
    const uint16_t building = FinishedBuilding(6, 8, smokeless_type);
    ASSERT_NE(building, 0xFFFF);
    // One row up, straight above on screen: behind the building.
    const uint16_t figure = PutFigure(FIGURE::road_walker, 5, 7, 1);
    (void)figure;
    // The figure's row 7 comes before the building's row 8 in the node loop; the order of painting
    // alone decides what covers what.
    const std::vector<uint8_t> both = PaintRows();

    // With the building's code removed, the same world shows the figure's pixels that the building
    // should have hidden.
    SetNodeObject(6, 8, 0);
    const std::vector<uint8_t> figure_alone = PaintRows();
    ASSERT_GT(Drawn(figure_alone), 0);

    // Where the building's own picture is opaque, nothing behind shows.
    CLIP picture(view_width, view_height);
    picture.Clear(background);
    const GFX_REGION& g = *resources_->region;
    // This is the place PaintNodeRows works out for node (6, 8) with the origin at (0, 0): row 8
    // is even and so not shifted, and the node's height is taken as 10.
    const int u = 6 * g.description.node_spacing + g.half_spacing;
    const int v = 8 * g.row_height - 10 * g.description.height_scale;
    BOB* finished = resources_->NationSprite(0, building_first + building_stride * BUILDING_TYPES[smokeless_type].picture);
    ASSERT_NE(finished, nullptr);
    finished->Draw(picture, int16_t(u), int16_t(v), 0);
    const std::vector<uint8_t> opaque = Pixels(picture);
    int covered = 0;
    for (size_t i = 0; i < opaque.size(); ++i) {
        // Pixels still at the background value count as transparent parts of the picture, where
        // the figure may show.
        if (opaque[i] == background) continue;
        ASSERT_EQ(both[i], opaque[i]) << "pixel " << i % view_width << ", " << i / view_width;
        // Counts the places where the figure would have been seen; without such an overlap the
        // comparison above would pass without proving anything about the order.
        covered += figure_alone[i] != background;
    }
    EXPECT_GT(covered, 20) << "the figure stands where the building is drawn";
}

TEST_F(OBJECT_PAINTER_TEST, ASiteBeingLevelledShowsTheDugUpGroundAloneAndTheLevelledSiteItsStakes)
{
    const uint16_t building = FinishedBuilding(6, 8, 0);
    ASSERT_NE(building, 0xFFFF);
    BUILDING& record = *world->buildings->GetRecord(building);
    // Only the state changes; the record, its node and the removed flag stay as FinishedBuilding
    // left them.
    record.state = building_state::levelling;
    const std::vector<uint8_t> levelling = PaintRows();

    target_->Clear(background);
    const GFX_REGION& g = *resources_->region;
    const int u = 6 * g.description.node_spacing + g.half_spacing;
    const int v = 8 * g.row_height - 10 * g.description.height_scale;
    // The shadow is the sprite right after the ground's. The cast is needed because the remap
    // table is set through SHADOW_BOB, before the shadow is drawn.
    auto* shadow = dynamic_cast<SHADOW_BOB*>(resources_->NationSprite(0, levelling_site + 1));
    BOB* ground = resources_->NationSprite(0, levelling_site);
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(ground, nullptr);
    shadow->SetRemapTable(resources_->ShadowTable());
    // The shadow goes first, so that the ground covers it where they overlap. Equal images then
    // also prove that the painter adds nothing else at this stage.
    shadow->Draw(*target_, int16_t(u), int16_t(v), 0);
    ground->Draw(*target_, int16_t(u), int16_t(v), 0);
    EXPECT_GT(Drawn(levelling), 0);
    EXPECT_EQ(Pixels(*target_), levelling);

    record.state = building_state::site;
    const std::vector<uint8_t> site = PaintRows();
    EXPECT_GT(Drawn(site), 0);
    EXPECT_NE(site, levelling) << "a levelled site waits for its builder as a plain site";
}

TEST_F(OBJECT_PAINTER_TEST, AnObjectCodeWithoutItsRecordDrawsNothing)
{
    const uint16_t building = FinishedBuilding(6, 8, 12);
    ASSERT_NE(building, 0xFFFF);
    // The building is first seen and then removed to leave an empty image, so the zero counts
    // below cannot come from a painter that draws nothing at all.
    ASSERT_GT(Drawn(PaintRows()), 0);
    SetNodeObject(6, 8, 0);
    ASSERT_EQ(Drawn(PaintRows()), 0);

    // 0x4000 marks a building code and 0x8000 a flag code, with the record index in the low 14
    // bits; 0x3FFF is the largest index that fits there.
    const uint16_t missing[] = {0x4000 + 123, 0x4000 + 0x3FFF, 0x8000 + 77, 0x8000 + 0x3FFF};
    SetNodeObject(3, 3, missing[0]);
    SetNodeObject(9, 3, missing[1]);
    SetNodeObject(3, 9, missing[2]);
    SetNodeObject(9, 9, missing[3]);
    EXPECT_EQ(Drawn(PaintRows()), 0);
    // A record freed while its code stayed on the map.
    world->buildings->GetRecord(building)->Clear();
    SetNodeObject(6, 8, uint16_t(0x4000 + building));
    EXPECT_EQ(Drawn(PaintRows()), 0);
}

TEST_F(OBJECT_PAINTER_TEST, APictureMissingFromItsListIsSkipped)
{
    SetNodeObject(5, 5, 1);  // no known object: the "unknown" picture
    ASSERT_GT(Drawn(PaintRows()), 0);
    // The address of the list's slot is taken, not just the sprite, so that the entry can be
    // emptied and put back afterwards.
    STORABLE** slot = resources_->climate_sprites->GetPtrPtr(unknown_object);
    STORABLE* kept = *slot;
    *slot = nullptr;
    std::vector<uint8_t> pixels;
    // The macro catches an exception, so the sprite is put back even if painting throws. The
    // pixels are judged only after that, because the other tests use the same resource set.
    EXPECT_NO_THROW(pixels = PaintRows());
    *slot = kept;
    EXPECT_EQ(Drawn(pixels), 0);
}

TEST_F(OBJECT_PAINTER_TEST, DirectionSevenIsDrawnAsDirectionZero)
{
    const uint16_t ship_index = world->ships->CreateRecord();
    SHIP& ship = *world->ships->GetRecord(ship_index);
    ship = SHIP{};
    ship.state_mode = SHIP::state_sailing | SHIP::mode_service;
    ship.owner = 0;
    const uint16_t ship_figure_index = world->figures->CreateRecord();
    FIGURE& ship_figure = Figure(ship_figure_index);
    ship_figure = FIGURE{};
    ship_figure.owner_kind = FIGURE::ownerless;
    ship_figure.job = FIGURE::ship;
    // The figure carries only the index of its ship record; the two must be linked before the
    // figure is painted.
    ship_figure.SetWord(ship_figure::ship, ship_index);

    const uint16_t donkey = PutFigure(FIGURE::road_carrier, 4, 4, FIGURE::no_job);
    Figure(donkey).SetByte(road_figure::carrier_variant, 2);

    const uint16_t animal = world->figures->CreateRecord();
    Figure(animal) = FIGURE{};
    Figure(animal).owner_kind = FIGURE::ownerless;
    Figure(animal).job = FIGURE::animal;
    Figure(animal).SetByte(12, 3);

    // Three kinds of figure are tried, a ship, a carrier and an animal, each painted on its own at
    // (200, 300).
    for (uint16_t figure : {ship_figure_index, donkey, animal}) {
        std::vector<uint8_t> drawn[2];
        const uint8_t directions[2] = {0, 7};
        for (int i = 0; i < 2; ++i) {
            // The whole byte is written, so the bits below the direction are zero in both runs and
            // the direction is the only difference.
            Figure(figure).direction_speed = uint8_t(directions[i] << FIGURE::direction_shift);
            // PaintFigure is called directly here and does not clear the clip.
            target_->Clear(background);
            PaintFigure(figure, *target_, 200, 300, 4, 4, false);
            drawn[i] = Pixels(*target_);
        }
        // Two empty images would also be equal, so the figure must first be seen to draw
        // something.
        EXPECT_GT(Drawn(drawn[0]), 0) << "figure " << figure;
        EXPECT_EQ(drawn[1], drawn[0]) << "figure " << figure;
    }
}

TEST_F(OBJECT_PAINTER_TEST, TheIdleCatapultWearsItsOwnersColour)
{
    const uint16_t building = FinishedBuilding(6, 8, 31);
    ASSERT_NE(building, 0xFFFF);
    BUILDING& record = *world->buildings->GetRecord(building);
    // The owner is changed in the building's flag record, and nothing else in the world is touched
    // between the two images.
    world->flags->GetRecord(record.flag)->owner = 3;
    const std::vector<uint8_t> owner_three = PaintRows();

    world->flags->GetRecord(record.flag)->owner = 0;
    // The returned pixels are not needed: the call leaves player 0's image in the clip, which is
    // then read and drawn over.
    PaintRows();
    BOB* catapult = resources_->AnimationSprite(0, idle_catapult_sprite);
    ASSERT_NE(catapult, nullptr);
    const std::vector<uint8_t> nation_colour = Pixels(*target_);
    const GFX_REGION& g = *resources_->region;
    const int u = 6 * g.description.node_spacing + g.half_spacing;
    const int v = 8 * g.row_height - 10 * g.description.height_scale;
    // Drawing the same sprite at the same offset covers the first one exactly and changes only its
    // colour. This gives player 3's image only if nothing was painted over the catapult.
    catapult->Draw(*target_, int16_t(u - 7), int16_t(v - 18), uint8_t(128 + 4 * 3));
    EXPECT_EQ(Pixels(*target_), owner_three) << "the catapult is the last picture, in colour 140";
    EXPECT_NE(nation_colour, owner_three) << "player 3 is of nation 0: colour 128 would be wrong";
}

TEST_F(OBJECT_PAINTER_TEST, LandTheViewerHasNeverSeenShowsNoObjectAndCountsNoTree)
{
    const uint16_t grown_tree = map_object::TREE | map_object::TREE_GROWN;
    for (int16_t x : {3, 6, 9}) SetNodeObject(x, 5, grown_tree);
    for (int16_t y = 0; y < 16; ++y)
        for (int16_t x = 0; x < 16; ++x) SetNodeOwnership(x, y, 7);  // nobody's, seen by nobody
    // Without show_everything PaintNode asks for the viewer's visibility and returns before it
    // counts or draws.
    painter_->viewer = 0;
    painter_->view_flags = 0;
    // Painting only adds to this counter and never clears it, so it is set to zero by hand. It
    // then reads 0 after the hidden pass and 3, one for each tree, after the open one.
    VISIBLE_KIND_COUNTS[2] = 0;
    EXPECT_EQ(Drawn(PaintRows()), 0);
    EXPECT_EQ(VISIBLE_KIND_COUNTS[2], 0);

    painter_->view_flags = view_flag::show_everything;
    EXPECT_GT(Drawn(PaintRows()), 0);
    EXPECT_EQ(VISIBLE_KIND_COUNTS[2], 3);
}

TEST_F(OBJECT_PAINTER_TEST, AFlagWhoseWareChainLoopsIsDrawnWithItsSlotsOnly)
{
    const uint16_t flag = Flag(6, 8);
    const uint16_t ware = LayWare(flag, FLAG::none);
    // A painter that followed the chain to its end would never return, so reaching the next lines
    // is half of what is tested.
    world->wares->GetRecord(ware)->next_ware = ware;  // a damaged save: the chain runs in a circle
    world->wares->GetRecord(ware)->slot = 200;        // and the slot lies past the eight
    std::vector<uint8_t> pixels;
    pixels = PaintRows();
    EXPECT_GT(Drawn(pixels), 0);
}

TEST_F(OBJECT_PAINTER_TEST, AnAnimationStepShowsItsPictureAtItsOffsetInThePlayersColour)
{
    // Step 0 is an end step without a picture offset; the cursor is put on step 1, whose offset
    // (5, -3) moves the sprite from (200, 300) to (205, 297).
    const ANIMSTEP steps[] = {
        {0, 0, 0, 0, anim_end},
        {0, idle_catapult_sprite, 5, -3, 9},
    };
    ANIMPROGRAM program(steps, 2);
    const uint16_t cursor = world->anim_cursors->Create(0);
    world->anim_cursors->GetRecord(cursor)->current_step = 1;
    PaintAnimStep(&program, cursor, *target_, 200, 300, 3);
    const std::vector<uint8_t> painted = Pixels(*target_);
    target_->Clear(background);
    BOB* sprite = resources_->AnimationSprite(3, idle_catapult_sprite);
    ASSERT_NE(sprite, nullptr);
    // Player 3's colour parameter is 128 + 4 * 3 = 140.
    sprite->Draw(*target_, 205, 297, uint8_t(128 + 4 * 3));
    EXPECT_GT(Drawn(painted), 0);
    EXPECT_EQ(painted, Pixels(*target_));

    // A cursor past the program's steps, or a free one, shows nothing.
    target_->Clear(background);
    // The program has two steps, 0 and 1, so 2 is the first number past its end.
    world->anim_cursors->GetRecord(cursor)->current_step = 2;
    PaintAnimStep(&program, cursor, *target_, 200, 300, 3);
    PaintAnimStep(&program, 0xFFFF, *target_, 200, 300, 3);
    // Both calls paint on the same cleared clip, so one count covers the two cases.
    EXPECT_EQ(Drawn(Pixels(*target_)), 0);
}

TEST_F(OBJECT_PAINTER_TEST, NamesOfForeignBuildingsShowOnlyInCheatMode)
{
    // PaintLabel draws nothing while its font is missing, so without the fonts the named and the
    // unnamed image would be the same.
    OpenEngineResources(false);
    FONT* fonts[kSystemFontCount] = {};
    GetSystemFonts(fonts);
    const uint16_t building = FinishedBuilding(6, 8, 0);
    ASSERT_NE(building, 0xFFFF);
    // The labels go by the owner of the node, not by that of the building's flag, so this makes
    // the building foreign without changing its picture's colour.
    SetNodeOwner(6, 8, 3);
    painter_->viewer = 0;
    const std::vector<uint8_t> plain = PaintRows();
    painter_->view_flags |= view_flag::building_names;
    EXPECT_EQ(PaintRows(), plain) << "another player's building";
    CHEAT_MODE = 1;
    const std::vector<uint8_t> cheat = PaintRows();
    EXPECT_NE(cheat, plain);
    CHEAT_MODE = 0;
    SetNodeOwner(6, 8, 0);
    // The label has the same text, place and colour for an own building as in cheat mode, so the
    // images must match to the pixel.
    EXPECT_EQ(PaintRows(), cheat) << "the viewer's own building is named as in cheat mode";
    ReleaseSystemFonts(fonts);
    CloseEngineResources();
}

// The wares used are summed over both kinds and divided by the sum needed, with the last one
// counted by the progress of its step.
TEST(ConstructionPercentTest, WaresUsedOverWhatTheTypeNeeds)
{
    struct CASE {
        uint8_t needs[2];
        uint8_t used[2];
        uint8_t timer;
        int percent;
    };
    const CASE cases[] = {
        {{2, 2}, {1, 1}, 4, 37},     // one ware done, the second half way
        {{2, 2}, {2, 2}, 255, 100},  // every ware used
        {{3, 0}, {0, 0}, 255, 0},    // nothing used yet
        {{0, 0}, {0, 0}, 255, 100},  // a type that needs nothing
        {{0, 0}, {1, 0}, 3, 100},
    };
    for (const CASE& c : cases) {
        // The records start out zeroed, so only the fields set below can influence the result.
        BUILDING building{};
        // On a construction site the output slots hold the number of wares already used.
        building.output_slots[0] = c.used[0];
        building.output_slots[1] = c.used[1];
        building.timer = c.timer;
        BUILDING_TYPE type{};
        type.construction_wares[0] = c.needs[0];
        type.construction_wares[1] = c.needs[1];
        EXPECT_EQ(ConstructionPercent(building, type), c.percent)
            << int(c.needs[0]) << "+" << int(c.needs[1]) << " needed, " << int(c.used[0]) << "+" << int(c.used[1])
            << " used";
    }
}

}  // namespace
