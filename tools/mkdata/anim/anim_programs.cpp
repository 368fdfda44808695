/*
 * Builds all animation programs in one ANIM_FILE_BUILDER and writes either the program file or the
 * list of pictures those programs name. BuildAnimPrograms puts the fixed scripts first, then each
 * nation's work programs, then the blow programs, and checks last that no fixed program is
 * lacking. MakeAnimSpriteSet renders the builder's pictures at the numbers the sprite steps use.
 * Both writers run the same build afresh, so they do not depend on each other's output, but files
 * from different script tables would not match.
 */
#include "tools/mkdata/anim/anim_programs.h"

#include <algorithm>
#include <vector>

#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/mkdata_error.h"
#include "world/economy/building_types.h"

namespace {

using enum ANIM_POSE;
using data_layout::BLOW_PROGRAMS;

// Returns the first row of the type, or null when it has none; BuildAnimPrograms turns the null
// into an error.
const WORK_SCRIPT* WorkScriptOf(int type)
{
    for (const WORK_SCRIPT& script : WORK_SCRIPTS)
        if (script.type == type) return &script;
    return nullptr;
}

/// The poses of one round of a motion, two steps each: the tool goes up
/// and comes down, the shovel goes in and comes up full, the saw or paddle
/// is pushed out and drawn back with the body.
std::vector<ANIM_POSE> MotionPoses(WORK_MOTION motion)
{
    // Chop names the struck pose twice, so the tool rests at the ground for half of the round.
    // Stir passes through aim both ways, so the tool does not jump from drawn in to pushed out.
    switch (motion) {
    case WORK_MOTION::chop: return {tool_raised, tool_swung, tool_struck, tool_struck};
    case WORK_MOTION::dig: return {dig_push, dig_push, dig_lift, dig_lift};
    case WORK_MOTION::stir: return {push, aim, pull, aim};
    }
    // Reached only by a value outside the three motions; its round would hold the sound and no
    // picture.
    return {};
}

/// The work program of a type in a nation: the nation's worker at the
/// entrance of the nation's building, the tool of his trade in his hands.
void PutWorkProgram(ANIM_FILE_BUILDER& file, int nation, const WORK_SCRIPT& work, uint16_t program)
{
    // The entrance offsets must fit a signed byte, -128 to 127, because a step keeps its offset
    // that way.
    const data_layout::BUILDING_LAYOUT_ROW& layout = data_layout::BUILDING_LAYOUT[nation][work.type];
    const uint8_t job = BUILDING_TYPES[work.type].job;
    std::vector<ANIM_RUN> routine;
    for (const ANIM_POSE pose : MotionPoses(work.motion))
        routine.push_back(Show(WorkPicture(nation, job, work.direction, pose), 2, int8_t(layout.entrance_x),
                               int8_t(layout.entrance_y)));
    // Placed after the poses, the sound is heard once at the end of every round.
    routine.push_back(Sound(work.sound));
    // One call for each round: 6 cycles show 6 * 8 = 48 steps, yet the file holds only 6 calls,
    // the end, 8 poses, the sound and the return, 17 steps.
    const std::vector<ANIM_RUN> main(work.cycles, CallRoutine());
    file.Put(program, ANIM_SCRIPT{main, routine});
}

/// A duel's soldiers stand on either half of the node, side 0 on the west
/// facing east, side 1 on the east facing west.
struct DUELLIST {
    int nation;
    uint8_t row;
    uint8_t direction;
    int8_t x;
    int8_t back;  ///< one pixel away from the opponent

    // A positive away moves either soldier outward: with away 4, side 0 goes from -12 to -16 and
    // side 1 from 12 to 16.
    ANIM_RUN At(ANIM_POSE pose, uint8_t times, int away = 0) const
    {
        return Show(FigurePicture(nation, row, direction, pose), times, int8_t(x + away * back), 0);
    }
};

constexpr uint8_t kSoldierRow = 22;

void PutBlowPrograms(ANIM_FILE_BUILDER& file, int nation, int rank, int side, const BLOW_PROGRAMS& programs)
{
    const DUELLIST d = side == 0 ? DUELLIST{nation, uint8_t(kSoldierRow + rank), 0, -12, -1}
                                 : DUELLIST{nation, uint8_t(kSoldierRow + rank), 3, 12, 1};
    using enum SOUND_EFFECT_ROLE;
    const std::vector<ANIM_RUN> stance_runs = {d.At(guard, 6), d.At(stand, 2), d.At(guard, 6)};
    // The blow sounds after 10 shown steps, in the middle of the struck pose; in the parry it
    // sounds after 6.
    const std::vector<ANIM_RUN> strike_runs = {d.At(guard, 3),       d.At(blow_raised, 4), d.At(blow_struck, 3),
                                          Sound(blow),          d.At(blow_struck, 2), d.At(guard, 4)};
    const std::vector<ANIM_RUN> parry_runs = {d.At(guard, 2), d.At(parry, 4), Sound(blow), d.At(guard, 3)};
    const std::vector<ANIM_RUN> dodge_runs = {d.At(duck, 5), d.At(guard, 5)};
    // The soldier steps back and returns by away 2, 4, 2, 0, so he ends where the next program
    // expects him.
    const std::vector<ANIM_RUN> dodge_back_runs = {d.At(lean_back, 4, 2), d.At(lean_back, 4, 4), d.At(guard, 4, 2),
                                              d.At(guard, 4)};
    const std::vector<ANIM_RUN> hit_runs = {d.At(recoil, 4), Sound(thud), d.At(recoil, 3, 2), d.At(guard, 5)};
    file.Put(programs.stance, ANIM_SCRIPT{stance_runs, {}});
    file.Put(programs.strike, ANIM_SCRIPT{strike_runs, {}});
    file.Put(programs.parry, ANIM_SCRIPT{parry_runs, {}});
    file.Put(programs.dodge, ANIM_SCRIPT{dodge_runs, {}});
    file.Put(programs.dodge_back, ANIM_SCRIPT{dodge_back_runs, {}});
    file.Put(programs.hit, ANIM_SCRIPT{hit_runs, {}});
}

}  // namespace

ANIM_FILE_BUILDER BuildAnimPrograms()
{
    ANIM_FILE_BUILDER file;
    for (const ANIM_FIXED_SCRIPT& fixed : ANIM_FIXED_SCRIPTS)
        file.Put(fixed.program, fixed.script);
    for (int nation = 0; nation < data_layout::nation_count; ++nation) {
        // Types of one nation may share a program number. The first such type decides what it
        // shows, and later ones need no script.
        std::vector<int16_t> put;
        for (int type = 0; type < building_type::count; ++type) {
            const int16_t program = data_layout::WORK_ANIMATIONS[size_t(nation)][size_t(type)];
            if (program == data_layout::no_work_animation || std::find(put.begin(), put.end(), program) != put.end())
                continue;
            const WORK_SCRIPT* work = WorkScriptOf(type);
            if (work == nullptr)
                throw MKDATA_ERROR("no work program for building type",
                                   std::string(data_layout::anim_program_file) + ", " + std::to_string(type));
            PutWorkProgram(file, nation, *work, uint16_t(program));
            put.push_back(program);
        }
    }
    for (int nation = 0; nation < data_layout::blow_nations; ++nation)
        for (int rank = 0; rank < data_layout::blow_ranks; ++rank)
            for (int side = 0; side < data_layout::blow_sides; ++side)
                PutBlowPrograms(file, nation, rank, side, data_layout::BlowPrograms(nation, rank, side));
    // Must follow all the loops, since the fixed rooms also include programs of the first nation's
    // work and duels.
    file.RequireEveryFixedProgram();
    return file;
}

SPRITE_SET MakeAnimSpriteSet(const ANIM_FILE_BUILDER& file)
{
    const std::vector<ANIM_PICTURE>& pictures = file.Pictures();
    // Room for the idle catapult and for the last picture, whichever number is higher. The check
    // for an empty list keeps size() - 1 from wrapping round.
    const uint32_t count = std::max<uint32_t>(data_layout::idle_catapult_sprite + 1u,
                                              pictures.empty() ? 0u : ANIM_FILE_BUILDER::SpriteNumber(pictures.size() - 1) + 1u);
    SPRITE_SET set(count);
    for (size_t index = 0; index < pictures.size(); ++index)
        set.AddPicture(ANIM_FILE_BUILDER::SpriteNumber(index), RenderAnimPicture(pictures[index]), true);
    set.AddPicture(data_layout::idle_catapult_sprite, RenderAnimPicture(idle_catapult), true);
    return set;
}

void MakeAnimPrograms()
{
    // Built before any folder is made, so a script that does not fit throws with the disk
    // untouched.
    const ANIM_FILE_BUILDER file = BuildAnimPrograms();
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\ANIMDAT");
    file.Save();
}

void MakeAnimSprites()
{
    const SPRITE_SET set = MakeAnimSpriteSet(BuildAnimPrograms());
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\CBOB");
    set.Save(data_layout::anim_sprite_list);
}
