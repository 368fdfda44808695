// The loading picture: which file a game shows, and the scaler that fits
// it to screens of other sizes.
#include "game/loading_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/test_heap.h"
#include "engine/gfx/clip.h"
#include "world/control/game_control_block.h"

namespace {

// Checks the choice of the picture file and the scaler without opening a screen or reading a
// picture. The number tests pass fixed ticks, so the choice that varies in the game is repeatable
// here: tick 7 in climate 0 gives 7 mod 5 = 2, the third picture, 803. The scaler tests fill a
// source with a pattern and compare single pixels of the result with the source pixels they should
// come from.
TEST(LoadingPictureTest, TheClimateAndTheTickChooseThePicture)
{
    struct CASE {
        uint8_t climate;
        uint32_t tick;
        bool no_data;
        uint16_t number;
    } cases[] = {
        {0, 0, false, 801}, {0, 1, false, 802}, {0, 2, false, 803}, {0, 3, false, 805}, {0, 4, false, 806},
        {0, 7, false, 803}, {1, 3, false, 804}, {2, 6, false, 810}, {2, 9, false, 811}, {3, 0, false, 899},
        {1, 3, true, 899},  {0, 2, true, 899},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(LoadingPictureNumber(c.climate, c.tick, c.no_data), c.number)
            << int(c.climate) << " " << c.tick << " " << c.no_data;
}

TEST(LoadingPictureTest, ACampaignRegionShowsItsOwnPictureEvenWithoutData)
{
    // The control block is global, so it is reset here and again at the end for the tests that
    // follow.
    GAME_CONTROL = InitialGameControlBlock();
    char name[64];
    GAME_CONTROL.game_mode = game_mode_campaign;
    GAME_CONTROL.campaign_region = 1;
    LoadingPictureFile(name, sizeof(name), 0, true);
    EXPECT_EQ(std::string(name), "gfx\\pics\\mission\\africa.lbm");

    GAME_CONTROL.game_mode = game_mode_mission;
    GAME_CONTROL.climate = 2;
    LoadingPictureFile(name, sizeof(name), 1, true);
    EXPECT_EQ(std::string(name), "gfx\\pics\\setup899.lbm");
    // Same climate and tick as before, now with data: the lowest bit of tick 1 picks the second
    // winter picture, 811.
    LoadingPictureFile(name, sizeof(name), 1, false);
    EXPECT_EQ(std::string(name), "gfx\\pics\\setup811.lbm");
    GAME_CONTROL = InitialGameControlBlock();
}

/// A picture whose pixel (x, y) is (x + 3y) mod 251, so that neighbours differ.
void FillPattern(CLIP& clip)
{
    for (int y = 0; y < clip.Height(); ++y)
        for (int x = 0; x < clip.Width(); ++x)
            clip.Pixels()[y * clip.Pitch() + x] = static_cast<uint8_t>((x + 3 * y) % 251);
}

uint8_t At(const CLIP& clip, int x, int y) { return clip.Pixels()[y * clip.Pitch() + x]; }

TEST(LoadingPictureTest, At1024x768EachPixelTakesTheSourcePixelOfItsScaledPosition)
{
    UseTestHeap();
    CLIP picture(640, 480);
    FillPattern(picture);
    CLIP screen(1024, 768);
    ScaleLoadingPicture(picture, screen);
    // Worked positions: column 3 gives 3 x 640 / 1024 = 1.875, so 1, and row 5 gives 5 x 480 / 768
    // = 3.125, so 3. The far corner must land on the last source pixel, 639, 479.
    struct POINT {
        int c, r, x, y;
    } points[] = {{0, 0, 0, 0}, {3, 5, 1, 3}, {512, 384, 320, 240}, {1023, 767, 639, 479}, {1000, 10, 625, 6}};
    for (const POINT& p : points)
        EXPECT_EQ(At(screen, p.c, p.r), At(picture, p.x, p.y)) << p.c << "," << p.r;
    // Steps of 7 and 5 sample the whole area without comparing each pixel.
    for (int r = 0; r < 768; r += 7)
        for (int c = 0; c < 1024; c += 5)
            ASSERT_EQ(At(screen, c, r), At(picture, c * 640 / 1024, r * 480 / 768)) << c << "," << r;
}

TEST(LoadingPictureTest, ASmallerPictureIsScaledByItsOwnSizeAndNeverReadBeyondIt)
{
    UseTestHeap();
    CLIP picture(320, 240);
    FillPattern(picture);
    CLIP screen(800, 600);
    ScaleLoadingPicture(picture, screen);
    // 799 x 320 / 800 is 319.6 and 599 x 240 / 600 is 239.6; both round down to the last column
    // and row of the smaller picture.
    EXPECT_EQ(At(screen, 799, 599), At(picture, 319, 239));
    EXPECT_EQ(At(screen, 400, 300), At(picture, 160, 120));
    EXPECT_EQ(At(screen, 5, 5), At(picture, 2, 2));

    // A source without pixels must leave the destination as it was, so the 77 written beforehand
    // has to survive.
    CLIP empty;
    screen.Clear(77);
    ScaleLoadingPicture(empty, screen);
    EXPECT_EQ(At(screen, 10, 10), 77);
}

}  // namespace
