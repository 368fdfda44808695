// ABOB frames and their line table: placement by the shared hot spot,
// shared lines, cutting against a reference drawing, and the streams.
#include "engine/gfx/abob.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/abob_linetab.h"
#include "engine/gfx/sprite_test_support.h"

namespace {

using BYTES = std::vector<uint8_t>;

/// One coded 32-pixel line: 8 literal pixels from `first`, 8 skipped, 8
/// repeated `first + 20`, 8 of player colour 2.
BYTES CodedLine(uint8_t first)
{
    // Each line takes 14 bytes: a control byte and 8 pixels, one byte for the skip, then two each
    // for the repeat and the player colour run.
    BYTES line = {0x48};
    for (int i = 0; i < 8; ++i) line.push_back(uint8_t(first + i));
    line.insert(line.end(), {0x08, 0xC8, uint8_t(first + 20), 0x88, 2});
    return line;
}

/// The same line as a picture row for the reference drawing: key 0 for the
/// skip, 130 (base 128 + 2) for the player colour.
void PictureRow(IMAGE& image, int y, uint8_t first)
{
    // Key 0 marks only the skip as long as no literal or repeated value is 0, which holds for the
    // first values 10, 40 and 70.
    for (int x = 0; x < 8; ++x) image.At(x, y) = uint8_t(first + x);
    for (int x = 8; x < 16; ++x) image.At(x, y) = 0;
    for (int x = 16; x < 24; ++x) image.At(x, y) = uint8_t(first + 20);
    for (int x = 24; x < 32; ++x) image.At(x, y) = 130;
}

/// A frame stream (without class id): line count, offsets, hot y.
BYTES FrameBytes(const std::vector<uint16_t>& offsets, uint8_t hot_y)
{
    STREAM_BYTES stream;
    // The count is a single byte, so a list of more than 255 offsets would not be described
    // correctly.
    stream.U8(uint8_t(offsets.size()));
    for (uint16_t offset : offsets) stream.U16(offset);
    return stream.U8(hot_y).bytes;
}

// Sets the shared frame width and builds a three-line table before each test. Frames hold only
// offsets, so the tests pass the table's data to every draw; offsets_ lists where each line
// starts.
class AbobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseSpriteClasses();
        RECT frame;
        frame.Set(0, 0, 32, 20);
        // This is state of the whole class, so it is set again for each test instead of relying on
        // what an earlier one left.
        ABOB::SetFrameRect(frame);
        // Three distinct lines, each stored once.
        for (uint8_t first : {10, 40, 70}) {
            // Taken before the line is appended, so it is the line's start: 0, 14 and 28 for the
            // three lines.
            offsets_.push_back(uint16_t(table_bytes_.size()));
            const BYTES line = CodedLine(first);
            table_bytes_.insert(table_bytes_.end(), line.begin(), line.end());
        }
        TEST_STREAM file(STREAM_BYTES().U16(uint16_t(table_bytes_.size())).Raw(table_bytes_).bytes, "_table");
        table_.Load(file);
    }

    ABOB LoadFrame(const std::vector<uint16_t>& offsets, uint8_t hot_y)
    {
        ABOB frame;
        TEST_STREAM file(FrameBytes(offsets, hot_y), "_frame");
        frame.Load(file);
        // ABOB cannot be copied; the frame leaves by move or is built in place, so its offset
        // array keeps a single owner.
        return frame;
    }

    BYTES table_bytes_;
    std::vector<uint16_t> offsets_;
    ABOB_LINETAB table_;
};

TEST_F(AbobTest, HotSpotIs16AcrossAndHotYDown)
{
    // With hot y 20 and a draw at (100, 50), the top left corner lands at (100 - 16, 50 - 20) =
    // (84, 30).
    ABOB frame = LoadFrame({offsets_[0], offsets_[1]}, 20);
    CLIP surface(200, 100);
    surface.Clear(0xEE);
    frame.Draw(surface, table_.Data(), 100, 50, 0);
    const IMAGE out = ReadClip(surface);
    EXPECT_EQ(out.At(84, 30), 10);  // top-left pixel of line 0
    EXPECT_EQ(out.At(83, 30), 0xEE);
    EXPECT_EQ(out.At(84, 29), 0xEE);
    EXPECT_EQ(out.At(84, 31), 40);      // line 1
    // The frame covers columns 84 to 115, so this is its last pixel and the next column must keep
    // the background.
    EXPECT_EQ(out.At(84 + 31, 31), 2);  // player colour, offset 0
    EXPECT_EQ(out.At(84 + 32, 31), 0xEE);
    EXPECT_EQ(out.At(84, 32), 0xEE);
}

TEST_F(AbobTest, LinesWithTheSameOffsetDrawTheSamePixels)
{
    ABOB frame = LoadFrame({offsets_[2], offsets_[0], offsets_[2]}, 0);
    CLIP surface(32, 3);
    surface.Clear(0);
    // Drawing at x 16 cancels the horizontal hot spot, so column 0 of the surface is column 0 of
    // the frame.
    frame.Draw(surface, table_.Data(), 16, 0, 100);
    const IMAGE out = ReadClip(surface);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(out.At(x, 0), out.At(x, 2)) << x;
    EXPECT_EQ(out.At(0, 0), 70);
    EXPECT_EQ(out.At(31, 0), 102);  // player colour 2 + offset 100
    EXPECT_EQ(ABOB::ColourOffset(), 100);
}

TEST_F(AbobTest, FrameWithoutLinesDrawsNothing)
{
    // With a count of 0 no offset array is allocated; DrawClipped returns before it would use the
    // null pointer because its line range is empty.
    ABOB frame = LoadFrame({}, 5);
    CLIP surface(40, 40);
    surface.Clear(3);
    frame.Draw(surface, table_.Data(), 20, 20, 0);
    EXPECT_EQ(ReadClip(surface).pixels, IMAGE(40, 40, 3).pixels);
}

TEST_F(AbobTest, CutFramesMatchTheReference)
{
    const std::vector<uint16_t> offsets = {offsets_[0], offsets_[1], offsets_[1], offsets_[2], offsets_[0]};
    ABOB frame = LoadFrame(offsets, 3);
    IMAGE picture(32, 5);
    // Must follow the order of the offsets above, since each value rebuilds the row that the
    // offset at the same position points to.
    const uint8_t firsts[] = {10, 40, 40, 70, 10};
    for (int y = 0; y < 5; ++y) PictureRow(picture, y, firsts[y]);
    SPRITE_LOOK look;
    look.kind = SPRITE_KIND::packed;
    look.colour_offset = 60;

    // Chosen around the edges, given the hot spot (16, 3). In the 36 by 27 window, x -15 puts the
    // left edge at -31 and leaves one column visible, while -16 leaves none; x 51 starts at column
    // 35, the last one. With y -1 only the bottom line shows, and y 30 starts just below the
    // window.
    const int places[][2] = {{16, 3},  {0, 0},   {-15, 10}, {-16, 10}, {50, 2},  {51, 2},
                             {20, -1}, {20, 24}, {20, 30},  {3, 9},    {40, 26}, {-500, 3}};
    // Besides the full surface these cover an inner window, one that begins outside the parent, a
    // single pixel and a single row.
    const int windows[][4] = {{0, 0, 36, 27}, {5, 4, 20, 10}, {-6, -2, 30, 30}, {10, 10, 1, 1}, {0, 13, 36, 1}};
    const IMAGE background = RandomSprite(36, 27, 0, 5, 0, 0);
    for (const auto& window : windows) {
        for (const auto& place : places) {
            SCOPED_TRACE(::testing::Message()
                         << "window " << window[0] << "," << window[1] << " at " << place[0] << "," << place[1]);
            // Each case starts from a fresh copy of the background, so pixels of an earlier draw
            // cannot hide an error.
            CLIP* parent = MakeClip(background);
            CLIP sub(parent, int16_t(window[0]), int16_t(window[1]), int16_t(window[2]), int16_t(window[3]));
            IMAGE expected = background;
            ReferenceDraw(expected, std::max(window[0], 0), std::max(window[1], 0), sub.Width(), sub.Height(), picture,
                          look, place[0] + sub.OriginX() - 16, place[1] + sub.OriginY() - 3, 0, 5);
            frame.Draw(sub, table_.Data(), int16_t(place[0]), int16_t(place[1]), 60);
            // The whole parent is compared, not just the window, so a pixel written outside the
            // window fails the test too.
            EXPECT_EQ(ReadClip(*parent).pixels, expected.pixels);
            parent->Delete();
        }
    }
}

TEST_F(AbobTest, BandsOfLinesAreCutToTheFrame)
{
    ABOB frame = LoadFrame({offsets_[0], offsets_[1], offsets_[2]}, 0);
    CLIP surface(32, 3);
    surface.Clear(0);
    frame.DrawClipped(surface, table_.Data(), 16, 0, 1, 10);
    IMAGE out = ReadClip(surface);
    EXPECT_EQ(out.At(0, 0), 0);
    EXPECT_EQ(out.At(0, 1), 40);
    EXPECT_EQ(out.At(0, 2), 70);
    surface.Clear(0);
    frame.DrawClipped(surface, table_.Data(), 16, 0, -5, 6);
    out = ReadClip(surface);
    EXPECT_EQ(out.At(0, 0), 10);
    EXPECT_EQ(out.At(0, 1), 0);
}

TEST_F(AbobTest, MovingAFrameTakesItsLinesAndLeavesTheOtherEmpty)
{
    ABOB from = LoadFrame({offsets_[1], offsets_[2]}, 9);
    ABOB to(std::move(from));
    EXPECT_EQ(to.LineCount(), 2);
    EXPECT_EQ(to.HotY(), 9);
    EXPECT_EQ(*to.LineEntry(1), offsets_[2]);
    // Reading the moved-from frame is meaningful here because the move resets it through Init.
    EXPECT_EQ(from.LineCount(), 0);
    ABOB other;
    other = std::move(to);
    EXPECT_EQ(other.LineCount(), 2);
    EXPECT_EQ(to.LineCount(), 0);
}

TEST_F(AbobTest, StreamsRoundTripAndAnEmptyTableIsTwoZeroBytes)
{
    ABOB frame = LoadFrame({offsets_[1], offsets_[0]}, 7);
    EXPECT_EQ(StoredBytes(&frame, TestFileName("_frame_out")),
              (STREAM_BYTES().U16(500).Raw(FrameBytes({offsets_[1], offsets_[0]}, 7)).bytes));
    EXPECT_EQ(StoredBytes(&table_, TestFileName("_table_out")),
              (STREAM_BYTES().U16(501).U16(uint16_t(table_bytes_.size())).Raw(table_bytes_).bytes));

    ABOB_LINETAB empty;
    TEST_STREAM file(BYTES{0, 0}, "_empty");
    empty.Load(file);
    EXPECT_EQ(empty.Size(), 0);
    EXPECT_EQ(empty.Data(), nullptr);
    // The first two bytes are class id 501 (0x01F5), low byte first; the other two are the size 0,
    // with no data after it.
    EXPECT_EQ(StoredBytes(&empty, TestFileName("_empty_out")), (BYTES{0xF5, 0x01, 0, 0}));
}

TEST_F(AbobTest, ShortStreamsAreRefusedAndLeaveTheObjectAsItWas)
{
    ABOB frame = LoadFrame({offsets_[1]}, 7);
    // A complete frame of 8 bytes whose count and hot y differ from the loaded frame's 1 and 7, so
    // values taken over too early would show.
    const BYTES frame_bytes = FrameBytes({1, 2, 3}, 4);
    // Runs from an empty stream up to one lacking just the last byte, hot y, so each field is cut
    // off in turn.
    for (size_t cut = 0; cut < frame_bytes.size(); ++cut) {
        TEST_STREAM file(BYTES(frame_bytes.begin(), frame_bytes.begin() + long(cut)));
        EXPECT_THROW(frame.Load(file), BASE_ERROR);
        EXPECT_EQ(frame.LineCount(), 1);
        EXPECT_EQ(frame.HotY(), 7);
    }
    const BYTES table_bytes = STREAM_BYTES().U16(5).Raw({1, 2, 3, 4, 5}).bytes;
    for (size_t cut = 0; cut < table_bytes.size(); ++cut) {
        TEST_STREAM file(BYTES(table_bytes.begin(), table_bytes.begin() + long(cut)));
        EXPECT_THROW(table_.Load(file), BASE_ERROR);
        // The fixture's table is 42 bytes long and the cut stream announces 5, so a size set
        // before the data was read would be noticed.
        EXPECT_EQ(table_.Size(), table_bytes_.size());
    }
}

TEST_F(AbobTest, LineTableTellsWhichLinesFit)
{
    EXPECT_TRUE(table_.LineFits(offsets_[2], 32));
    EXPECT_FALSE(table_.LineFits(uint16_t(offsets_[2] + 1), 32));  // starts inside a line
    // The first offset past the data equals the size and is refused before any byte is read.
    EXPECT_FALSE(table_.LineFits(uint16_t(table_bytes_.size()), 32));
    // The four runs of 8 make exactly 32 pixels, so the line fits no narrower width.
    EXPECT_FALSE(table_.LineFits(offsets_[0], 31));  // the last run passes 31 pixels
    ABOB frame = LoadFrame({offsets_[0], offsets_[2]}, 0);
    EXPECT_TRUE(frame.LinesFit(table_));
    // The first line is good and the second starts three bytes into its code: one bad line is
    // enough to refuse the frame.
    ABOB bad = LoadFrame({offsets_[0], uint16_t(offsets_[2] + 3)}, 0);
    EXPECT_FALSE(bad.LinesFit(table_));
}

}  // namespace
