// "ROM_ANIM.DAT" of the data set, loaded by the world's own loader with its
// checks and stepped by the world's cursor step: every program (fixed, work
// and blow) runs to its end inside its room, and the woodcutter's program
// fells a standing tree phase by phase down to its stump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/memory_stream.h"
#include "test_support/mkdata_run_test_support.h"
#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/map/map_objects.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/transport/transport_test_fixture.h"

namespace {

using namespace data_layout;

class AnimDataSetTest : public TRANSPORT_TEST {
protected:
    static void SetUpTestSuite()
    {
        out_ = std::make_unique<TEMP_FOLDER>();
        run_ = CopyDataSet(*out_);
        std::ifstream in(out_->path() / "game" / "DATA" / "ANIMDAT" / "ROM_ANIM.DAT", std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void TearDownTestSuite() { out_.reset(); }

    void SetUp() override
    {
        ASSERT_EQ(run_.exit_code, 0) << run_.output;
        TRANSPORT_TEST::SetUp();
        MakeWorld(16);
        MEMORY_STREAM stream(anim_program_file, bytes_.data(), bytes_.size());
        ASSERT_NO_THROW(program_ = dynamic_cast<ANIMPROGRAM*>(LOADOBJECT(stream)));
        ASSERT_NE(program_, nullptr);
        EXPECT_TRUE(stream.Eof()) << "the count covers every step";
    }
    void TearDown() override
    {
        if (program_ != nullptr) program_->Delete();
        TRANSPORT_TEST::TearDown();
    }

    /// Steps a cursor of the program at (x, y) until it ends, checking that
    /// it never leaves the room; the shown steps, or -1 when it never ends.
    /// A call per step of the room, each running the whole room, bounds
    /// what a program can show.
    int RunToEnd(uint16_t program, uint16_t room, int16_t x = 3, int16_t y = 3)
    {
        uint16_t cursor = world->anim_cursors->Create(program);
        const uint16_t index = cursor;
        for (int shown = 0; shown <= room * room; ++shown) {
            if (!program_->Step(cursor, x, y)) {
                EXPECT_EQ(cursor, ANIMCURSOR_POOL::none);
                return shown;
            }
            const uint16_t at = world->anim_cursors->GetRecord(index)->current_step;
            EXPECT_GT(at, program);
            EXPECT_LE(at, program + room);
        }
        return -1;
    }

    static inline std::unique_ptr<TEMP_FOLDER> out_;
    static inline COMMAND_RESULT run_;
    static inline std::vector<uint8_t> bytes_;
    ANIMPROGRAM* program_ = nullptr;
};

TEST_F(AnimDataSetTest, TheFileLoadsWithItsChecksAndEveryProgramRunsToItsEndInItsRoom)
{
    EXPECT_GT(program_->Count(), ANIM_FREE_GAPS[1].first_program + 1);
    for (const ANIM_ROOM& fixed : ANIM_FIXED_ROOMS)
        EXPECT_GT(RunToEnd(fixed.program, fixed.room), 0) << "program " << fixed.program;
    for (int nation = 1; nation < nation_count; ++nation) {
        for (int type = 0; type < 32; ++type) {
            const int16_t program = WORK_ANIMATIONS[size_t(nation)][size_t(type)];
            if (program == no_work_animation) continue;
            const uint16_t room = AnimFixedRoom(uint16_t(FIRST_NATION_WORK_ANIMATIONS[type]));
            EXPECT_GT(RunToEnd(uint16_t(program), room), 0) << "nation " << nation << ", type " << type;
        }
    }
    for (const BLOW_PROGRAMS& blow : BLOW_TABLE.entries)
        for (const uint16_t program : {blow.strike, blow.parry, blow.dodge, blow.dodge_back,
                                       uint16_t(blow.hit + blow.hit_offset), blow.stance})
            EXPECT_GT(RunToEnd(program, AnimProgramRoom(program)), 0) << "program " << program;
}

TEST_F(AnimDataSetTest, TheWoodcuttersProgramFellsATreeThroughItsPhasesToTheStump)
{
    PlantTree(5, 5, 0, true);
    uint16_t cursor = world->anim_cursors->Create(anim_program::woodcutter);
    std::vector<int> phases;  // fall phases in the order they appear
    int steps = 0;
    while (program_->Step(cursor, 5, 5) && ++steps < 100) {
        const uint16_t code = GetNodeObject(5, 5);
        if (IsTreeAt(5, 5) && (code & 0x08) != 0 && (phases.empty() || phases.back() != ((code >> 4) & 3)))
            phases.push_back((code >> 4) & 3);
        if (!IsTreeAt(5, 5) && (phases.empty() || phases.back() != 4)) phases.push_back(4);
    }
    EXPECT_EQ(cursor, ANIMCURSOR_POOL::none) << "the program ended";
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(GetNodeObject(5, 5), 0xD79F) << "the stump";
}

}  // namespace
