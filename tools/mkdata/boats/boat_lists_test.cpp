// The boat lists and boat walkers as the painters load them, and the ship's
// mast under the painter's flag offsets.
#include "tools/mkdata/boats/boat_lists.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/core_classes.h"
#include "engine/core/drive_fixture_test.h"
#include "engine/gfx/gfx_classes.h"
#include "tools/mkdata/art/sprite_list_test_support.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;

// The base SetUp runs first because MakeBoatLists writes into the current game tree, which the
// file checks then read. The lists are therefore rebuilt for every test that uses this fixture;
// the BoatSets tests below need no files and work on the set in memory.
class BoatListsTest : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        RegisterCoreClasses();
        RegisterGfxClasses();
        MakeBoatLists();
    }
};

TEST_F(BoatListsTest, ListsHoldWhatThePaintersRead)
{
    // Only the first name in boat_list_names is checked entry by entry. The byte comparison at the
    // end ties the _Y and _Z files together, so a change to just one of them fails here.
    sprite_list_check::CheckList(boat_list_names[0], boat_list_count, boat_ranges, boat_range_count);
    sprite_list_check::CheckList(boat_walker_list_name, boat_walker_list_count, boat_walker_ranges, boat_walker_range_count);
    EXPECT_EQ(ReadHostFile("DATA/BOOT_Y.LST"), ReadHostFile("DATA/BOOT_Z.LST"));
}

TEST(BoatSets, TheMastTopIsWhereTheFlagIsDrawn)
{
    const SPRITE_SET set = MakeBoatSet();
    for (int d = 0; d < directions; ++d)
        for (uint16_t first : {ship_anchored_first, ship_sailing_first}) {
            // Each direction takes two list entries, so direction 3 of the anchored ship is
            // ship_anchored_first + 6.
            const ART_PICTURE& ship = set.Find(uint16_t(first + 2 * d))->picture;
            const int x = ship.hot_x + SHIP_FLAG_OFFSETS[d].x, y = ship.hot_y + SHIP_FLAG_OFFSETS[d].y;
            // The mast's top pixel (or the outline on it) lies within a pixel of the offset.
            int nearest = 99;
            // The search covers 5 x 5 pixels and skips those outside the picture. Distance is |dx|
            // + |dy|, so (1, 1) passes with 2 while (2, 1) gives 3 and fails; with no opaque pixel
            // at all, nearest stays 99 and fails too.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int px = x + dx, py = y + dy;
                    if (px >= 0 && py >= 0 && px < ship.width && py < ship.height && ship.At(px, py) != 0)
                        nearest = std::min(nearest, std::abs(dx) + std::abs(dy));
                }
            EXPECT_LE(nearest, 2) << "direction " << d << " list entry " << first + 2 * d;
            // Nothing of the mast above the flag.
            for (int py = 0; py < y - 2; ++py)
                EXPECT_EQ(ship.At(std::clamp(x, 0, ship.width - 1), py), 0) << d << " row " << py;
        }
}

TEST(BoatSets, SailingShipsSetTheirSail)
{
    const SPRITE_SET set = MakeBoatSet();
    for (int d = 0; d < directions; ++d) {
        const ART_PICTURE& anchored = set.Find(uint16_t(ship_anchored_first + 2 * d))->picture;
        const ART_PICTURE& sailing = set.Find(uint16_t(ship_sailing_first + 2 * d))->picture;
        auto opaque = [](const ART_PICTURE& p) {
            int n = 0;
            for (uint8_t pixel : p.pixels) n += pixel != 0;
            return n;
        };
        // Colour 0 counts as empty, so a ship with 400 opaque pixels at anchor needs at least 501
        // under sail.
        EXPECT_GT(opaque(sailing), opaque(anchored) + 100) << d;
    }
}

}  // namespace
