// Animation programs as the data tool describes them: runs of steps (a
// picture shown a number of times, a sound, a tree phase, a call of the
// program's routine), which the file builder turns into the 6-byte steps
// of "ROM_ANIM.DAT".
#pragma once

#include <cstdint>
#include <span>

#include "tools/mkdata/anim/anim_pictures.h"
#include "world/data_layout.h"

/// One step as the file stores it.
#pragma pack(push, 1)
struct ANIM_STEP {
    uint8_t kind;        ///< 0 a sprite, otherwise a figure frame
    uint16_t parameter;  ///< sprite; job + 256 x direction; or the control value
    int8_t dx;
    int8_t dy;
    uint8_t op;
};
#pragma pack(pop)
static_assert(sizeof(ANIM_STEP) == 6);

namespace anim_op {
inline constexpr uint8_t call = 0;
inline constexpr uint8_t end = 1;
inline constexpr uint8_t ret = 2;
inline constexpr uint8_t tree_phase = 3;
inline constexpr uint8_t sound = 4;
/// Any other value shows the step.
inline constexpr uint8_t show = 5;
}  // namespace anim_op

inline constexpr uint8_t anim_sprite_kind = 0;
inline constexpr uint8_t anim_figure_kind = 1;

enum class ANIM_RUN_KIND : uint8_t { sprite, figure, sound, tree_phase, call };

/// `times` shown steps of one picture, or one control step. A sprite run
/// names its picture; the file builder numbers the pictures.
struct ANIM_RUN {
    ANIM_RUN_KIND kind;
    uint16_t value;
    int8_t dx;
    int8_t dy;
    uint8_t times;
    ANIM_PICTURE picture = {};
};

constexpr ANIM_RUN Show(const ANIM_PICTURE& picture, uint8_t times, int8_t dx = 0, int8_t dy = 0)
{
    return {ANIM_RUN_KIND::sprite, 0, dx, dy, times, picture};
}
/// A figure of job-table row `row` in a pose, wearing no nation.
constexpr ANIM_RUN Pose(uint8_t row, uint8_t direction, ANIM_POSE pose, uint8_t times, int8_t dx = 0, int8_t dy = 0)
{
    return Show(FigurePicture(-1, row, direction, pose), times, dx, dy);
}
/// A worker of no nation at work, the tool of his trade in hand.
constexpr ANIM_RUN WorkPose(uint8_t row, uint8_t direction, ANIM_POSE pose, uint8_t times, int8_t dx = 0, int8_t dy = 0)
{
    return Show(WorkPicture(-1, row, direction, pose), times, dx, dy);
}
constexpr ANIM_RUN Figure(uint8_t job, uint8_t direction, uint8_t times, int8_t dx = 0, int8_t dy = 0)
{
    return {ANIM_RUN_KIND::figure, uint16_t(job | direction << 8), dx, dy, times};
}
/// The first effect 1-70 of a role.
constexpr uint16_t EffectOf(SOUND_EFFECT_ROLE role)
{
    for (int n = 0; n < sound_effect_roles_count; ++n)
        if (SOUND_EFFECT_ROLES[n] == role) return uint16_t(n + 1);
    return 0;
}
constexpr ANIM_RUN Sound(SOUND_EFFECT_ROLE role) { return {ANIM_RUN_KIND::sound, EffectOf(role), 0, 0, 1}; }
/// Tree phase p = 1-5 sets the fall phase p - 1; 5 leaves the stump.
constexpr ANIM_RUN TreePhase(uint8_t p) { return {ANIM_RUN_KIND::tree_phase, p, 0, 0, 1}; }
/// Runs the program's routine, then goes on after the call.
constexpr ANIM_RUN CallRoutine() { return {ANIM_RUN_KIND::call, 0, 0, 0, 1}; }

/// A program: its main runs (followed by an end step) and the routine its
/// calls run (followed by a return step), which lies after the main runs.
struct ANIM_SCRIPT {
    std::span<const ANIM_RUN> main;
    std::span<const ANIM_RUN> routine;
};

/// The script of a fixed program, by number.
struct ANIM_FIXED_SCRIPT {
    uint16_t program;
    ANIM_SCRIPT script;
};
extern const std::span<const ANIM_FIXED_SCRIPT> ANIM_FIXED_SCRIPTS;

/// How a worker moves in one round of his building's work.
enum class WORK_MOTION : uint8_t {
    chop,  ///< a tool raised and brought down
    dig,   ///< pushed in and lifted
    stir,  ///< worked to and fro before the body
};

/// A building's work program: its worker, in his nation's look, stands at
/// the entrance facing `direction` and works in `cycles` rounds of the
/// motion, each round ending with the sound. Every nation has one per
/// type, placed by its own building layout.
struct WORK_SCRIPT {
    uint8_t type;
    uint8_t direction;
    SOUND_EFFECT_ROLE sound;
    uint8_t cycles;
    WORK_MOTION motion;
};
extern const std::span<const WORK_SCRIPT> WORK_SCRIPTS;
