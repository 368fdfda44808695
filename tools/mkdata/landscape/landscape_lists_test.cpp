// The landscape lists as the painters load them, checked against the
// shared table of what each painter reads; and the art in them: things
// told apart at drawn size, and trees that move about their foot.
#include "tools/mkdata/landscape/landscape_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/core_classes.h"
#include "engine/core/drive_fixture_test.h"
#include "engine/core/storable_array.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/packed_bob.h"
#include "engine/gfx/shadow_bob.h"
#include "tools/mkdata/art/sprite_list_test_support.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/palette_layout.h"
#include "world/data_layout.h"
#include "world/pools/ware_table.h"

namespace {

using namespace data_layout;

// Checks the landscape lists in two ways. The fixture tests write every list to the test drive
// first and then read the files back, while the LandscapeSets tests build sets in memory with
// MakeLandscapeSet and never touch the disk. Pictures are compared by laying them on each other at
// their hot spots, and heights are read from hot_y, the number of rows above the foot.
class LandscapeListsTest : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        RegisterCoreClasses();
        RegisterGfxClasses();
        MakeLandscapeLists();
    }
};

TEST_F(LandscapeListsTest, EveryListHoldsWhatThePaintersRead)
{
    for (int climate = 0; climate < climate_count; ++climate)
        sprite_list_check::CheckList(LandscapeListName(climate, normal_suffix), landscape_list_count, landscape_ranges,
                                     landscape_range_count, fire_first, fire_first + 8 * fire_variants - 1);
}

TEST_F(LandscapeListsTest, LowMemoryListsAndClimateThreeAreByteCopies)
{
    // The file names are spelled out here instead of coming from LandscapeListName, so the test
    // also pins the names on the disk.
    for (int climate = 0; climate < climate_count; ++climate)
        EXPECT_EQ(ReadHostFile("DATA/MAP_" + std::to_string(climate) + "_Y.LST"),
                  ReadHostFile("DATA/MAP_" + std::to_string(climate) + "_Z.LST"))
            << climate;
    EXPECT_EQ(ReadHostFile("DATA/MAP_3_Z.LST"), ReadHostFile("DATA/MAP_1_Z.LST"));
    EXPECT_NE(ReadHostFile("DATA/MAP_0_Z.LST"), ReadHostFile("DATA/MAP_2_Z.LST")) << "winter has its own look";
}

TEST(LandscapeSets, WinterAndSteppeKeepTheFootprints)
{
    const SPRITE_SET temperate = MakeLandscapeSet(0);
    for (int climate : {1, 2}) {
        const SPRITE_SET other = MakeLandscapeSet(climate);
        // The loop below uses one index for both sets, so unequal sizes must end the test before
        // it reads past the shorter one.
        ASSERT_EQ(other.Entries().size(), temperate.Entries().size());
        int recoloured = 0;
        for (size_t i = 0; i < other.Entries().size(); ++i) {
            const ART_PICTURE& a = temperate.Entries()[i].picture;
            const ART_PICTURE& b = other.Entries()[i].picture;
            // Ids are compared position by position, which also demands the same order of adding
            // in every climate. A mismatch stops the test, since the size checks would then
            // compare unrelated pictures.
            ASSERT_EQ(temperate.Entries()[i].id, other.Entries()[i].id);
            EXPECT_EQ(a.width, b.width) << other.Entries()[i].id;
            EXPECT_EQ(a.height, b.height) << other.Entries()[i].id;
            EXPECT_EQ(a.hot_x, b.hot_x) << other.Entries()[i].id;
            EXPECT_EQ(a.hot_y, b.hot_y) << other.Entries()[i].id;
            // Not every picture has to change: the job icons, for one, are added without a look.
            // Hence a count with a lower bound instead of a check on each entry.
            recoloured += a.pixels != b.pixels;
        }
        EXPECT_GT(recoloured, 50) << "climate " << climate << " looks like the temperate one";
    }
}

/// Pixels that differ (by colour) between two pictures laid on each other
/// at their hot spots, as a share of the pixels either covers, in percent.
int DifferencePercent(const ART_PICTURE& a, const ART_PICTURE& b)
{
    int differ = 0, covered = 0;
    // The window spans 160 by 160 pixels around the shared hot spot, most of it above, where
    // standing things are. Pixels outside it are not counted.
    for (int y = -120; y < 40; ++y)
        for (int x = -80; x < 80; ++x) {
            auto at = [&](const ART_PICTURE& p) -> uint8_t {
                const int px = x + p.hot_x, py = y + p.hot_y;
                // Positions outside a picture read as 0, the same as undrawn pixels, so pictures
                // of different sizes can be compared without special cases.
                return px >= 0 && py >= 0 && px < p.width && py < p.height ? p.At(px, py) : 0;
            };
            const uint8_t pa = at(a), pb = at(b);
            // A pixel counts once if either picture draws it. Two unequal values cannot both be 0,
            // so differ never exceeds covered. With 200 covered and 90 differing the result is 45.
            covered += pa != 0 || pb != 0;
            differ += pa != pb;
        }
    // Two empty pictures count as equal, which also avoids dividing by zero. The division rounds
    // down, so 40.9 percent becomes 40 and does not pass a bound of 40.
    return covered == 0 ? 0 : differ * 100 / covered;
}

void ExpectPairwiseDistinct(const SPRITE_SET& set, const std::vector<uint16_t>& ids, int bound)
{
    // Starting j after i visits each pair once and never compares a picture with itself; nine ids
    // make 36 pairs.
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j) {
            const SPRITE_ENTRY* a = set.Find(ids[i]);
            const SPRITE_ENTRY* b = set.Find(ids[j]);
            // A missing id ends this helper before the pointers are used, but the calling test
            // goes on with its next group.
            ASSERT_TRUE(a != nullptr && b != nullptr);
            EXPECT_GT(DifferencePercent(a->picture, b->picture), bound) << ids[i] << " and " << ids[j];
        }
}

TEST(LandscapeSets, TreesWaresAndAnimalsTellApartInEveryLook)
{
    for (int climate = 0; climate < 3; ++climate) {
    SCOPED_TRACE(climate);
    const SPRITE_SET set = MakeLandscapeSet(climate);
    std::vector<uint16_t> trees, wares, animals;
    for (int kind = 0; kind < tree_kind_count; ++kind) trees.push_back(TreePicture(kind, 0));
    for (int kind = 0; kind < ware_kind_count; ++kind)
        wares.push_back(uint16_t(ware_lying_first + (WARE_TABLE[kind].picture & 0xFF)));
    for (int t = 0; t < animal_type_count; ++t) animals.push_back(uint16_t(animal_first + ANIMAL_DRAWINGS[t].walking_base + 4));
    ExpectPairwiseDistinct(set, trees, 40);
    ExpectPairwiseDistinct(set, wares, 30);
    ExpectPairwiseDistinct(set, animals, 30);
    }
}

/// The trunk's foot: some pixel of the two rows above the hot spot, within
/// 2 px of its column, is drawn.
bool FootDrawn(const ART_PICTURE& p)
{
    // Looks at the rows from hot_y - 3 to hot_y - 1 and five columns, at most 15 pixels, and skips
    // those that lie outside the picture.
    for (int y = p.hot_y - 3; y < p.hot_y; ++y)
        for (int x = p.hot_x - 2; x <= p.hot_x + 2; ++x)
            if (x >= 0 && y >= 0 && x < p.width && y < p.height && p.At(x, y) != 0)
                return true;
    return false;
}

TEST(LandscapeSets, TreesSwayAndFallAboutTheirFootAndGrow)
{
    // One climate is enough here, because WinterAndSteppeKeepTheFootprints holds sizes and hot
    // spots equal in the others.
    const SPRITE_SET set = MakeLandscapeSet(0);
    for (int kind = 0; kind < tree_kind_count; ++kind) {
        SCOPED_TRACE(kind);
        int moved = 0;
        for (int frame = 0; frame < tree_sway_frames; ++frame) {
            const ART_PICTURE& p = set.Find(TreePicture(kind, frame))->picture;
            EXPECT_TRUE(FootDrawn(p)) << frame;
            // Frame 0 is compared with itself and adds nothing. Differences under one percent
            // round down to 0 and do not count as movement either.
            moved += DifferencePercent(p, set.Find(TreePicture(kind, 0))->picture) > 0;
        }
        EXPECT_GE(moved, 4) << "the crown sways";
        // Falling turns about the foot: the top comes down, the foot stays.
        int previous_top = set.Find(TreePicture(kind, 0))->picture.hot_y;
        for (int phase = 0; phase < tree_fall_phases; ++phase) {
            const ART_PICTURE& p = set.Find(TreePicture(kind, tree_fall_first + phase))->picture;
            EXPECT_TRUE(FootDrawn(p)) << phase;
            // Neighbouring phases may be equally high; only the whole fall, checked after the
            // loop, must end strictly lower than its first phase.
            EXPECT_LE(p.hot_y, previous_top) << phase;
            previous_top = p.hot_y;
        }
        EXPECT_LT(previous_top, set.Find(TreePicture(kind, tree_fall_first))->picture.hot_y);
        int previous_height = 0;
        for (int stage = 0; stage < tree_growth_stages; ++stage) {
            const int height = set.Find(TreePicture(kind, tree_growth_first + stage))->picture.hot_y;
            // Starting from 0 makes the first stage need some height of its own, and each later
            // one must be strictly taller. The grown tree must then top the last stage.
            EXPECT_GT(height, previous_height) << stage;
            previous_height = height;
        }
        EXPECT_GT(set.Find(TreePicture(kind, 0))->picture.hot_y, previous_height);
    }
}

}  // namespace
