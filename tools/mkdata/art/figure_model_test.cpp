/*
 * Checks the posed person mostly through its rendered picture: a fixed look is put into the pose
 * of a walk step, built as a mesh and rendered. The tests then read the picture's size, hot spot
 * and covered pixels, and compare two pictures with their hot spots aligned. Only the standing
 * pose is checked on the joint angles themselves. The tests share no mutable state; every picture
 * is rendered afresh.
 */
#include "tools/mkdata/art/figure_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tools/mkdata/art/art_render.h"

namespace {

constexpr FIGURE_LOOK kLook = {ART_MATERIAL::cloth_blue, ART_MATERIAL::cloth_green, ART_MATERIAL::skin,
                               ART_MATERIAL::straw, HAT::brim};

ART_RENDER Walker(int direction, int step)
{
    MESH mesh;
    AddFigure(mesh, kLook, WalkPose(step), direction);
    return RenderMesh(mesh);
}

/// Pixels that differ between two pictures laid over each other at their hot spots.
int Difference(const ART_PICTURE& a, const ART_PICTURE& b)
{
    int differ = 0;
    for (int y = -40; y < 20; ++y)
        for (int x = -30; x < 30; ++x) {
            // Outside its picture a pixel reads as 0, so pictures of unequal size can be compared.
            auto at = [&](const ART_PICTURE& p) -> uint8_t {
                const int px = x + p.hot_x, py = y + p.hot_y;
                return px >= 0 && py >= 0 && px < p.width && py < p.height ? p.At(px, py) : 0;
            };
            // Compares outlines alone: two different non-zero colours count as equal.
            differ += (at(a) != 0) != (at(b) != 0);
        }
    return differ;
}

TEST(FigureModel, StandingPoseIsStepSix)
{
    const FIGURE_POSE pose = WalkPose(kStandingStep);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(pose.hip[side], 0);
        EXPECT_EQ(pose.knee[side], 0);
        EXPECT_EQ(pose.arm[side], 0);
    }
    EXPECT_NE(WalkPose(0).hip[0], 0);
}

TEST(FigureModel, WalkCycleClosesAsSmoothlyAsItRuns)
{
    for (int d = 0; d < kDirections; ++d) {
        int largest_inner = 0;
        for (int s = 0; s + 1 < kWalkSteps; ++s)
            largest_inner = std::max(largest_inner, Difference(Walker(d, s).picture, Walker(d, s + 1).picture));
        const int closing = Difference(Walker(d, kWalkSteps - 1).picture, Walker(d, 0).picture);
        // A figure that never moved would otherwise pass, since a closing change of 0 is no larger
        // than 0.
        EXPECT_GT(largest_inner, 0) << d;
        EXPECT_LE(closing, largest_inner) << "direction " << d;
    }
}

TEST(FigureModel, FeetStandOnTheHotSpotRow)
{
    for (int d = 0; d < kDirections; ++d)
        for (int s = 0; s < kWalkSteps; ++s) {
            const ART_PICTURE p = Walker(d, s).picture;
            // Below the hot spot only the feet's thickness and the outline.
            EXPECT_LE(std::abs(p.height - 1 - p.hot_y), 2) << d << "/" << s;
        }
}

TEST(FigureModel, DirectionsTurnByAStep)
{
    // East and west mirror each other; a stride shows which way it goes.
    EXPECT_EQ(Walker(0, kStandingStep).picture.width, Walker(3, kStandingStep).picture.width);
    EXPECT_NE(Difference(Walker(0, 1).picture, Walker(3, 1).picture), 0);
    EXPECT_GT(Walker(0, kStandingStep).picture.height, 15);
    EXPECT_LE(Walker(0, kStandingStep).picture.height, 24);
}

}  // namespace
