// The loading pictures read back through the game's picture reader at the
// size the game's scaler and caption expect, in their climate's colours,
// with a pale band under the dark caption.
#include "tools/mkdata/loading_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/drive_fixture_test.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/picture_file.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/palette_layout.h"

namespace {

// Makes the pictures once, then loads each listed look's file and checks its size, a few colour
// map entries, its pixel indices and the brightness under the caption. Pixels are palette indices,
// so brightness goes through the picture's own palette, while the expected colours come fresh from
// MakeClimatePalette. MakeLoadingPictures must run first, since the loop only reads files.
class LoadingPicturesTest : public DriveTest {};

// The weights add up to 1, so a grey of level 130 gives 130.
double Brightness(const RGB_COLOUR& c) { return 0.3 * c.red + 0.59 * c.green + 0.11 * c.blue; }

double MeanBrightness(const PICTURE_FILE& picture, int top, int bottom)
{
    const CLIP& clip = *picture.GetClip();
    double sum = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < clip.Width(); ++x)
            sum += Brightness(picture.GetPalette()->Colours()[clip.Pixels()[y * clip.Pitch() + x]]);
    // Row `bottom` is not counted and must lie below `top`, or this divides by zero; 420 to 470
    // gives 50 * 640 = 32000 pixels.
    return sum / ((bottom - top) * clip.Width());
}

TEST_F(LoadingPicturesTest, EveryPictureTheGameChoosesIsA640x480LandscapeInItsClimatesColours)
{
    MakeLoadingPictures();
    const std::set<uint16_t> chosen = {801, 802, 803, 804, 805, 806, 810, 811, 899};
    std::set<uint16_t> made;
    for (int i = 0; i < LOADING_PICTURE_COUNT; ++i) {
        const LOADING_PICTURE_LOOK& look = LOADING_PICTURE_LOOKS[i];
        SCOPED_TRACE(look.number);
        made.insert(look.number);
        std::unique_ptr<PICTURE_FILE> picture(LoadPictureFile(LoadingPictureFile(look.number).c_str()));
        const CLIP& clip = *picture->GetClip();
        ASSERT_EQ(clip.Width(), 640);
        ASSERT_EQ(clip.Height(), 480);
        const CLIMATE_COLOURS climate = MakeClimatePalette(look.climate);
        for (int c : {1, 100, 200, 239}) {
            EXPECT_EQ(picture->GetPalette()->Colours()[c].red, climate[size_t(c)].red) << c;
            EXPECT_EQ(picture->GetPalette()->Colours()[c].blue, climate[size_t(c)].blue) << c;
        }
        std::set<uint8_t> colours;
        for (int y = 0; y < clip.Height(); ++y)
            for (int x = 0; x < clip.Width(); ++x) {
                const uint8_t c = clip.Pixels()[y * clip.Pitch() + x];
                colours.insert(c);
                ASSERT_FALSE(c == 0 || palette_layout::IsPlayerColour(c) || palette_layout::IsCycled(c))
                    << int(c) << " at " << x << "," << y;
            }
        EXPECT_GT(colours.size(), 12u) << "a landscape, not a flat fill";
        // Rows 420 to 469 lie within the flagstone band, 412 to 479, so its edges stay out of the
        // mean.
        EXPECT_GT(MeanBrightness(*picture, 420, 470), 130.0) << "pale enough for the dark caption";
    }
    // Comparing whole sets catches a missing number as well as an extra one.
    EXPECT_EQ(made, chosen);
}

}  // namespace
