// "ROM_ANIM.DAT" as the tool writes it: every program runs from its number
// to an end step inside its own room, calls go one level deep into the
// same room, the woodcutter fells his tree phase by phase, and the builder
// refuses a program that would run into the next fixed program or onto
// another's steps.
#include "tools/mkdata/anim/anim_programs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/memory_stream.h"
#include "engine/core/stream_io.h"
#include "tools/mkdata/mkdata_error.h"

namespace {

using namespace data_layout;

/// What running one program from its number shows and does, read from the
/// written steps the way the world steps a cursor.
struct RUN_TRACE {
    bool ended = false;
    int shown = 0;
    uint32_t lowest = 0xFFFFFFFF, highest = 0;  ///< steps executed
    std::vector<uint16_t> tree_phases;
    std::vector<uint16_t> sounds;
    std::string fault;
};

RUN_TRACE RunProgram(const std::vector<ANIM_STEP>& steps, uint16_t program)
{
    RUN_TRACE trace;
    uint32_t current = program;
    uint32_t return_step = 0;
    bool in_call = false;
    for (int executed = 0; executed < 5000; ++executed) {
        ++current;
        if (current >= steps.size()) {
            trace.fault = "ran past the count";
            return trace;
        }
        trace.lowest = std::min(trace.lowest, current);
        trace.highest = std::max(trace.highest, current);
        const ANIM_STEP& step = steps[current];
        switch (step.op) {
        case anim_op::call:
            if (in_call) {
                trace.fault = "a call inside a call";
                return trace;
            }
            in_call = true;
            return_step = current;
            current = step.parameter - 1u;
            break;
        case anim_op::end: trace.ended = true; return trace;
        case anim_op::ret:
            if (!in_call) {
                trace.fault = "a return without a call";
                return trace;
            }
            in_call = false;
            current = return_step;
            break;
        case anim_op::tree_phase: trace.tree_phases.push_back(step.parameter); break;
        case anim_op::sound: trace.sounds.push_back(step.parameter); break;
        default:
            ++trace.shown;
            if (step.kind != anim_sprite_kind && (step.parameter & 0xFF) >= job_look_rows) trace.fault = "a job beyond the table";
            if (step.kind != anim_sprite_kind && (step.parameter >> 8) >= directions) trace.fault = "a direction beyond 5";
            break;
        }
    }
    trace.fault = "no end";
    return trace;
}

/// The file's steps as written, read back from its bytes.
std::vector<ANIM_STEP> WrittenSteps(const ANIM_FILE_BUILDER& file, uint16_t& count)
{
    MEMORY_STREAM out("anim", nullptr, 0);
    file.Write(out);
    const std::vector<uint8_t>& bytes = out.Written();
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 21111);
    count = uint16_t(bytes[2] | bytes[3] << 8);
    EXPECT_EQ(bytes.size(), 4u + 6u * count);
    std::vector<ANIM_STEP> steps(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* b = &bytes[4 + 6 * i];
        steps[i] = {b[0], uint16_t(b[1] | b[2] << 8), int8_t(b[3]), int8_t(b[4]), b[5]};
    }
    return steps;
}

void ExpectRunsInsideItsRoom(const std::vector<ANIM_STEP>& steps, uint16_t program, uint16_t room)
{
    SCOPED_TRACE("program " + std::to_string(program));
    const RUN_TRACE trace = RunProgram(steps, program);
    EXPECT_EQ(trace.fault, "");
    EXPECT_TRUE(trace.ended);
    EXPECT_GT(trace.shown, 0);
    EXPECT_EQ(trace.lowest, program + 1u);
    EXPECT_LE(trace.highest, uint32_t(program) + room);
    for (uint16_t effect : trace.sounds) {
        EXPECT_GE(effect, 1);
        EXPECT_LE(effect, sound_effect_roles_count);
    }
}

TEST(AnimProgramsTest, EveryFixedAndEveryWorkProgramEndsInsideItsRoom)
{
    uint16_t count = 0;
    const std::vector<ANIM_STEP> steps = WrittenSteps(BuildAnimPrograms(), count);
    for (const ANIM_ROOM& fixed : ANIM_FIXED_ROOMS)
        ExpectRunsInsideItsRoom(steps, fixed.program, fixed.room);
    uint16_t last_program_end = 0;
    for (int nation = 1; nation < nation_count; ++nation) {
        for (int type = 0; type < 32; ++type) {
            const int16_t program = WORK_ANIMATIONS[size_t(nation)][size_t(type)];
            if (program == no_work_animation) continue;
            const uint16_t room = AnimFixedRoom(uint16_t(FIRST_NATION_WORK_ANIMATIONS[type]));
            ExpectRunsInsideItsRoom(steps, uint16_t(program), room);
            last_program_end = std::max(last_program_end, uint16_t(program + room));
        }
    }
    EXPECT_GT(count, ANIM_FREE_GAPS[1].first_program + 1) << "past the last fixed program";
    // The count ends with the last step a program takes: its end or return.
    const uint8_t last_op = steps[count - 1u].op;
    EXPECT_TRUE(last_op == anim_op::end || last_op == anim_op::ret);
    EXPECT_LE(count, last_program_end + 1u);
}

TEST(AnimProgramsTest, TheWoodcutterFellsHisTreeThroughEveryPhaseToTheStump)
{
    uint16_t count = 0;
    const std::vector<ANIM_STEP> steps = WrittenSteps(BuildAnimPrograms(), count);
    const RUN_TRACE trace = RunProgram(steps, anim_program::woodcutter);
    EXPECT_TRUE(trace.ended);
    EXPECT_EQ(trace.tree_phases, (std::vector<uint16_t>{1, 2, 3, 4, 5}));
    for (uint16_t builder : {anim_program::builder_front, anim_program::builder_left, anim_program::builder_right}) {
        const RUN_TRACE built = RunProgram(steps, builder);
        EXPECT_GE(built.shown, 12) << builder;
        EXPECT_EQ(steps[builder + 1u].parameter & 0xFF, 19) << "the builder's job";
    }
}

TEST(AnimProgramsTest, AProgramThatRunsIntoTheNextFixedProgramIsRefusedByName)
{
    struct CASE {
        uint16_t program;
        size_t steps;
        const char* named;  ///< in the error; null: accepted
    };
    const CASE cases[] = {
        {anim_program::woodcutter, 58, nullptr},    // exactly its room
        {anim_program::woodcutter, 59, "program 89 into program 147"},
        {3750, 5370 - 3750, nullptr},               // the whole first free gap
        {3750, 5370 - 3750 + 1, "program 3750 into program 5370"},
        {5599, 20, nullptr},                        // just after the last fixed room
        {5598, 20, "program 5598 into program 5566"},
        {100, 3, "program 100 into program 89"},    // inside a fixed room
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.program) + " + " + std::to_string(c.steps));
        ANIM_FILE_BUILDER file;
        const std::vector<ANIM_STEP> steps(c.steps, ANIM_STEP{0, 0, 0, 0, anim_op::show});
        if (c.named == nullptr) {
            EXPECT_NO_THROW(file.Put(c.program, steps));
            EXPECT_EQ(file.Count(), c.program + c.steps + 1);
            continue;
        }
        try {
            file.Put(c.program, steps);
            ADD_FAILURE() << "accepted";
        } catch (const MKDATA_ERROR& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
            EXPECT_EQ(file.Count(), 0) << "nothing taken";
        }
    }
}

TEST(AnimProgramsTest, ProgramsOverlappingInTheFreeStepsAndAMissingFixedProgramAreRefused)
{
    ANIM_FILE_BUILDER file;
    const std::vector<ANIM_STEP> ten(10, ANIM_STEP{0, 0, 0, 0, anim_op::show});
    file.Put(6000, ten);
    EXPECT_EQ(file.Count(), 6011);
    EXPECT_THROW(file.Put(6009, ten), MKDATA_ERROR);
    EXPECT_NO_THROW(file.Put(6010, ten)) << "starts on the step after the last one taken";
    try {
        file.RequireEveryFixedProgram();
        ADD_FAILURE() << "accepted";
    } catch (const MKDATA_ERROR& error) {
        EXPECT_NE(std::string(error.what()).find("program 0"), std::string::npos) << error.what();
    }
}

TEST(AnimProgramsTest, ACallGoesToTheRoutineAfterTheEndStepAndComesBack)
{
    const ANIM_RUN main[] = {Figure(3, 1, 2), CallRoutine(), Figure(3, 2, 1)};
    const ANIM_RUN routine[] = {Sound(SOUND_EFFECT_ROLE::shovel)};
    const std::vector<ANIM_STEP> steps = ANIM_FILE_BUILDER::Expand(700, {main, routine});
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[2].op, anim_op::call);
    EXPECT_EQ(steps[2].parameter, 706) << "the routine's first step";
    EXPECT_EQ(steps[4].op, anim_op::end);
    EXPECT_EQ(steps[5].op, anim_op::sound);
    EXPECT_EQ(steps[6].op, anim_op::ret);
    EXPECT_EQ(steps[3].parameter, 3 | 2 << 8) << "job 3, direction 2";
}

}  // namespace
