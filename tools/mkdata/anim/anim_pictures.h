// The pictures that animation steps of kind 0 show from
// "DATA\CBOB\ROM_BOBS.LST": figures in work and fight poses, the catapult
// winding up and throwing, and the idle catapult. A picture is described
// by what it shows; the file builder gives each described picture its
// number in the list.
#pragma once

#include <cstdint>

#include "tools/mkdata/art/art_render.h"

/// The poses of figures at work, idling and fighting. Arm angles and how
/// the tool is held are in the pose table.
enum class ANIM_POSE : uint8_t {
    stand,
    tool_raised,    ///< a chopping tool above the head
    tool_swung,     ///< half way down
    tool_struck,    ///< at the ground before the feet
    dig_push,       ///< a shovel pushed into the ground
    dig_lift,       ///< a shovel lifted with its load
    reach,          ///< both arms forward and low (planting, picking up)
    cast,           ///< a rod or a throw at full reach
    aim,            ///< arms forward, level
    stretch,        ///< both arms up
    wave,           ///< the right arm up and out
    squat,          ///< resting on bent knees
    guard,          ///< a weapon held forward
    blow_raised,    ///< a weapon above the head
    blow_struck,    ///< a weapon brought down forward
    parry,          ///< a weapon held across above the head
    duck,           ///< knees bent, weapon low
    lean_back,      ///< body drawn back
    recoil,         ///< struck: arms thrown back
    kneel,          ///< fallen to the knees
    lying,          ///< fallen flat
    push,           ///< lunging, a saw or paddle pushed out level
    pull,           ///< leaning back, the saw or paddle drawn in to the body
};
inline constexpr int anim_pose_count = int(ANIM_POSE::pull) + 1;

enum class ANIM_PICTURE_KIND : uint8_t { figure, catapult };

/// The catapult's arm: at rest, pulled back half and fully with the stone
/// in its cup, and thrown forward empty.
inline constexpr uint8_t catapult_phases = 4;

struct ANIM_PICTURE {
    ANIM_PICTURE_KIND kind;
    int8_t nation;      ///< the figure's nation 0-3; -1 no nation, in the player's colour
    uint8_t row;        ///< the figure's job-table row
    uint8_t direction;  ///< 0-5
    uint8_t pose;       ///< ANIM_POSE of a figure; the catapult's phase
    bool at_work = false;  ///< a worker at his building's work: the tool of his trade in hand

    constexpr bool operator==(const ANIM_PICTURE&) const = default;
};

constexpr ANIM_PICTURE FigurePicture(int nation, uint8_t row, uint8_t direction, ANIM_POSE pose)
{
    return {ANIM_PICTURE_KIND::figure, int8_t(nation), row, direction, uint8_t(pose)};
}
/// A worker of a nation at his building's work.
constexpr ANIM_PICTURE WorkPicture(int nation, uint8_t row, uint8_t direction, ANIM_POSE pose)
{
    return {ANIM_PICTURE_KIND::figure, int8_t(nation), row, direction, uint8_t(pose), true};
}
constexpr ANIM_PICTURE CatapultPicture(uint8_t direction, uint8_t phase)
{
    return {ANIM_PICTURE_KIND::catapult, -1, 0, direction, phase};
}
/// The catapult standing idle (the list's entry 1776).
inline constexpr ANIM_PICTURE idle_catapult = CatapultPicture(2, 0);

/// The picture rendered, hot spot at the figure's lower foot or the
/// catapult's middle on the ground; player colours 128-131 where it wears
/// no nation.
ART_PICTURE RenderAnimPicture(const ANIM_PICTURE& picture);
/// The same picture drawn with nothing in the figure's hands (a shield
/// stays on its arm); where the two differ shows the tool or weapon.
ART_PICTURE RenderAnimPictureEmptyHanded(const ANIM_PICTURE& picture);
