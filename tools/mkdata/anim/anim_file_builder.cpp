/*
 * Turns animation scripts into steps, lays each program at its own step numbers and writes the
 * whole as one stored object. Expanding a script also numbers its new pictures, so the order in
 * which scripts are expanded decides the sprite numbers. Steps and their owners are kept in two
 * vectors of equal length, indexed by step number, which is how overlaps are found. Writing does
 * not check for absent fixed programs; RequireEveryFixedProgram does that and is to be called once
 * all programs are put.
 */
#include "tools/mkdata/anim/anim_file_builder.h"

#include "engine/core/storable.h"
#include "engine/core/stream_io.h"
#include "tools/mkdata/mkdata_error.h"

namespace {

// Closes the main runs and also fills the steps that no program takes.
constexpr ANIM_STEP kEndStep = {anim_sprite_kind, 0, 0, 0, anim_op::end};
constexpr uint16_t kNoOwner = 0xFFFF;

std::string ProgramName(uint16_t program) { return "program " + std::to_string(program); }

// Must add as many steps per run as StepsOf counts, or calls would land on the wrong step.
template <typename SPRITE_OF>
void AppendRuns(std::vector<ANIM_STEP>& steps, std::span<const ANIM_RUN> runs, uint16_t routine_step, SPRITE_OF sprite_of)
{
    for (const ANIM_RUN& run : runs) {
        switch (run.kind) {
        case ANIM_RUN_KIND::sprite:
            // The picture is looked up once per run, and all repeats share its number.
            steps.insert(steps.end(), run.times,
                         ANIM_STEP{anim_sprite_kind, sprite_of(run.picture), run.dx, run.dy, anim_op::show});
            break;
        case ANIM_RUN_KIND::figure:
            steps.insert(steps.end(), run.times, ANIM_STEP{anim_figure_kind, run.value, run.dx, run.dy, anim_op::show});
            break;
        case ANIM_RUN_KIND::sound: steps.push_back({anim_sprite_kind, run.value, 0, 0, anim_op::sound}); break;
        case ANIM_RUN_KIND::tree_phase: steps.push_back({anim_sprite_kind, run.value, 0, 0, anim_op::tree_phase}); break;
        case ANIM_RUN_KIND::call: steps.push_back({anim_sprite_kind, routine_step, 0, 0, anim_op::call}); break;
        }
    }
}

// Lets Expand know where the routine starts before any step exists. For program 100 with a sprite
// shown 3 times and one call, this gives 4: the main steps are 101 to 104, the end step 105 and
// the routine starts at 106.
size_t StepsOf(std::span<const ANIM_RUN> runs)
{
    size_t steps = 0;
    for (const ANIM_RUN& run : runs)
        steps += run.kind == ANIM_RUN_KIND::sprite || run.kind == ANIM_RUN_KIND::figure ? run.times : 1;
    return steps;
}

}  // namespace

std::vector<ANIM_STEP> ANIM_FILE_BUILDER::Expand(uint16_t program, const ANIM_SCRIPT& script)
{
    // A call goes to the routine's first step, just after the main end step.
    const uint16_t routine_step = uint16_t(program + 1 + StepsOf(script.main) + 1);
    const auto sprite_of = [this](const ANIM_PICTURE& picture) { return SpriteOf(picture); };
    std::vector<ANIM_STEP> steps;
    AppendRuns(steps, script.main, routine_step, sprite_of);
    steps.push_back(kEndStep);
    if (!script.routine.empty()) {
        AppendRuns(steps, script.routine, routine_step, sprite_of);
        steps.push_back({anim_sprite_kind, 0, 0, 0, anim_op::ret});
    }
    return steps;
}

// Indexes below the idle catapult's entry keep their value; from there on each moves up by one, so
// no picture receives that number.
uint16_t ANIM_FILE_BUILDER::SpriteNumber(size_t index)
{
    return uint16_t(index < data_layout::idle_catapult_sprite ? index : index + 1);
}

uint16_t ANIM_FILE_BUILDER::SpriteOf(const ANIM_PICTURE& picture)
{
    for (size_t index = 0; index < pictures_.size(); ++index)
        if (pictures_[index] == picture) return SpriteNumber(index);
    // Tested before the picture is added, so a refusal leaves the list as it was.
    if (SpriteNumber(pictures_.size()) == 0xFFFF)
        throw MKDATA_ERROR("too many animation pictures", data_layout::anim_sprite_list);
    pictures_.push_back(picture);
    return SpriteNumber(pictures_.size() - 1);
}

// Answers the number of the fixed program whose room is touched, not a step. A room of 10 at
// program 200 holds steps 201 to 210: a range of 205 to 212 touches it, one from 211 on does not.
uint16_t ANIM_FILE_BUILDER::FixedProgramHolding(uint16_t program, uint32_t first, uint32_t last)
{
    for (const data_layout::ANIM_ROOM& fixed : data_layout::ANIM_FIXED_ROOMS) {
        // The program's own room is skipped here, as Put measures it separately.
        if (fixed.program == program) continue;
        if (first <= uint32_t(fixed.program) + fixed.room && last > fixed.program) return fixed.program;
    }
    return 0;
}

void ANIM_FILE_BUILDER::Put(uint16_t program, const std::vector<ANIM_STEP>& steps)
{
    // Four steps at program 10 take steps 11 to 14. The sums are 32 bits wide so that a high
    // program number cannot wrap round before the limits are tested.
    const uint32_t first = uint32_t(program) + 1;
    const uint32_t last = uint32_t(program) + uint32_t(steps.size());
    const uint16_t room = data_layout::AnimFixedRoom(program);
    const std::string name = data_layout::anim_program_file;
    if (room != 0 && steps.size() > room)
        throw MKDATA_ERROR("animation program runs into the next fixed program",
                           name + ", " + ProgramName(program) + " into " + ProgramName(uint16_t(program + room)));
    if (const uint16_t fixed = FixedProgramHolding(program, first, last); fixed != 0)
        throw MKDATA_ERROR("animation program runs into a fixed program",
                           name + ", " + ProgramName(program) + " into " + ProgramName(fixed));
    if (last > data_layout::ANIM_FREE_GAPS[1].last_step)
        throw MKDATA_ERROR("animation program runs past the largest file", name + ", " + ProgramName(program));
    // Grows both vectors so that index `last` exists; any steps skipped on the way are free and
    // end at once.
    if (owner_.size() <= last) {
        owner_.resize(last + 1, kNoOwner);
        steps_.resize(last + 1, kEndStep);
    }
    // The whole range is tested before the first step is stored, so a refused program overwrites
    // nothing of another.
    for (uint32_t step = first; step <= last; ++step)
        if (owner_[step] != kNoOwner)
            throw MKDATA_ERROR("animation program overlaps another",
                               name + ", " + ProgramName(program) + " and " + ProgramName(owner_[step]));
    for (uint32_t step = first; step <= last; ++step) {
        owner_[step] = program;
        steps_[step] = steps[step - first];
    }
}

// Looking at the first step is enough, since Put gives a program all its steps or none; the size
// test keeps the index in range.
void ANIM_FILE_BUILDER::RequireEveryFixedProgram() const
{
    for (const data_layout::ANIM_ROOM& fixed : data_layout::ANIM_FIXED_ROOMS)
        if (owner_.size() <= size_t(fixed.program) + 1 || owner_[fixed.program + 1] != fixed.program)
            throw MKDATA_ERROR("fixed animation program missing",
                               std::string(data_layout::anim_program_file) + ", " + ProgramName(fixed.program));
}

void ANIM_FILE_BUILDER::Write(engine::FILE& stream) const
{
    WriteU16(stream, class_id_animprogram);
    WriteU16(stream, Count());
    for (const ANIM_STEP& step : steps_) {
        // Six bytes per step, the parameter low byte first: 0x0102 is written as 02, 01.
        const uint8_t bytes[6] = {step.kind, uint8_t(step.parameter), uint8_t(step.parameter >> 8),
                                  uint8_t(step.dx),  uint8_t(step.dy),       step.op};
        stream.Write(bytes, sizeof bytes);
    }
}

void ANIM_FILE_BUILDER::Save() const
{
    engine::FILE file(data_layout::anim_program_file);
    file.Rewrite();
    Write(file);
    file.Close();
}
