// WALKER: a walker set written in the test in its load format, drawn through
// the fixed block and the frame table; streams that pair frames with lines
// they do not fit, or end early, are refused.
#include "engine/gfx/walker.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

#include "engine/gfx/sprite_test_support.h"

namespace {

using BYTES = std::vector<uint8_t>;

/// A 32-pixel coded line: 16 literal pixels from `first`, 8 skipped, 8 of
/// player colour 1.
BYTES CodedLine(uint8_t first)
{
    BYTES line = {0x50};
    for (int i = 0; i < 16; ++i) line.push_back(uint8_t(first + i));
    line.insert(line.end(), {0x08, 0x88, 1});
    return line;
}

/// The parts of a walker stream, filled with sound defaults that each test
/// may spoil.
struct WALKER_PARTS {
    BYTES main_lines;
    std::vector<BYTES> frames;  // 96 stored frames (class id included)
    std::vector<BYTES> set_lines;
    std::vector<BYTES> extra_frames;
    std::vector<std::pair<uint16_t, int16_t>> entries;

    /// A walker whose frame table holds `set_count` sets.
    explicit WALKER_PARTS(int set_count = 6)
    {
        main_lines = CodedLine(10);
        const BYTES second = CodedLine(50);
        main_lines.insert(main_lines.end(), second.begin(), second.end());
        for (int i = 0; i < 96; ++i) {
            // Frame i: 2 lines, line 0 the first coded line, line 1 the second; hot y = i % 4.
            frames.push_back(STREAM_BYTES().U16(500).U8(2).U16(0).U16(20).U8(uint8_t(i % 4)).bytes);
        }
        for (int set = 0; set < 6; ++set) set_lines.push_back(CodedLine(uint8_t(100 + set * 20)));
        // Extra frame f: f + 1 lines, all the set table's one line; hot y 0.
        for (int f = 0; f < 4; ++f) {
            STREAM_BYTES frame;
            frame.U16(500).U8(uint8_t(f + 1));
            for (int line = 0; line <= f; ++line) frame.U16(0);
            extra_frames.push_back(frame.U8(0).bytes);
        }
        for (int i = 0; i < 48 * set_count; ++i) entries.push_back({uint16_t(i % 4), int16_t(i % 3)});
    }

    BYTES Bytes() const
    {
        STREAM_BYTES stream;
        stream.U16(502).U16(501).U16(uint16_t(main_lines.size())).Raw(main_lines);
        for (const BYTES& frame : frames) stream.Raw(frame);
        for (const BYTES& lines : set_lines) stream.U16(501).U16(uint16_t(lines.size())).Raw(lines);
        stream.U16(uint16_t(extra_frames.size()));
        for (const BYTES& frame : extra_frames) stream.Raw(frame);
        stream.U16(uint16_t(entries.size()));
        for (const auto& entry : entries) stream.U16(entry.first).U16(uint16_t(entry.second));
        return stream.bytes;
    }
};

class WalkerTest : public ::testing::Test {
protected:
    void SetUp() override { UseSpriteClasses(); }

    WALKER* Load(const BYTES& bytes)
    {
        TEST_STREAM file(bytes);
        STORABLE* object = LOADOBJECT(file);
        EXPECT_TRUE(file.Eof());
        return dynamic_cast<WALKER*>(object);
    }
};

TEST_F(WalkerTest, FrameTableEntryOfSetDirectionAndStepIsDrawnWithItsSetsLines)
{
    WALKER_PARTS parts;
    // Entry 164 = set 2, direction 3, step 5: extra frame 2 (3 lines) raised by 4.
    EXPECT_EQ(WALKER::FrameTableIndex(2, 3, 5, 6), 164);
    parts.entries[164] = {2, -4};
    WALKER* walker = Load(parts.Bytes());
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->ExtraFrameCount(), 4);
    EXPECT_EQ(walker->FrameTableCount(), 288);

    CLIP surface(64, 40);
    surface.Clear(0);
    walker->Draw(2, 3, 5, surface, 30, 20, 150);
    const IMAGE out = ReadClip(surface);
    for (int y = 0; y < 40; ++y) {
        const bool drawn_row = y >= 16 && y < 19;                 // 3 lines from y 20 - 4
        EXPECT_EQ(out.At(14, y), drawn_row ? 140 : 0) << y;       // set 2's lines start at 140
        EXPECT_EQ(out.At(14 + 31, y), drawn_row ? 151 : 0) << y;  // player colour 1 + 150
        EXPECT_EQ(out.At(14 + 20, y), 0) << y;                    // the skipped part
    }
    EXPECT_EQ(out.At(13, 16), 0);
    EXPECT_EQ(out.At(46, 16), 0);

    // Selectors outside their ranges draw nothing.
    surface.Clear(0);
    walker->Draw(6, 0, 0, surface, 30, 20, 0);
    walker->Draw(0, 6, 0, surface, 30, 20, 0);
    walker->Draw(0, 0, 8, surface, 30, 20, 0);
    EXPECT_EQ(ReadClip(surface).pixels, IMAGE(64, 40, 0).pixels);
    walker->Delete();
}

TEST_F(WalkerTest, EverySetDirectionAndStepResolvesToItsOwnEntryAndLineTable)
{
    // Each entry lifts its frame by its own place in the (set, direction,
    // step) order, so a mixed-up index shows as a wrong row; the frame's
    // line count (set mod 4) and colour (line table set mod 6) show a wrong
    // set or table. 13 sets tell set mod 6 from set and from set mod 4.
    for (const int set_count : {6, 13}) {
        SCOPED_TRACE(set_count);
        WALKER_PARTS parts(set_count);
        for (int set = 0; set < set_count; ++set)
            for (int direction = 0; direction < 6; ++direction)
                for (int step = 0; step < 8; ++step)
                    parts.entries[size_t(WALKER::FrameTableIndex(set, direction, step, set_count))] = {
                        uint16_t(set % 4), int16_t(set * 48 + direction * 8 + step)};
        WALKER* walker = Load(parts.Bytes());
        ASSERT_NE(walker, nullptr);
        EXPECT_EQ(walker->SetCount(), set_count);
        CLIP surface(40, int16_t(48 * set_count + 8));
        for (int set = 0; set <= set_count; ++set) {
            for (int direction = 0; direction < 6; ++direction) {
                for (int step = 0; step < 8; ++step) {
                    surface.Clear(0);
                    walker->Draw(uint16_t(set), uint8_t(direction), uint8_t(step), surface, 20, 0, 0);
                    const IMAGE out = ReadClip(surface);
                    std::vector<int> rows;
                    for (int y = 0; y < out.h; ++y)
                        if (out.At(4, y) != 0) rows.push_back(y);
                    if (set == set_count) {  // one set past the table draws nothing
                        EXPECT_TRUE(rows.empty()) << direction << " " << step;
                        continue;
                    }
                    const int top = set * 48 + direction * 8 + step;
                    ASSERT_EQ(rows.size(), size_t(set % 4 + 1)) << set << " " << direction << " " << step;
                    EXPECT_EQ(rows.front(), top) << set << " " << direction << " " << step;
                    EXPECT_EQ(out.At(4, top), 100 + 20 * (set % 6)) << set << " " << direction << " " << step;
                }
            }
        }
        walker->Delete();
    }
}

TEST_F(WalkerTest, AnEmptyFrameTableDrawsNothing)
{
    WALKER_PARTS parts;
    parts.entries.clear();
    WALKER* walker = Load(parts.Bytes());
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->SetCount(), 0);
    CLIP surface(64, 40);
    surface.Clear(0);
    walker->Draw(0, 0, 0, surface, 30, 20, 0);
    EXPECT_EQ(ReadClip(surface).pixels, IMAGE(64, 40, 0).pixels);
    walker->Delete();
}

TEST_F(WalkerTest, FixedBlockFramesAre32PixelsWideAroundTheDrawingPosition)
{
    RECT narrow;
    narrow.Set(0, 0, 8, 8);
    ABOB::SetFrameRect(narrow);
    WALKER* walker = Load(WALKER_PARTS().Bytes());
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(ABOB::FrameRect().w, 32);
    CLIP surface(100, 20);
    surface.Clear(0);
    const ABOB& frame = walker->Frame(1, 2, 3);  // index 48 + 19 = 67: hot y 3
    EXPECT_EQ(frame.HotY(), 67 % 4);
    frame.Draw(surface, walker->MainLineData(), 50, 10, 0);
    const IMAGE out = ReadClip(surface);
    EXPECT_EQ(out.At(34, 7), 10);  // x - 16, line 0 at y - hot y
    EXPECT_EQ(out.At(34, 8), 50);  // line 1
    EXPECT_EQ(out.At(65, 7), 1);   // x + 15: player colour 1
    EXPECT_EQ(out.At(33, 7), 0);
    EXPECT_EQ(out.At(66, 7), 0);
    walker->Delete();
}

TEST_F(WalkerTest, SavingAWalkerEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WALKER walker;
    EXPECT_EXIT(
        {
            ::dup2(2, 1);
            engine::FILE file(TestFileName().c_str());
            file.Rewrite();
            walker.Save(file);
        },
        ::testing::ExitedWithCode(255), "Class WALKER not saveable!");
}

TEST_F(WalkerTest, StreamsThatPairFramesWithLinesTheyDoNotFitAreRefused)
{
    std::vector<std::pair<const char*, WALKER_PARTS>> cases;
    {
        WALKER_PARTS parts;
        parts.entries[7].first = 4;  // no extra frame 4
        cases.emplace_back("frame index past the extra frames", parts);
    }
    {
        WALKER_PARTS parts;
        parts.frames[95] = STREAM_BYTES().U16(500).U8(1).U16(40).U8(0).bytes;  // offset past the main lines
        cases.emplace_back("fixed frame line past its table", parts);
    }
    {
        WALKER_PARTS parts;
        parts.frames[0] = STREAM_BYTES().U16(500).U8(1).U16(1).U8(0).bytes;  // starts inside a line
        cases.emplace_back("fixed frame line not at a line start", parts);
    }
    {
        WALKER_PARTS parts;
        parts.set_lines[5] = {0x50, 1, 2};  // set 5's line ends early
        cases.emplace_back("set line cut short", parts);
    }
    {
        WALKER_PARTS parts;
        parts.set_lines[3] = {0x7F, 0};  // 63 pixels in a 32-pixel frame (and short)
        cases.emplace_back("set line wider than the frame", parts);
    }
    {
        WALKER_PARTS parts;
        parts.frames[10] = STREAM_BYTES().U16(501).U16(0).bytes;  // a line table where a frame belongs
        cases.emplace_back("wrong class for a frame", parts);
    }
    {
        WALKER_PARTS parts;
        parts.frames[10] = STREAM_BYTES().U16(0).bytes;
        cases.emplace_back("missing frame", parts);
    }
    {
        WALKER_PARTS parts;
        parts.extra_frames.resize(2);
        for (auto& entry : parts.entries) entry.first = 1;
        parts.entries.resize(288 + 48, {1, 0});
        parts.entries.back().first = 2;
        cases.emplace_back("entry of a seventh set past the frames", parts);
    }
    for (const size_t count : {size_t(287), size_t(289), size_t(47), size_t(1)}) {
        WALKER_PARTS parts;
        parts.entries.resize(count, {0, 0});
        cases.emplace_back("entry count no multiple of 48", parts);
    }
    {
        // Set 7 of eight is drawn with line table 1, whose line is too wide
        // for the frame; line table 7 does not exist.
        WALKER_PARTS parts(8);
        parts.set_lines[1] = {0x7F, 0};
        parts.set_lines[0] = CodedLine(7);
        parts.extra_frames[0] = STREAM_BYTES().U16(500).U8(0).U8(0).bytes;  // no lines: fits any table
        for (auto& entry : parts.entries) entry.first = 0;
        parts.entries[size_t(WALKER::FrameTableIndex(7, 5, 7, 8))].first = 1;
        cases.emplace_back("entry of a set past six checked against table set mod 6", parts);
    }
    for (auto& [what, parts] : cases) {
        SCOPED_TRACE(what);
        HEAP_BALANCE balance;
        {
            TEST_STREAM file(parts.Bytes());
            EXPECT_THROW(LOADOBJECT(file), BASE_ERROR);
        }
        EXPECT_TRUE(balance.Balanced());
    }
}

TEST_F(WalkerTest, ShortStreamsAreRefusedAndLeaveALoadedWalkerAsItWas)
{
    WALKER_PARTS parts;
    const BYTES good = parts.Bytes();
    WALKER* walker = Load(good);
    ASSERT_NE(walker, nullptr);
    CLIP before(64, 40);
    before.Clear(0);
    walker->Draw(1, 4, 6, before, 30, 20, 9);

    // Every cut through the header and the first frames, then a sample
    // through the frames, the tables and the frame table, and the very end.
    std::vector<size_t> cuts;
    for (size_t cut = 2; cut < good.size(); cut += (cut < 60 || cut + 8 > good.size()) ? 1 : 23) cuts.push_back(cut);
    for (size_t cut : cuts) {
        SCOPED_TRACE(cut);
        TEST_STREAM file(BYTES(good.begin() + 2, good.begin() + long(cut)));
        EXPECT_THROW(walker->Load(file), BASE_ERROR);
    }
    CLIP after(64, 40);
    after.Clear(0);
    walker->Draw(1, 4, 6, after, 30, 20, 9);
    EXPECT_EQ(ReadClip(after).pixels, ReadClip(before).pixels);
    EXPECT_NE(ReadClip(after).pixels, IMAGE(64, 40, 0).pixels);
    walker->Delete();
}

}  // namespace
