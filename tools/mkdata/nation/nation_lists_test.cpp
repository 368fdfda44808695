// The nation and icon lists as the painters load them, checked against the
// shared table; the buildings' outlines, colours, heights and anchors.
#include "tools/mkdata/nation/nation_lists.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/core_classes.h"
#include "engine/core/drive_fixture_test.h"
#include "engine/gfx/gfx_classes.h"
#include "tools/mkdata/art/sprite_list_test_support.h"
#include "tools/mkdata/nation/building_layout.h"
#include "tools/mkdata/nation/building_recipes.h"
#include "tools/mkdata/nation/mission_list.h"
#include "world/data_layout.h"
#include "world/economy/building_types.h"

namespace {

using namespace data_layout;

// Tests the nation, icon and mission lists both as files and as sprite sets in memory, and the
// building layout tables against the models they describe. Tests on this fixture start with all
// nation and icon lists freshly written; the mission list is written by the one test that needs
// it. The NationSets tests build their sets directly and compare sizes, outlines and main colours.
// The BuildingLayout tests rebuild each model and measure its anchors, so a change to a building
// recipe that is not carried over to the tables fails here.
class NationListsTest : public DriveTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because MakeNationLists at the end already writes
        // files.
        DriveTest::SetUp();
        RegisterCoreClasses();
        RegisterGfxClasses();
        MakeNationLists();
    }
};

TEST_F(NationListsTest, EveryListHoldsWhatThePaintersRead)
{
    for (int nation = 0; nation < nation_count; ++nation) {
        // The "Y" and "WY" lists are left out here, since another test shows them to be byte for
        // byte equal to these two.
        for (const char* kind : {"Z", "WZ"})
            sprite_list_check::CheckList(NationListName(nation, kind), nation_list_count, nation_ranges, nation_range_count);
        sprite_list_check::CheckList(NationListName(nation, "ICON"), icon_list_count, icon_ranges, icon_range_count);
    }
}

TEST_F(NationListsTest, MissionListHoldsTheSteppeDecorationsAndTheHeadquarters)
{
    // SetUp does not write this list, so the test does it before checking.
    MakeMissionList();
    sprite_list_check::CheckList(mission_list_name, mission_list_count, mission_ranges, mission_range_count);
    // The decorative records of list byte 1 name exactly the pictures written.
    for (int n = mission_decoration_first; n < static_object_count; ++n) {
        const STATIC_OBJECT_DRAWING d = StaticObjectDrawing(n);
        EXPECT_EQ(d.list, static_object_mission_list);
        // Picture and shadow are neighbours, and the last shadow must stay below the headquarters'
        // first slot, or one would overwrite the other.
        EXPECT_EQ(d.shadow, d.picture + 1);
        EXPECT_LT(d.shadow, mission_headquarters);
    }
}

TEST_F(NationListsTest, MemorySavingListsAreByteCopies)
{
    // Turns a list name into a path with forward slashes, DATA\MBOB\ROM_Z.LST into
    // DATA/MBOB/ROM_Z.LST. The name is taken by value, so the caller's string stays as it was.
    auto host = [](std::string name) {
        for (char& c : name)
            if (c == '\\')
                c = '/';
        return name;
    };
    for (int nation = 0; nation < nation_count; ++nation) {
        EXPECT_EQ(ReadHostFile(host(NationListName(nation, "Y"))), ReadHostFile(host(NationListName(nation, "Z"))));
        EXPECT_EQ(ReadHostFile(host(NationListName(nation, "WY"))), ReadHostFile(host(NationListName(nation, "WZ"))));
        // Proves that the winter look changes the file. It also catches reads that all come back
        // empty, which the two equalities above would let through.
        EXPECT_NE(ReadHostFile(host(NationListName(nation, "WZ"))), ReadHostFile(host(NationListName(nation, "Z"))));
    }
    EXPECT_EQ(NationListName(2, "WY"), "DATA\\MBOB\\WJAP_Y.LST");
    EXPECT_EQ(NationListName(3, "ICON"), "DATA\\MBOB\\AFR_ICON.LST");
}

// Finds the finished picture of a type through its picture number. The reference points into the
// set, so the set must outlive it, and the slot must be filled because the result of Find is not
// checked.
const ART_PICTURE& Finished(const SPRITE_SET& set, int type)
{
    return set.Find(uint16_t(building_first + building_stride * BUILDING_PICTURES[type]))->picture;
}

TEST(NationSets, WinterKeepsTheFootprints)
{
    for (int nation = 0; nation < nation_count; ++nation) {
        const SPRITE_SET normal = MakeNationSet(nation, false), winter = MakeNationSet(nation, true);
        // Both sets are filled in the same order, so entries can be compared by position. Equal
        // sizes are asserted first, as a shorter winter set would be read past its end.
        ASSERT_EQ(normal.Entries().size(), winter.Entries().size());
        for (size_t i = 0; i < normal.Entries().size(); ++i) {
            const ART_PICTURE& a = normal.Entries()[i].picture;
            const ART_PICTURE& b = winter.Entries()[i].picture;
            // Equal size and hot spot mean that swapping one list for the other moves no picture
            // on the screen.
            EXPECT_TRUE(a.width == b.width && a.height == b.height && a.hot_x == b.hot_x && a.hot_y == b.hot_y)
                << nation << " slot " << normal.Entries()[i].id;
        }
    }
}

TEST(NationSets, BuildingsKeepToTheirHeights)
{
    for (int nation = 0; nation < nation_count; ++nation) {
        const SPRITE_SET set = MakeNationSet(nation, false);
        for (int type = 0; type < kBuildingTypeCount; ++type) {
            // Types 22 to 28 are held to other_building_height, the rest to
            // production_building_height.
            const bool production = type <= 21 || type >= 29;
            EXPECT_LE(Finished(set, type).height, production ? production_building_height : other_building_height)
                << nation << "/" << type;
        }
    }
}

/// Share of the covered pixels (in %) that only one of two pictures covers,
/// laid on each other at their hot spots.
int SilhouetteDifference(const ART_PICTURE& a, const ART_PICTURE& b)
{
    // With 300 pixels in one picture, 280 in the other and 320 in either, 20 belong only to the
    // first and 40 only to the second, so the result is 60 * 100 / 320 = 18.
    int differ = 0, covered = 0;
    // The window reaches 130 pixels left of and above the hot spot, 99 to the right and 49 below;
    // pixels beyond it do not count.
    for (int y = -130; y < 50; ++y)
        for (int x = -130; x < 100; ++x) {
            // Colour 0 is the sprites' key colour and counts as uncovered. The bounds are tested
            // before At is called, so a point outside the picture is simply off.
            auto on = [&](const ART_PICTURE& p) {
                const int px = x + p.hot_x, py = y + p.hot_y;
                return px >= 0 && py >= 0 && px < p.width && py < p.height && p.At(px, py) != 0;
            };
            const bool ia = on(a), ib = on(b);
            covered += ia || ib;
            differ += ia != ib;
        }
    // Two empty pictures give 0 instead of a division by zero, and so fail the minimum difference
    // asked for below.
    return covered == 0 ? 0 : differ * 100 / covered;
}

TEST(NationSets, TypesOfANationDifferInOutline)
{
    for (int nation = 0; nation < nation_count; ++nation) {
        const SPRITE_SET set = MakeNationSet(nation, false);
        // Each pair is compared once, as b starts after a. The share is cut to a whole number, so
        // 7.9 % counts as 7 and fails.
        for (int a = 0; a < kBuildingTypeCount; ++a)
            for (int b = a + 1; b < kBuildingTypeCount; ++b)
                EXPECT_GE(SilhouetteDifference(Finished(set, a), Finished(set, b)), 8) << nation << ": " << a << " and " << b;
    }
}

// Buildings a player chooses between on one building site must be told
// apart by their shape alone: a fifth of the pixels differ at least.
TEST(NationSets, TypesOfOneSizeClassDifferInAFifthOfTheirOutline)
{
    for (int nation = 0; nation < nation_count; ++nation) {
        const SPRITE_SET set = MakeNationSet(nation, false);
        for (int a = 0; a < kBuildingTypeCount; ++a)
            for (int b = a + 1; b < kBuildingTypeCount; ++b)
                if (BUILDING_TYPES[a].size_class == BUILDING_TYPES[b].size_class) {
                    EXPECT_GE(SilhouetteDifference(Finished(set, a), Finished(set, b)), 20)
                        << "nation " << nation << ": types " << a << " and " << b;
                }
    }
}

/// The ramp most of a picture's pixels are drawn in (outlines left out).
int MainRamp(const ART_PICTURE& p)
{
    // Every palette index belongs to at most one ramp, so no pixel is counted twice; player
    // colours and the key colour belong to none and are ignored.
    std::array<int, ART_RAMP_COUNT> count{};
    for (uint8_t pixel : p.pixels)
        for (int r = 0; r < ART_RAMP_COUNT; ++r) {
            const ART_RAMP_INDICES place = ArtRampIndices(ART_RAMP(r));
            // Starting at 1 skips a ramp's darkest step, the one outlines use. In the stone ramp
            // 46 is counted and 44 is not.
            for (int s = 1; s < place.steps; ++s)
                if (place.indices[s] == pixel)
                    ++count[size_t(r)];
        }
    // On a tie the ramp that comes first in ART_RAMP wins, and a picture without any ramp pixel
    // yields ramp 0, grey.
    int best = 0;
    for (int r = 1; r < ART_RAMP_COUNT; ++r)
        if (count[size_t(r)] > count[size_t(best)])
            best = r;
    return best;
}

TEST(NationSets, NationsDifferInMainColour)
{
    // The four sets are rendered once up front, because every type is compared across all pairs of
    // nations.
    std::array<SPRITE_SET, 4> sets = {MakeNationSet(0, false), MakeNationSet(1, false), MakeNationSet(2, false),
                                      MakeNationSet(3, false)};
    for (int type = 0; type < kBuildingTypeCount; ++type)
        for (int a = 0; a < nation_count; ++a)
            for (int b = a + 1; b < nation_count; ++b)
                EXPECT_NE(MainRamp(Finished(sets[size_t(a)], type)), MainRamp(Finished(sets[size_t(b)], type)))
                    << "type " << type << ": nations " << a << " and " << b;
}

TEST(BuildingLayout, EqualsTheModelsAnchors)
{
    for (int nation = 0; nation < nation_count; ++nation)
        for (int type = 0; type < kBuildingTypeCount; ++type) {
            const BUILDING_MODEL model = BuildingModel(type, nation);
            const BUILDING_LAYOUT_ROW expected = LayoutOfModel(model);
            const BUILDING_LAYOUT_ROW& row = BUILDING_LAYOUT[nation][type];
            SCOPED_TRACE(testing::Message() << "nation " << nation << " type " << type);
            // The two switches must match exactly, while the offsets below may be one pixel out.
            EXPECT_EQ(row.working, expected.working);
            EXPECT_EQ(row.smoke, expected.smoke);
            // The first pair fixes the element type of the whole list, which is why the marker's
            // fields are cast to int16_t.
            for (auto [have, want] : {std::pair{row.work_x, expected.work_x}, {row.work_y, expected.work_y},
                                      {row.entrance_x, expected.entrance_x}, {row.entrance_y, expected.entrance_y},
                                      {row.flag_x, expected.flag_x}, {row.flag_y, expected.flag_y},
                                      {row.smoke_x, expected.smoke_x}, {row.smoke_y, expected.smoke_y},
                                      {int16_t(row.marker_x), int16_t(expected.marker_x)},
                                      {int16_t(row.marker_y), int16_t(expected.marker_y)}})
                EXPECT_LE(std::abs(have - want), 1);
            // Figures go in at the door, which is at the hot spot.
            EXPECT_LE(std::abs(row.entrance_x), 3);
            EXPECT_LE(std::abs(row.entrance_y), 4);
            // Every type in every nation needs a marker anchor, whatever other anchors it has.
            EXPECT_TRUE(model.marker.used);
        }
}

TEST(BuildingLayout, MilitaryFlagsAndPennantsStandOnTheirStaffs)
{
    // PENNANT_OFFSETS has rows for the military types 25 to 28 only, hence the index type - 25.
    for (int nation = 0; nation < nation_count; ++nation)
        for (int type = 25; type <= 28; ++type) {
            const BUILDING_MODEL model = BuildingModel(type, nation);
            // ASSERT ends the test here, so that an anchor the model does not use is never
            // measured.
            ASSERT_TRUE(model.pennant.used);
            ASSERT_TRUE(model.flag.used);
            const SCREEN_OFFSET staff = AnchorOffset(model.pennant);
            const PIXEL_OFFSET& pennant = PENNANT_OFFSETS[nation][type - 25];
            EXPECT_LE(std::abs(staff.x - pennant.x), 1) << nation << "/" << type;
            EXPECT_LE(std::abs(staff.y - pennant.y), 1) << nation << "/" << type;
        }
}

/// True when the screen offset lies inside the yard's fence as drawn.
bool InsideYard(const BUILDING_MODEL& m, const PIXEL_OFFSET& o)
{
    // The offset is taken back to the ground plane, where the yard is a plain rectangle stored as
    // low x, low y, high x, high y. A point exactly on the fence counts as outside.
    const POINT3 g = GroundUnder(o.x, o.y);
    return g.x > m.yard[0] && g.x < m.yard[2] && g.y > m.yard[1] && g.y < m.yard[3];
}

TEST(BuildingLayout, BuilderRoundsAreTheOnesAboutEachNationsFootprints)
{
    int differing = 0;  // types whose round is not the same in every nation
    for (int type = 0; type < kBuildingTypeCount; ++type) {
        for (int nation = 0; nation < nation_count; ++nation) {
            SCOPED_TRACE(testing::Message() << "nation " << nation << " type " << type);
            // Unlike the anchors, the builder's round is compared without tolerance, phase by
            // phase. Types of size class 4 are passed to BuilderPathOfModel with its flag set.
            const BUILDER_PATH expected =
                BuilderPathOfModel(BuildingModel(type, nation), BUILDING_TYPES[type].size_class == 4);
            const BUILDER_PATH& path = BUILDER_PATHS[nation][type];
            for (int phase = 0; phase < builder_phases; ++phase) {
                EXPECT_EQ(path.x[phase], expected.x[phase]) << phase;
                EXPECT_EQ(path.y[phase], expected.y[phase]) << phase;
            }
        }
        // Nation 0 is the yardstick. The break counts a type once, however many nations differ
        // from it.
        for (int nation = 1; nation < nation_count; ++nation)
            if (std::memcmp(&BUILDER_PATHS[nation][type], &BUILDER_PATHS[0][type], sizeof(BUILDER_PATH)) != 0) {
                ++differing;
                break;
            }
    }
    // Fails if all nations share the same rounds, which would mean that the table no longer
    // follows their own footprints.
    EXPECT_GT(differing, 0) << "the nations' buildings differ in breadth";
}

TEST(BuildingLayout, YardAnimalsStandInsideTheFences)
{
    for (int nation = 0; nation < nation_count; ++nation) {
        // Type 7 is the pigs' yard and type 8 the foals'; each nation's offsets are tested against
        // its own fence.
        const BUILDING_MODEL pigs = BuildingModel(7, nation), foals = BuildingModel(8, nation);
        for (const PIXEL_OFFSET& o : PIG_YARD_OFFSETS[nation]) EXPECT_TRUE(InsideYard(pigs, o)) << nation;
        for (const PIXEL_OFFSET& o : FOAL_YARD_OFFSETS[nation]) EXPECT_TRUE(InsideYard(foals, o)) << nation;
    }
}

TEST(BuildingLayout, TheCatapultsCupIsWhereStonesStart)
{
    for (int nation = 0; nation < nation_count; ++nation) {
        const BUILDING_MODEL model = BuildingModel(31, nation);
        ASSERT_TRUE(model.cup.used);
        // THROW_OFFSETS has no row per nation, so the cup must sit at nearly the same place in all
        // four models.
        const SCREEN_OFFSET cup = AnchorOffset(model.cup);
        EXPECT_LE(std::abs(cup.x - THROW_OFFSETS[0].x), 1);
        EXPECT_LE(std::abs(cup.y - THROW_OFFSETS[0].y), 1);
        // The other starting points are held near the cup by the sum of both distances: 6 across
        // and 5 up is 11 and passes, 6 and 6 fails.
        for (const PIXEL_OFFSET& o : THROW_OFFSETS) EXPECT_LE(std::abs(cup.x - o.x) + std::abs(cup.y - o.y), 11);
    }
}

TEST(BuildingLayout, SmokeAndGlowBelongToTheirTrades)
{
    // The bakery, smelter and tool maker smoke and glow; the woodcutter does neither.
    for (int nation = 0; nation < nation_count; ++nation) {
        for (int type : {11, 12, 13}) {
            EXPECT_EQ(BUILDING_LAYOUT[nation][type].smoke, 1) << type;
            EXPECT_EQ(BUILDING_LAYOUT[nation][type].working, 1) << type;
            // Screen y grows downwards, so a value below -20 lies more than 20 pixels above the
            // hot spot.
            EXPECT_LT(BUILDING_LAYOUT[nation][type].smoke_y, -20) << "smoke leaves a chimney top";
        }
        EXPECT_EQ(BUILDING_LAYOUT[nation][0].smoke, 0);
        EXPECT_EQ(BUILDING_LAYOUT[nation][0].working, 0);
    }
}

}  // namespace
