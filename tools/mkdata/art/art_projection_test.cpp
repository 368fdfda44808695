#include "tools/mkdata/art/art_projection.h"

#include <gtest/gtest.h>

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/art/art_model.h"
#include "tools/mkdata/art/art_render.h"

namespace {

MESH BoxMesh(int sx, int sy, int sz)
{
    MESH mesh;
    AddPart(mesh, {SHAPE::box, ART_MATERIAL::stone, 0, 0, 0, int16_t(sx), int16_t(sy), int16_t(sz), 0, 0, 0});
    return mesh;
}

TEST(ArtProjection, EastWestIsOneToOne)
{
    EXPECT_EQ(Project({kNodeSpacing, 0, 0}).x - Project({0, 0, 0}).x, 56 * kSub);
    // A 56-px box, rendered without its outline, is 56 px wide.
    const ART_RENDER render = RenderMesh(BoxMesh(56, 10, 10), {false, false});
    EXPECT_EQ(render.picture.width, 56);
}

TEST(ArtProjection, RowsOfNodesAre28PixelsApart)
{
    for (int rows = 1; rows <= 6; ++rows)
        EXPECT_EQ(Project({0, rows * kRowDepth, 0}).y, rows * 28 * kSub) << rows;
}

TEST(ArtProjection, AHeightUnitRisesFivePixels)
{
    // Rounded to whole pixels, up to the steepest slope of a map and beyond.
    for (int units = 1; units <= 20; ++units) {
        const int32_t rise = Project({0, 0, 0}).y - Project({0, 0, units * kHeightUnitZ}).y;
        EXPECT_EQ((rise + kSub / 2) / kSub, units * 5) << units;
    }
}

TEST(ArtProjection, NearerIsLowerOrHigherTowardsTheViewer)
{
    EXPECT_GT(Project({0, 100, 0}).near, Project({0, 0, 0}).near);  // south is nearer
    EXPECT_GT(Project({0, 0, 100}).near, Project({0, 0, 0}).near);  // up is nearer
    EXPECT_EQ(Project({500, 0, 0}).near, Project({0, 0, 0}).near);  // east-west keeps depth
}

TEST(ArtProjection, PoleShadowFollowsTheLight)
{
    // The top of a pole falls east (right) and a little south of its foot.
    const POINT3 top = {0, 0, 100 * kSub};
    const POINT3 ground = ShadowOnGround(top);
    EXPECT_EQ(ground.z, 0);
    EXPECT_EQ(ground.x, -100 * kSub * kLightX / kLightZ);
    EXPECT_GT(ground.y, 0);
    EXPECT_LT(Project(ground).y, 4 * kSub * 2) << "a few pixels below the foot at most";

    MESH pole;
    AddPart(pole, {SHAPE::box, ART_MATERIAL::timber, 0, 0, 0, 2, 2, 40, 0, 0, 0});
    const ART_RENDER render = RenderMesh(pole);
    ASSERT_FALSE(render.shadow.Empty());
    // The shadow starts at the foot and runs right: 40 px high pole, light 3/4.
    EXPECT_LE(render.shadow.hot_x, 2);
    EXPECT_GE(render.shadow.width - render.shadow.hot_x, 40 * 3 / 4 - 1);
    EXPECT_LE(render.shadow.height - render.shadow.hot_y, 4);
}

TEST(ArtMath, SinesByQuadrant)
{
    EXPECT_EQ(SinDegrees(0), 0);
    EXPECT_EQ(SinDegrees(90), kTrigOne);
    EXPECT_EQ(SinDegrees(210), -kTrigOne / 2);
    EXPECT_EQ(SinDegrees(-30), -kTrigOne / 2);
    EXPECT_EQ(CosDegrees(60), kTrigOne / 2);
    EXPECT_EQ(CosDegrees(180), -kTrigOne);
    EXPECT_EQ(SinDegrees(390), SinDegrees(30));
}

TEST(ArtMath, RootsAndRoundedQuotients)
{
    for (int64_t r : {int64_t{1}, int64_t{2}, int64_t{15}, int64_t{16}, int64_t{1000}, int64_t{3037000499}}) {
        EXPECT_EQ(IntegerRoot(r * r), r);
        EXPECT_EQ(IntegerRoot(r * r - 1), r - 1);
    }
    EXPECT_EQ(IntegerRoot(0), 0);
    EXPECT_EQ(IntegerRoot(-5), 0);
    EXPECT_EQ(IntegerRoot(INT64_MAX), 3037000499);
    // Where a double no longer holds every integer: 2^53 + 1 and the square
    // below it.
    EXPECT_EQ(IntegerRoot((int64_t{1} << 53) + 1), 94906265);
    EXPECT_EQ(IntegerRoot(int64_t{94906266} * 94906266 - 1), 94906265);
    EXPECT_EQ(MulDivRound(7, 1, 2), 4);
    EXPECT_EQ(MulDivRound(-7, 1, 2), -4);
    EXPECT_EQ(MulDivRound(5, 3, 4), 4);
}

}  // namespace
