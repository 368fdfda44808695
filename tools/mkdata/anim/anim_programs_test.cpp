// "ROM_ANIM.DAT" as the tool writes it: every program the world starts
// runs from its number to an end step inside its own room, calls go one
// level deep into the same room, sprite steps name the pictures from 0 up,
// shared programs wear no nation and each nation's show its own, the
// woodcutter fells his tree phase by phase, and the builder refuses a
// program that would run into the next fixed program or onto another's
// steps.
#include "tools/mkdata/anim/anim_programs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/memory_stream.h"
#include "engine/core/stream_io.h"
#include "tools/mkdata/mkdata_error.h"
#include "world/economy/building_types.h"

namespace {

using namespace data_layout;

/// What running one program from its number shows and does, read from the
/// written steps the way the world steps a cursor.
struct RUN_TRACE {
    // Stays false when a fault stops the run early, so a test can tell a proper end from a broken
    // one.
    bool ended = false;
    int shown = 0;
    // Lowest starts at the largest value and highest at 0, so the first executed step sets both.
    // Steps reached through a call count too, which lets the room check cover the routine.
    uint32_t lowest = 0xFFFFFFFF, highest = 0;  ///< steps executed
    std::vector<uint16_t> tree_phases;
    std::vector<uint16_t> sounds;
    std::vector<ANIM_STEP> shown_steps;
    // Empty while no rule is broken. A fault in a shown step does not stop the run, so a later
    // fault can replace the text of an earlier one.
    std::string fault;
};

// Runs one program with a cursor that is moved on before each step is read. A program's number is
// therefore the place before its first step: program 700 begins at step 701. Jumps follow the same
// rule and set the cursor one short of their target.
RUN_TRACE RunProgram(const std::vector<ANIM_STEP>& steps, uint16_t program, uint16_t room)
{
    RUN_TRACE trace;
    uint32_t current = program;
    uint32_t return_step = 0;
    bool in_call = false;
    int unshown = 0;  // steps executed since the last shown one
    // The limit ends a program that loops for ever while showing pictures; it then leaves by the
    // "no end" fault below.
    for (int executed = 0; executed < 5000; ++executed) {
        ++current;
        // Checked before the step is read, so a program without an end cannot read past the
        // vector.
        if (current >= steps.size()) {
            trace.fault = "ran past the count";
            return trace;
        }
        // Counts steps since the last shown one, and a shown step sets it back to 0. More silent
        // steps in a row than the room holds are taken for a loop that would show nothing.
        if (++unshown > room) {
            trace.fault = "a loop without a shown step";
            return trace;
        }
        trace.lowest = std::min(trace.lowest, current);
        trace.highest = std::max(trace.highest, current);
        const ANIM_STEP& step = steps[current];
        switch (step.op) {
        case anim_op::call:
            // There is only one return_step, so a second call would overwrite the way back to
            // main.
            if (in_call) {
                trace.fault = "a call inside a call";
                return trace;
            }
            if (step.parameter >= steps.size()) {
                trace.fault = "a call beyond the count";
                return trace;
            }
            in_call = true;
            return_step = current;
            // One less than the target, because the loop adds one before reading: a call to 706
            // sets 705. The return below needs no such correction, as it goes back to the call
            // step itself and the loop moves on to the step after it.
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
        case anim_op::tree_phase: trace.tree_phases.push_back(uint16_t(step.parameter)); break;
        case anim_op::sound: trace.sounds.push_back(uint16_t(step.parameter)); break;
        // An operation not named above counts as a shown step.
        default:
            ++trace.shown;
            unshown = 0;
            trace.shown_steps.push_back(step);
            // A step that is not a sprite packs two values into its parameter, the job in the low
            // byte and the direction in the high byte: 3 | 2 << 8 is 515, job 3 facing direction
            // 2.
            if (step.kind != anim_sprite_kind && (step.parameter & 0xFF) >= job_look_rows) trace.fault = "a job beyond the table";
            if (step.kind != anim_sprite_kind && (step.parameter >> 8) >= directions) trace.fault = "a direction beyond 5";
            // The idle catapult's entry is filled apart from the programs' pictures, so a step
            // naming it would mean that the numbering had failed to pass over it.
            if (step.kind == anim_sprite_kind && step.parameter == idle_catapult_sprite) trace.fault = "the idle catapult";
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
    // The file opens with two 16-bit numbers, low byte first: the fixed 21111, stored as 0x77
    // 0x52, and the count of steps. Six bytes for each step follow, and nothing after them.
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 21111);
    count = uint16_t(bytes[2] | bytes[3] << 8);
    EXPECT_EQ(bytes.size(), 4u + 6u * count);
    std::vector<ANIM_STEP> steps(count);
    for (size_t i = 0; i < count; ++i) {
        // Step i begins at byte 4 + 6 * i, so step 2 takes bytes 16 to 21. The two offsets are
        // cast to signed bytes, or -14 would be read as 242.
        const uint8_t* b = &bytes[4 + 6 * i];
        steps[i] = {b[0], uint16_t(b[1] | b[2] << 8), int8_t(b[3]), int8_t(b[4]), b[5]};
    }
    return steps;
}

/// Every program the world starts by number, once: the fixed ones, every
/// nation's work programs and every blow program (each target's hit plus
/// every striker's offset).
std::vector<uint16_t> ProgramsTheWorldStarts()
{
    // A set, because the sources overlap: the first nation's work and some blow programs are among
    // the fixed rooms as well.
    std::set<uint16_t> programs;
    for (const ANIM_ROOM& fixed : ANIM_FIXED_ROOMS) programs.insert(fixed.program);
    for (const auto& nation : WORK_ANIMATIONS)
        for (const int16_t program : nation)
            if (program != no_work_animation) programs.insert(uint16_t(program));
    for (const BLOW_PROGRAMS& target : BLOW_TABLE.entries) {
        for (const uint16_t program : {target.strike, target.parry, target.dodge, target.dodge_back, target.stance})
            programs.insert(program);
        // The world finds a hit program by adding the striker's offset to the target's number, so
        // each pairing is tried. Different pairings may give the same number, which the set keeps
        // once.
        for (const BLOW_PROGRAMS& striker : BLOW_TABLE.entries) programs.insert(uint16_t(target.hit + striker.hit_offset));
    }
    return {programs.begin(), programs.end()};
}

// The tests of this suite share one built file and its written steps, so they must only read them.
class AnimProgramsFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        file_ = std::make_unique<ANIM_FILE_BUILDER>(BuildAnimPrograms());
        // The steps come from the written bytes, while the pictures are looked up in the builder,
        // which therefore has to stay alive until the suite is done.
        steps_ = WrittenSteps(*file_, count_);
    }
    static void TearDownTestSuite() { file_.reset(); }

    /// The picture a shown sprite step names.
    static const ANIM_PICTURE& PictureOf(const ANIM_STEP& step)
    {
        // Searches for the index whose number matches instead of using the parameter as an index,
        // since the two differ by one beyond the idle catapult: index 1776 has number 1777.
        const std::vector<ANIM_PICTURE>& pictures = file_->Pictures();
        for (size_t index = 0; index < pictures.size(); ++index)
            if (ANIM_FILE_BUILDER::SpriteNumber(index) == step.parameter) return pictures[index];
        ADD_FAILURE() << "sprite " << step.parameter << " has no picture";
        // Gives a failing lookup something valid to return, so the test can go on and report. It
        // is static because the function returns a reference.
        static const ANIM_PICTURE none{};
        return none;
    }

    static inline std::unique_ptr<ANIM_FILE_BUILDER> file_;
    static inline std::vector<ANIM_STEP> steps_;
    static inline uint16_t count_ = 0;
};

TEST_F(AnimProgramsFile, EveryProgramTheWorldStartsRunsToItsEndInsideItsRoomByTheFilesRules)
{
    const std::vector<uint16_t> programs = ProgramsTheWorldStarts();
    // The first nation's 13 work programs are already among the fixed rooms, so only the other
    // three nations add 3 * 13. The 40 duellists add 6 programs each, and 6 of these are fixed
    // rooms too, which the subtraction takes out again.
    EXPECT_EQ(programs.size(), size_t(anim_fixed_room_count) - 6 + 3 * 13 + 40 * 6) << "no two share a number";
    uint32_t last_end = 0;
    for (const uint16_t program : programs) {
        SCOPED_TRACE("program " + std::to_string(program));
        const uint16_t room = AnimProgramRoom(program);
        // A room of 0 leaves no bounds to check against, so the test stops here.
        ASSERT_NE(room, 0);
        const RUN_TRACE trace = RunProgram(steps_, program, room);
        EXPECT_EQ(trace.fault, "");
        EXPECT_TRUE(trace.ended);
        EXPECT_GT(trace.shown, 0);
        // The first step executed must also be the lowest: a call that went to a step before the
        // program would lower it.
        EXPECT_EQ(trace.lowest, program + 1u);
        // The upper bound is inclusive, because steps start one after the number. Woodcutter is
        // program 89 with room 58 and may use steps 90 to 147; program 147 starts at step 148, so
        // the two do not touch.
        EXPECT_LE(trace.highest, uint32_t(program) + room);
        last_end = std::max(last_end, trace.highest);
        for (const uint16_t effect : trace.sounds) {
            // Sound numbers start at 1, so a 0 is as wrong as one beyond the last role.
            EXPECT_GE(effect, 1);
            EXPECT_LE(effect, sound_effect_roles_count);
        }
        if (program != anim_program::woodcutter) {
            EXPECT_TRUE(trace.tree_phases.empty());
        }
    }
    // Step 5567 is the first step of program 5566, so the file must at least reach beyond it.
    EXPECT_GT(count_, 5567);
    // The count ends with the last step a program takes: its end or return.
    EXPECT_EQ(count_, last_end + 1);
    const uint8_t last_op = steps_[count_ - 1u].op;
    EXPECT_TRUE(last_op == anim_op::end || last_op == anim_op::ret);
}

TEST_F(AnimProgramsFile, SpriteStepsNameThePicturesFromZeroUpAndNeverTheIdleCatapult)
{
    // Gathered from all steps in the file, not just from those a run passes through, so a sprite
    // step that no program reaches would be counted as well.
    std::set<uint16_t> named;
    for (const ANIM_STEP& step : steps_)
        if (step.op > anim_op::sound && step.kind == anim_sprite_kind) named.insert(uint16_t(step.parameter));
    const size_t pictures = file_->Pictures().size();
    ASSERT_GT(pictures, 0u);
    // Together with the lowest and highest number below, this shows that the names run through the
    // pictures without a gap, apart from the idle catapult's entry.
    EXPECT_EQ(named.size(), pictures) << "every picture is named, and only those";
    EXPECT_EQ(*named.begin(), 0);
    EXPECT_EQ(*named.rbegin(), ANIM_FILE_BUILDER::SpriteNumber(pictures - 1));
    EXPECT_EQ(named.count(idle_catapult_sprite), 0u);
    EXPECT_EQ(ANIM_FILE_BUILDER::SpriteNumber(1775), 1775);
    EXPECT_EQ(ANIM_FILE_BUILDER::SpriteNumber(1776), 1777) << "numbering passes over the idle catapult";
    // Compares each pair once. Two equal pictures would mean that the builder gave one description
    // two numbers.
    for (size_t a = 0; a < pictures; ++a)
        for (size_t b = a + 1; b < pictures; ++b) ASSERT_FALSE(file_->Pictures()[a] == file_->Pictures()[b]) << a << " " << b;
}

TEST_F(AnimProgramsFile, TheWoodcutterFellsThroughEveryPhaseAndTheBuilderHammers)
{
    const RUN_TRACE trace = RunProgram(steps_, anim_program::woodcutter, AnimProgramRoom(anim_program::woodcutter));
    EXPECT_TRUE(trace.ended);
    // Compares order and number together, so a phase left out, repeated or swapped fails.
    EXPECT_EQ(trace.tree_phases, (std::vector<uint16_t>{1, 2, 3, 4, 5}));
    for (uint16_t builder : {anim_program::builder_front, anim_program::builder_left, anim_program::builder_right}) {
        const RUN_TRACE built = RunProgram(steps_, builder, AnimProgramRoom(builder));
        // The left-side program shows exactly 12 steps, 3 + 2 + 3 + 4, so shortening it fails
        // here.
        EXPECT_GE(built.shown, 12) << builder;
        EXPECT_FALSE(built.sounds.empty()) << builder;
        std::set<uint8_t> poses;
        for (const ANIM_STEP& step : built.shown_steps) {
            // Must hold before PictureOf is asked, since the parameter of another kind of step is
            // no picture number.
            ASSERT_EQ(step.kind, anim_sprite_kind);
            EXPECT_EQ(PictureOf(step).row, 19) << "the builder's job";
            poses.insert(PictureOf(step).pose);
        }
        EXPECT_GE(poses.size(), 3u) << "the hammer goes up and comes down";
    }
}

/// Where the held tool shows in a shown step, from the figure's hot spot
/// plus the step's offset, in 1/16 px: the middle of the pixels where the
/// figure differs from itself drawn empty-handed. False when nothing is held.
bool ToolAt(const ANIM_PICTURE& picture, const ANIM_STEP& step, int& x, int& y)
{
    const ART_PICTURE with = RenderAnimPicture(picture), without = RenderAnimPictureEmptyHanded(picture);
    // Reads a pixel by its distance from the hot spot. The two pictures may differ in size and hot
    // spot, so only these distances compare like with like; a place outside a picture reads as 0,
    // empty.
    auto at = [](const ART_PICTURE& p, int px, int py) -> uint8_t {
        const int ax = px + p.hot_x, ay = py + p.hot_y;
        return ax >= 0 && ay >= 0 && ax < p.width && ay < p.height ? p.At(ax, ay) : 0;
    };
    int64_t sum_x = 0, sum_y = 0, count = 0;
    // Covers the picture with the tool only. Pixels that are empty in it are passed over, so the
    // part of the body that a tool hides when drawn counts as tool, but bare background does not.
    for (int py = -with.hot_y; py < with.height - with.hot_y; ++py)
        for (int px = -with.hot_x; px < with.width - with.hot_x; ++px)
            if (at(with, px, py) != 0 && at(with, px, py) != at(without, px, py)) {
                sum_x += px;
                sum_y += py;
                ++count;
            }
    // Also keeps the division below from dividing by zero.
    if (count == 0) return false;
    // Multiplied by 16 before dividing to keep the fraction. Four pixels with sum_x 50 give 800 /
    // 4 = 200, which is 12.5 px; a step offset of -10 takes away 160 and leaves 40, or 2.5 px.
    x = int(sum_x * 16 / count) + 16 * step.dx;
    y = int(sum_y * 16 / count) + 16 * step.dy;
    return true;
}

// A worker's tool travels far enough between the key frames of his work
// that the work reads at game scale: 6 px at least between two of them.
TEST_F(AnimProgramsFile, EveryWorkProgramMovesItsToolSixPixelsBetweenKeyFrames)
{
    // The fixed programs whose tool must be seen to move; the nations' work programs are added
    // from the table below.
    std::set<uint16_t> programs = {anim_program::woodcutter,   anim_program::stonecutter, anim_program::forester,
                                   anim_program::harvester,    anim_program::leveller,    anim_program::shore_worker,
                                   anim_program::geologist,    anim_program::builder_front, anim_program::builder_left,
                                   anim_program::builder_right};
    for (const auto& nation : WORK_ANIMATIONS)
        for (const int16_t program : nation)
            if (program != no_work_animation) programs.insert(uint16_t(program));
    for (const uint16_t program : programs) {
        const RUN_TRACE trace = RunProgram(steps_, program, AnimProgramRoom(program));
        std::vector<std::pair<int, int>> tools;
        for (const ANIM_STEP& step : trace.shown_steps) {
            int x = 0, y = 0;
            // Steps with empty hands give no point, so reaching or resting poses without a tool do
            // not stretch the distance.
            if (step.kind == anim_sprite_kind && ToolAt(PictureOf(step), step, x, y)) tools.push_back({x, y});
        }
        // Kept as a squared distance in 1/16 px, so the limit of 6 px is 96 * 96 = 9216 and a root
        // is needed only for the message. With fewer than two points it stays 0 and the program
        // fails.
        int farthest = 0;
        for (const auto& [ax, ay] : tools)
            for (const auto& [bx, by] : tools)
                farthest = std::max(farthest, (ax - bx) * (ax - bx) + (ay - by) * (ay - by));
        EXPECT_GE(farthest, 6 * 16 * 6 * 16) << "program " << program << " (row " << int(trace.shown_steps.empty() ? 0 : PictureOf(trace.shown_steps[0]).row) << "): the tool moves "
                                            << std::sqrt(double(farthest)) / 16 << " px";
    }
}

TEST_F(AnimProgramsFile, SharedProgramsShowNoNationAndEachNationsProgramsShowItsOwn)
{
    // The programs every nation plays.
    for (const ANIM_ROOM& fixed : ANIM_FIXED_ROOMS) {
        // Some fixed rooms hold the first nation's own work and blow programs. These rightly wear
        // a nation and are left out of the check.
        bool first_nation_own = false;
        for (const int16_t work : FIRST_NATION_WORK_ANIMATIONS) first_nation_own |= work == int16_t(fixed.program);
        const BLOW_PROGRAMS& blow = BlowPrograms(0, 0, 0);
        for (const uint16_t program : {blow.strike, blow.parry, blow.dodge, blow.dodge_back, blow.hit, blow.stance})
            first_nation_own |= program == fixed.program;
        if (first_nation_own) continue;
        // A figure step would wear the player's nation.
        for (const ANIM_STEP& step : RunProgram(steps_, fixed.program, fixed.room).shown_steps) {
            // Stops at a step of another kind, whose parameter PictureOf could not look up.
            ASSERT_EQ(step.kind, anim_sprite_kind) << "program " << fixed.program;
            EXPECT_EQ(PictureOf(step).nation, -1) << "program " << fixed.program;
        }
    }
    for (int nation = 0; nation < nation_count; ++nation) {
        for (int type = 0; type < building_type::count; ++type) {
            const int16_t program = WORK_ANIMATIONS[size_t(nation)][size_t(type)];
            if (program == no_work_animation) continue;
            const RUN_TRACE trace = RunProgram(steps_, uint16_t(program), AnimProgramRoom(uint16_t(program)));
            for (const ANIM_STEP& step : trace.shown_steps) {
                EXPECT_EQ(PictureOf(step).nation, nation) << type;
                // The offset ties the program to its building: a script put under the wrong type
                // or nation would place the worker at another entrance.
                EXPECT_EQ(step.dx, BUILDING_LAYOUT[nation][type].entrance_x) << type;
            }
        }
        // The duel: side 0 on the west facing east, side 1 on the east
        // facing west, each in its nation's soldier of its rank.
        for (int rank = 0; rank < blow_ranks; ++rank)
            for (int side = 0; side < blow_sides; ++side) {
                SCOPED_TRACE(std::to_string(nation) + "/" + std::to_string(rank) + "/" + std::to_string(side));
                const BLOW_PROGRAMS& blow = BlowPrograms(nation, rank, side);
                for (const uint16_t program : {blow.strike, blow.parry, blow.dodge, blow.dodge_back, blow.hit, blow.stance})
                    for (const ANIM_STEP& step : RunProgram(steps_, program, AnimProgramRoom(program)).shown_steps) {
                        const ANIM_PICTURE& picture = PictureOf(step);
                        EXPECT_EQ(picture.nation, nation);
                        EXPECT_EQ(picture.row, 22 + rank);
                        EXPECT_EQ(picture.direction, side == 0 ? 0 : 3);
                        // Compares two truths: side 0 must stay left of the middle and side 1 must
                        // not. Even stepping back keeps to this, as side 0 moves between -12 and
                        // -16 and side 1 between 12 and 16.
                        EXPECT_EQ(step.dx < 0, side == 0) << int(step.dx);
                    }
            }
    }
}

TEST(AnimProgramsTest, AProgramThatRunsIntoTheNextFixedProgramIsRefusedByName)
{
    struct CASE {
        uint16_t program;
        size_t steps;
        const char* named;  ///< in the error; null: accepted
    };
    // Each limit is tried exactly and one step beyond. Program 89 has 147 - 89 = 58 steps up to
    // the next fixed program, and the gap from 3750 has 5370 - 3750 = 1620. The last cases start
    // beside or inside a fixed room, where the error must name the room's owner.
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
        // A new builder for each case, so that steps accepted earlier cannot cause a later
        // refusal.
        ANIM_FILE_BUILDER file;
        const std::vector<ANIM_STEP> steps(c.steps, ANIM_STEP{0, 0, 0, 0, anim_op::show});
        if (c.named == nullptr) {
            EXPECT_NO_THROW(file.Put(c.program, steps));
            // Steps are counted from 0 and a program starts one after its number: 89 + 58 makes
            // 147 the last step, and the count 148.
            EXPECT_EQ(file.Count(), c.program + c.steps + 1);
            continue;
        }
        // Caught by hand because the message is checked too: it has to name both programs.
        try {
            file.Put(c.program, steps);
            ADD_FAILURE() << "accepted";
        } catch (const MKDATA_ERROR& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
            // A refused program must leave the builder as it was, not half filled.
            EXPECT_EQ(file.Count(), 0) << "nothing taken";
        }
    }
}

TEST(AnimProgramsTest, ProgramsOverlappingInTheFreeStepsAndAMissingFixedProgramAreRefused)
{
    ANIM_FILE_BUILDER file;
    const std::vector<ANIM_STEP> ten(10, ANIM_STEP{0, 0, 0, 0, anim_op::show});
    // Ten steps after number 6000 take 6001 to 6010, so the count is 6011.
    file.Put(6000, ten);
    EXPECT_EQ(file.Count(), 6011);
    // Number 6009 would start at step 6010, the last one taken. Number 6010 starts at 6011 and is
    // accepted, which also shows that the refusal before it changed nothing.
    EXPECT_THROW(file.Put(6009, ten), MKDATA_ERROR);
    EXPECT_NO_THROW(file.Put(6010, ten)) << "starts on the step after the last one taken";
    try {
        // Only programs in the free steps have been put, so the check must fail, naming program 0
        // as lacking.
        file.RequireEveryFixedProgram();
        ADD_FAILURE() << "accepted";
    } catch (const MKDATA_ERROR& error) {
        EXPECT_NE(std::string(error.what()).find("program 0"), std::string::npos) << error.what();
    }
}

TEST(AnimProgramsTest, ACallGoesToTheRoutineAfterTheEndStepAndComesBack)
{
    // The first figure takes two steps, the call one and the second figure one; then come the end,
    // the sound and the return, 2 + 1 + 1 + 1 + 1 + 1 = 7.
    const ANIM_RUN main[] = {Figure(3, 1, 2), CallRoutine(), Figure(3, 2, 1)};
    const ANIM_RUN routine[] = {Sound(SOUND_EFFECT_ROLE::shovel)};
    ANIM_FILE_BUILDER file;
    const std::vector<ANIM_STEP> steps = file.Expand(700, {main, routine});
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[2].op, anim_op::call);
    // Index 0 is step 701, so the sound at index 5 is step 706. Calls hold such file-wide step
    // numbers, so steps expanded for 700 cannot be put under another number.
    EXPECT_EQ(uint16_t(steps[2].parameter), 706) << "the routine's first step";
    EXPECT_EQ(steps[4].op, anim_op::end);
    EXPECT_EQ(steps[5].op, anim_op::sound);
    EXPECT_EQ(steps[6].op, anim_op::ret);
    EXPECT_EQ(uint16_t(steps[3].parameter), 3 | 2 << 8) << "job 3, direction 2";
}

}  // namespace
