// One node of each terrain type on meadow, drawn with the test texture
// page, against a picture kept beside this test. On a difference the test
// writes what it drew into the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/gfx/shot_test_support.h"
#include "ui/landscape/landscape_test_support.h"
#include "ui/landscape/terrain_tables.h"

namespace {

constexpr uint16_t MAP_SIDE = 16;
constexpr uint8_t MEADOW = 8;

// Colours far apart for neighbouring indexes; unseen land black.
HostPicture PictureOf(const CLIP& clip)
{
    HostPicture picture;
    picture.width = clip.Width();
    picture.height = clip.Height();
    for (int y = 0; y < clip.Height(); ++y)
        for (int x = 0; x < clip.Width(); ++x) picture.pixels.push_back(clip.Pixels()[y * clip.Pitch() + x]);
    for (int i = 0; i < 256; ++i)
        picture.palette[i] = {static_cast<uint8_t>(i * 37 + 40), static_cast<uint8_t>(i * 91 + 20),
                              static_cast<uint8_t>(i * 53 + 90)};
    picture.palette[UNSEEN_COLOUR] = {0, 0, 0};
    return picture;
}

class LandscapeSceneTest : public LandscapeTest {};

TEST_F(LandscapeSceneTest, EachTerrainTypeOnMeadowLooksAsKept)
{
    MakeMap(MAP_SIDE, MAP_SIDE, MEADOW, 4);
    for (int type = 0; type < TERRAIN_TYPE_ENTRIES; ++type) {
        const auto x = static_cast<int16_t>(2 + 3 * (type % 5));
        const auto y = static_cast<int16_t>(1 + 3 * (type / 5));
        SetTerrainA(x, y, static_cast<uint8_t>(type));
        SetTerrainB(x, y, static_cast<uint8_t>(type));
        SetNodeHeight(x, y, 6);  // a little raised, with the light from one side
        SetNodeShading(x, y, 72);
    }
    LANDSCAPE_PAINTER& painter = MakePainter(MAP_SIDE * 56, MAP_SIDE * 28);
    painter.SetPosition(0, 0);

    const std::string difference =
        DifferenceFromKept(PictureOf(*target_),
                           std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "ui/landscape/landscape_scene_expected.png",
                           std::filesystem::path(FLAGSTONE_BINARY_DIR) / "landscape_scene_actual.png");
    EXPECT_EQ(difference, "");
}

}  // namespace
