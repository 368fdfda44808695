// Animation programs: shown steps, calls and returns, tree and sound steps,
// cursors that end, and the programs refused at load.
#include "world/economy/anim_program.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/storable_test_support.h"
#include "world/map/map_objects.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/transport/transport_test_fixture.h"

namespace {

// None of the five control operations, so ANIMPROGRAM::Step takes its default branch and stops on
// the step.
constexpr uint8_t SHOW = 9;

ANIMSTEP Show(uint16_t sprite) { return ANIMSTEP{0, sprite, 0, 0, SHOW}; }
// The parameter p is the target of a call, the number of a sound or, for a tree step, the fall
// phase plus one.
ANIMSTEP Control(uint8_t operation, uint16_t p = 0) { return ANIMSTEP{0, p, 0, 0, operation}; }

// Lives outside the fixture because the sound hook captures nothing; SetUp resets it so that no
// count carries over between tests.
int sounds_played = 0;

class AnimProgramTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        MakeWorld(16);
        sounds_played = 0;
        WORLD_UI.play_sound_effect = [](uint16_t) { ++sounds_played; };
    }

    // Makes a cursor that stands on the given step, so the first one it runs is step + 1. Create
    // leaves the return position at 0xFFFF; setting it here lets a test begin as if a call had
    // been made. The step must not be 0xFFFF, for which Create gives no cursor.
    uint16_t Cursor(uint16_t step, uint16_t return_step = 0xFFFF)
    {
        const uint16_t cursor = world->anim_cursors->Create(step);
        world->anim_cursors->GetRecord(cursor)->return_step = return_step;
        return cursor;
    }

    // Takes a cursor still in use. Tests pass a copy of the index, since the word given to Step
    // becomes 0xFFFF when the animation ends.
    uint16_t Current(uint16_t cursor) const { return world->anim_cursors->GetRecord(cursor)->current_step; }

    // Loads a stored program; null when it is refused with the file error.
    static ANIMPROGRAM* Loaded(const std::vector<ANIMSTEP>& steps)
    {
        STREAM_BYTES stored;
        stored.U16(class_id_animprogram).U16(static_cast<uint16_t>(steps.size()));
        // Writes the six bytes in the order of the packed ANIMSTEP, because Load reads the steps
        // as one block. Both offsets are stored as 0.
        for (const ANIMSTEP& step : steps)
            stored.U8(step.picture_kind).U16(step.parameter).U8(0).U8(0).U8(step.operation);
        TEST_STREAM stream(stored.bytes);
        // Only the file error counts as a refusal; an exception of another kind leaves the helper
        // and fails the test.
        try {
            return dynamic_cast<ANIMPROGRAM*>(LOADOBJECT(stream));
        } catch (const BASE_ERROR&) {
            return nullptr;
        }
    }
};

// Step 0 is an end but never runs here, because the cursor starts on it and Step moves on before
// it looks. The three calls reach steps 1, 2 and 3.
TEST_F(AnimProgramTest, ShowShowEndEndsOnTheThirdStep)
{
    const ANIMSTEP steps[] = {Control(anim_end), Show(1), Show(2), Control(anim_end)};
    const ANIMPROGRAM program(steps, 4);
    uint16_t cursor = Cursor(0);
    const uint16_t index = cursor;
    EXPECT_TRUE(program.Step(cursor, 3, 3));
    EXPECT_EQ(Current(index), 1);
    EXPECT_TRUE(program.Step(cursor, 3, 3));
    EXPECT_EQ(Current(index), 2);
    EXPECT_FALSE(program.Step(cursor, 3, 3));
    EXPECT_EQ(cursor, 0xFFFF);
    EXPECT_FALSE(world->anim_cursors->IsInUse(index));
}

// The first Step runs the call at 1, which stores 1 as the return position and puts the cursor on
// 4, then shows 5. The second meets the return at 6, goes back to 1 and moves on to 2. The third
// ends at 3.
TEST_F(AnimProgramTest, CallReturnsBehindTheCallStep)
{
    // 1: call 5; 2: shown after the return; 5, 6: the sub-sequence.
    const ANIMSTEP steps[] = {Control(anim_end), Control(anim_call, 5), Show(20), Control(anim_end),
                              Control(anim_end), Show(50), Control(anim_return)};
    const ANIMPROGRAM program(steps, 7);
    uint16_t cursor = Cursor(0);
    const uint16_t index = cursor;
    ASSERT_TRUE(program.Step(cursor, 3, 3));
    EXPECT_EQ(Current(index), 5);
    EXPECT_EQ(world->anim_cursors->GetRecord(index)->return_step, 1);
    ASSERT_TRUE(program.Step(cursor, 3, 3));
    EXPECT_EQ(Current(index), 2);
    EXPECT_FALSE(program.Step(cursor, 3, 3));
}

TEST_F(AnimProgramTest, TreeStepSetsTheFallPhaseAndSoundNeedsAShownNode)
{
    PlantTree(4, 4, 2, true);
    // The tree must count as grown beforehand, or the 0xFFFF expected later would prove nothing
    // about the tree step.
    ASSERT_NE(GetGrownTreeKind(4, 4), 0xFFFF);
    const ANIMSTEP steps[] = {Control(anim_end), Control(anim_sound, 12), Control(anim_tree_phase, 4), Show(1)};
    const ANIMPROGRAM program(steps, 4);
    uint16_t cursor = Cursor(0);
    // One call runs both control steps before it stops at the shown one; the tree step with
    // parameter 4 sets fall phase 3.
    EXPECT_TRUE(program.Step(cursor, 4, 4));
    EXPECT_EQ(GetGrownTreeKind(4, 4), 0xFFFF) << "a tree being felled is no grown tree";
    EXPECT_TRUE(IsTreeAt(4, 4)) << "step parameter 4 is the last phase before the stump";
    EXPECT_EQ(sounds_played, 0) << "no view shows the node";
}

TEST_F(AnimProgramTest, CursorOutsideItsProgramEnds)
{
    // In the first two cases the cursor moves to 6 or 41, not below the count of 6, and ends
    // there. The other three go from 4 to the return at 5 and fail on their return position: 300
    // and 0xFFFF are past the count, and step 3 is a shown one.
    struct CASE {
        const char* what;
        uint16_t current;
        uint16_t return_step;
    };
    // Steps: 0 end, 1 call 4, 2 to 4 shown, 5 return.
    const CASE cases[] = {
        {"current step at the last step", 5, 1},
        {"current step past the count", 40, 1},
        {"return position past the count", 4, 300},
        {"return position on a step that is no call", 4, 3},
        {"return of a new cursor that made no call", 4, 0xFFFF},
    };
    const ANIMSTEP steps[] = {Control(anim_end), Control(anim_call, 4), Show(1), Show(3), Show(2),
                              Control(anim_return)};
    const ANIMPROGRAM program(steps, 6);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        uint16_t cursor = Cursor(c.current, c.return_step);
        const uint16_t index = cursor;
        EXPECT_FALSE(program.Step(cursor, 3, 3));
        EXPECT_EQ(cursor, 0xFFFF);
        EXPECT_FALSE(world->anim_cursors->IsInUse(index));
    }
    // The counterpart to the failing cases: the return at 5 finds the call at step 1, so the
    // cursor goes on to 2.
    uint16_t returning = Cursor(4, 1);
    EXPECT_TRUE(program.Step(returning, 3, 3)) << "a return to a call goes on behind it";
    EXPECT_EQ(Current(returning), 2);
}

TEST_F(AnimProgramTest, ProgramsThatCouldLoopAreRefusedAtLoad)
{
    struct CASE {
        const char* what;
        std::vector<ANIMSTEP> steps;
        bool loads;
    };
    // The self-call is refused because the sub-sequence at its target begins with a call. In
    // "return reached again" the sound step is skipped in the search behind the call, which then
    // meets the return at 2; when run, the cursor would circle through 0, 1 and 2 without showing
    // anything. A shown step in that place breaks the circle, so that program loads.
    const CASE cases[] = {
        {"call and return", {Control(anim_call, 3), Show(1), Control(anim_end), Show(2), Control(anim_return)}, true},
        {"call target on the last step", {Control(anim_call, 2), Show(1), Show(2)}, true},
        {"call target at the count", {Control(anim_call, 3), Show(1), Show(2)}, false},
        {"call inside a call", {Control(anim_call, 2), Show(1), Control(anim_call, 4), Control(anim_end), Show(3),
                                Control(anim_return)},
         false},
        {"call that calls itself", {Show(1), Control(anim_call, 1), Control(anim_return)}, false},
        {"return reached again behind its call",
         {Control(anim_call, 3), Control(anim_sound, 2), Control(anim_return), Show(1), Control(anim_return)},
         false},
        {"shown step between call and return", {Control(anim_call, 3), Show(5), Control(anim_return), Show(1),
                                                Control(anim_return)},
         true},
        {"no steps", {}, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the load, so that it covers both outcomes: a refused program must already
        // be released, and a loaded one is deleted before the balance is checked.
        const HEAP_BALANCE balance;
        ANIMPROGRAM* program = Loaded(c.steps);
        EXPECT_EQ(program != nullptr, c.loads);
        if (program != nullptr) {
            EXPECT_EQ(program->Count(), c.steps.size());
            program->Delete();
        }
        EXPECT_TRUE(balance.Balanced());
    }
}

TEST_F(AnimProgramTest, SavingWritesOnlyTheClassId)
{
    const ANIMSTEP steps[] = {Show(1), Control(anim_end)};
    ANIMPROGRAM program(steps, 2);
    // The two bytes are the class id 21111, or 0x5277, low byte first; no step count follows.
    EXPECT_EQ(StoredBytes(&program, TestFileName("_saved")), (std::vector<uint8_t>{0x77, 0x52}));
}

TEST_F(AnimProgramTest, FullCursorPoolGivesNoCursor)
{
    for (uint32_t i = 0; i < ANIMCURSOR_POOL::maximum_capacity; ++i)
        ASSERT_NE(world->anim_cursors->Create(7), 0xFFFF);
    EXPECT_EQ(world->anim_cursors->Create(7), 0xFFFF);
    // Free takes the word by reference and overwrites it with 0xFFFF, so the index has to be in a
    // variable. Record 0 is then the only free one, which is why the next Create must give 0.
    uint16_t first = 0;
    world->anim_cursors->Free(first);
    EXPECT_EQ(first, 0xFFFF);
    EXPECT_EQ(world->anim_cursors->Create(7), 0);
}

}  // namespace
