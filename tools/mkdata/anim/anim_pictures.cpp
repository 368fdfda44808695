#include "tools/mkdata/anim/anim_pictures.h"

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/art/figure_model.h"
#include "tools/mkdata/walkers/walker_art.h"
#include "tools/mkdata/walkers/walker_looks.h"

namespace {

using S = SHAPE;
using M = ART_MATERIAL;

struct POSE_ROW {
    FIGURE_POSE pose;
    TOOL_HOLD hold;
};

// Arms are the angles from hanging straight down, positive forward; a
// swung tool follows the arm so that it points forward when the arm does.
constexpr TOOL_HOLD kCarried = {55, false}, kSwung = {-90, true};

constexpr POSE_ROW kPoses[anim_pose_count] = {
    {{{0, 0}, {0, 0}, {0, 0}}, kCarried},                 // stand
    {{{0, 0}, {0, 0}, {150, 170}}, kSwung},               // tool_raised
    {{{5, -5}, {0, 0}, {90, 110}}, kSwung},               // tool_swung
    {{{15, -10}, {10, 0}, {40, 50}}, kSwung},             // tool_struck
    {{{15, 0}, {25, 0}, {30, 40}}, {-120, true}},         // dig_push
    {{{5, 0}, {10, 0}, {60, 70}}, kSwung},                // dig_lift
    {{{30, 30}, {45, 45}, {50, 50}}, kSwung},             // reach
    {{{10, -10}, {0, 0}, {60, 100}}, {-80, true}},        // cast
    {{{10, -10}, {0, 0}, {80, 90}}, kSwung},              // aim
    {{{0, 0}, {0, 0}, {170, 170}}, kCarried},             // stretch
    {{{0, 0}, {0, 0}, {0, 150}}, kCarried},               // wave
    {{{80, 80}, {100, 100}, {40, 40}}, kCarried},         // squat
    {{{10, -10}, {0, 0}, {45, 70}}, {-70, true}},         // guard
    {{{5, -5}, {0, 0}, {60, 160}}, kSwung},               // blow_raised
    {{{20, -10}, {10, 0}, {45, 60}}, kSwung},             // blow_struck
    {{{0, 0}, {0, 0}, {110, 130}}, {-140, true}},         // parry
    {{{45, 45}, {80, 80}, {60, 60}}, {-80, true}},        // duck
    {{{-15, -25}, {0, 0}, {-20, 30}}, {-60, true}},       // lean_back
    {{{-10, 10}, {0, 0}, {-40, -30}}, kCarried},          // recoil
    {{{90, 90}, {90, 90}, {10, 20}}, kCarried},           // kneel
    {{{0, 0}, {0, 0}, {170, 170}}, kCarried},             // lying: stretched out, then laid down
};

/// The picture turned a quarter to the left: a figure drawn upright comes
/// to lie with its head to the west and its feet at the hot spot.
ART_PICTURE LaidDown(const ART_PICTURE& upright)
{
    ART_PICTURE lying;
    lying.width = upright.height;
    lying.height = upright.width;
    lying.pixels.assign(size_t(lying.width) * size_t(lying.height), 0);
    for (int y = 0; y < upright.height; ++y)
        for (int x = 0; x < upright.width; ++x)
            lying.pixels[size_t(upright.width - 1 - x) * size_t(lying.width) + size_t(y)] = upright.At(x, y);
    lying.hot_x = upright.hot_y;
    lying.hot_y = lying.height - 1;
    return lying;
}

ART_PICTURE FigureOf(const ANIM_PICTURE& picture)
{
    const WALKER_LOOK look = picture.nation < 0 ? NeutralJobLook(picture.row) : JobLook(picture.nation, picture.row);
    const POSE_ROW& row = kPoses[picture.pose < anim_pose_count ? picture.pose : 0];
    const ART_PICTURE figure = CropPicture(PosedFigure(look, 0, picture.direction, row.pose, row.hold));
    return ANIM_POSE(picture.pose) == ANIM_POSE::lying ? LaidDown(figure) : figure;
}

/// Tilt of the arm by phase, top towards the throw: drawn back at rest,
/// further back while winding, forward when thrown.
constexpr int kArmTilt[catapult_phases] = {-55, -70, -85, 25};
constexpr int kArmLength = 11, kPivotZ = 12;

ART_PICTURE CatapultOf(const ANIM_PICTURE& picture)
{
    PLACEMENT placement;
    placement.turn = 60 * picture.direction;
    MESH mesh;
    const auto put = [&](ART_PART part) { AddPart(mesh, part, placement); };
    put({S::box, M::wood, 0, 0, 0, 14, 10, 3, 0, 0, 0});
    put({S::box, M::timber, 0, -4, 3, 2, 2, 11, 0, 0, 0});
    put({S::box, M::timber, 0, 4, 3, 2, 2, 11, 0, 0, 0});
    const int phase = picture.pose % catapult_phases;
    const int tilt = kArmTilt[phase];
    put({S::box, M::wood, 0, 0, kPivotZ, 2, 2, kArmLength, 0, int16_t(tilt), 0});
    const int16_t cup_x = int16_t(MulDivRound(kArmLength, SinDegrees(tilt), kTrigOne));
    const int16_t cup_z = int16_t(kPivotZ + MulDivRound(kArmLength, CosDegrees(tilt), kTrigOne));
    put({S::ellipsoid, M::wood, cup_x, 0, int16_t(cup_z - 1), 5, 5, 3, 0, 0, 0});
    if (phase == 1 || phase == 2) put({S::ellipsoid, M::stone, cup_x, 0, int16_t(cup_z + 1), 4, 4, 4, 0, 0, 0});
    // The owner's pennant on the left post.
    put({S::box, M::timber, -2, -4, 14, 1, 1, 6, 0, 0, 0});
    put({S::box, M::player, -5, -4, 17, 5, 1, 3, 0, 0, 0});
    return CropPicture(RenderMesh(mesh).picture);
}

}  // namespace

ART_PICTURE RenderAnimPicture(const ANIM_PICTURE& picture)
{
    return picture.kind == ANIM_PICTURE_KIND::catapult ? CatapultOf(picture) : FigureOf(picture);
}
