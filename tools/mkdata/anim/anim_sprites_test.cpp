// "DATA\CBOB\ROM_BOBS.LST" as the painters load it: a picture for every
// number a sprite step of the written "ROM_ANIM.DAT" names, the idle
// catapult at 1776, nothing else; every one in the player's colour, its
// hot spot on the ground.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/core_classes.h"
#include "engine/core/drive_fixture_test.h"
#include "engine/gfx/gfx_classes.h"
#include "tools/mkdata/anim/anim_programs.h"
#include "tools/mkdata/art/sprite_list_test_support.h"

namespace {

using namespace data_layout;

class AnimSpritesTest : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        RegisterCoreClasses();
        RegisterGfxClasses();
        MakeAnimPrograms();
        MakeAnimSprites();
    }

    /// The sprite numbers that shown kind-0 steps of the written file name.
    std::set<uint16_t> NamedSprites() const
    {
        const std::string bytes = ReadHostFile("DATA/ANIMDAT/ROM_ANIM.DAT");
        std::set<uint16_t> named;
        EXPECT_GE(bytes.size(), 4u);
        const size_t count = uint8_t(bytes[2]) | uint8_t(bytes[3]) << 8;
        EXPECT_EQ(bytes.size(), 4 + 6 * count);
        for (size_t step = 0; step < count && 4 + 6 * step + 6 <= bytes.size(); ++step) {
            const char* b = bytes.data() + 4 + 6 * step;
            if (uint8_t(b[0]) == anim_sprite_kind && uint8_t(b[5]) > anim_op::sound)
                named.insert(uint16_t(uint8_t(b[1]) | uint8_t(b[2]) << 8));
        }
        return named;
    }
};

TEST_F(AnimSpritesTest, EveryNamedPictureAndTheIdleCatapultAreInTheListAndNothingElse)
{
    const std::set<uint16_t> named = NamedSprites();
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named.count(idle_catapult_sprite), 0u);
    // The named numbers run from 0 without a gap (passing over 1776), so
    // that the list's slots are exactly those and the idle catapult.
    const uint16_t below = uint16_t(std::min<size_t>(named.size(), idle_catapult_sprite));
    EXPECT_EQ(*named.begin(), 0);
    EXPECT_EQ(*named.rbegin(), named.size() <= idle_catapult_sprite ? named.size() - 1 : named.size());
    using enum SPRITE_LIST_KIND;
    using enum SPRITE_CLASS;
    using enum HOT_SPOT_RULE;
    std::vector<SPRITE_RANGE> rows = {{animation, 0, below, 1, 0, picture, true, foot, 48, 48},
                                      {animation, idle_catapult_sprite, 1, 1, 0, picture, true, foot, 48, 48}};
    if (named.size() > idle_catapult_sprite)
        rows.push_back({animation, uint16_t(idle_catapult_sprite + 1), uint16_t(named.size() - below), 1, 0, picture,
                        true, foot, 48, 48});
    const uint32_t count = std::max<uint32_t>(idle_catapult_sprite + 1u, uint32_t(*named.rbegin()) + 1u);
    sprite_list_check::CheckList(anim_sprite_list, count, rows.data(), int(rows.size()));
}

TEST(AnimPictures, PosesTellTheMotionApartAndNationsShowOnlyWhereTheyAreWorn)
{
    using enum ANIM_POSE;
    const auto pixels = [](const ANIM_PICTURE& picture) { return RenderAnimPicture(picture).pixels; };
    // A woodcutter's swing: raised, swung and struck are three pictures.
    const ANIM_PICTURE raised = FigurePicture(-1, 1, 0, tool_raised), swung = FigurePicture(-1, 1, 0, tool_swung),
                       struck = FigurePicture(-1, 1, 0, tool_struck);
    EXPECT_NE(pixels(raised), pixels(swung));
    EXPECT_NE(pixels(swung), pixels(struck));
    EXPECT_NE(pixels(raised), pixels(struck));
    // A nation's soldier differs from every other nation's and from the one
    // of no nation; a soldier lying is wider than tall.
    for (int a = -1; a < nation_count; ++a)
        for (int b = a + 1; b < nation_count; ++b)
            EXPECT_NE(pixels(FigurePicture(a, 24, 0, guard)), pixels(FigurePicture(b, 24, 0, guard))) << a << b;
    const ART_PICTURE fallen = RenderAnimPicture(FigurePicture(-1, 22, 1, ANIM_POSE::lying));
    const ART_PICTURE standing = RenderAnimPicture(FigurePicture(-1, 22, 1, stand));
    EXPECT_GT(fallen.width, fallen.height);
    EXPECT_GT(standing.height, standing.width);
    // The catapult's four phases differ, and it turns with its direction.
    for (uint8_t phase = 0; phase < catapult_phases; ++phase)
        for (uint8_t other = uint8_t(phase + 1); other < catapult_phases; ++other)
            EXPECT_NE(pixels(CatapultPicture(0, phase)), pixels(CatapultPicture(0, other))) << int(phase) << int(other);
    EXPECT_NE(pixels(CatapultPicture(0, 2)), pixels(CatapultPicture(3, 2)));
}

}  // namespace
