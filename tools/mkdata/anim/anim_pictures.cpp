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
    {{{5, 0}, {10, 0}, {100, 110}}, {-80, true}},        // dig_lift: the load thrown up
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
    {{{25, -10}, {15, 0}, {125, 135}}, {-130, true}},     // push
    {{{-10, -25}, {0, 10}, {0, 0}}, {-5, true}},          // pull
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

ART_PICTURE FigureOf(const ANIM_PICTURE& picture, bool empty_handed = false)
{
    WALKER_LOOK look = picture.nation < 0 ? NeutralJobLook(picture.row) : JobLook(picture.nation, picture.row);
    if (picture.at_work) look = AtWork(look, picture.row);
    if (empty_handed) look.in_hand.clear();
    const POSE_ROW& row = kPoses[picture.pose < anim_pose_count ? picture.pose : 0];
    const ART_PICTURE figure = CropPicture(PosedFigure(look, 0, picture.direction, row.pose, row.hold));
    return ANIM_POSE(picture.pose) == ANIM_POSE::lying ? LaidDown(figure) : figure;
}

/// Tilt of the arm by phase, top towards the throw: drawn back at rest,
/// further back while winding, forward when thrown.
constexpr int kArmTilt[catapult_phases] = {-55, -70, -85, 25};
constexpr int kArmLength = 14, kPivotZ = 11;

/// A dark frame of two A-shaped trestles holding the axle, and between them
/// one light arm that swings about it: the arm is the one thing that moves.
ART_PICTURE CatapultOf(const ANIM_PICTURE& picture)
{
    PLACEMENT placement;
    placement.turn = 60 * picture.direction;
    MESH mesh;
    const auto put = [&](ART_PART part) { AddPart(mesh, part, placement); };
    put({S::box, M::timber, 0, 0, 0, 16, 12, 2, 0, 0, 0});
    for (const int16_t side : {-6, 6})
        for (const int16_t lean : {-20, 20}) put({S::box, M::timber, int16_t(-lean / 5), side, 2, 2, 2, 10, 0, lean, 0});
    put({S::box, M::iron, 0, 0, int16_t(kPivotZ - 1), 2, 14, 2, 0, 0, 0});
    const int phase = picture.pose % catapult_phases;
    const int tilt = kArmTilt[phase];
    put({S::box, M::straw, 0, 0, kPivotZ, 3, 3, kArmLength, 0, int16_t(tilt), 0});
    const int16_t cup_x = int16_t(MulDivRound(kArmLength, SinDegrees(tilt), kTrigOne));
    const int16_t cup_z = int16_t(kPivotZ + MulDivRound(kArmLength, CosDegrees(tilt), kTrigOne));
    put({S::ellipsoid, M::straw, cup_x, 0, int16_t(cup_z - 1), 6, 6, 3, 0, 0, 0});
    if (phase == 1 || phase == 2) put({S::ellipsoid, M::stone, cup_x, 0, int16_t(cup_z + 1), 4, 4, 4, 0, 0, 0});
    // The owner's pennant at the back corner of the base.
    put({S::box, M::timber, 7, -6, 2, 1, 1, 12, 0, 0, 0});
    put({S::box, M::player, 9, -6, 10, 4, 1, 4, 0, 0, 0});
    return CropPicture(RenderMesh(mesh).picture);
}

}  // namespace

ART_PICTURE RenderAnimPicture(const ANIM_PICTURE& picture)
{
    return picture.kind == ANIM_PICTURE_KIND::catapult ? CatapultOf(picture) : FigureOf(picture);
}

ART_PICTURE RenderAnimPictureEmptyHanded(const ANIM_PICTURE& picture)
{
    return picture.kind == ANIM_PICTURE_KIND::catapult ? CatapultOf(picture) : FigureOf(picture, true);
}
