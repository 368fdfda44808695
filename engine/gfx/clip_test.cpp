// CLIP: sub-CLIP windows and origins, the cutting rule of every copy,
// tiling, zooming, screen copies through a display stand-in, and storing.
#include "engine/gfx/clip.h"

#include <gtest/gtest.h>

#include <cstring>

#include <unistd.h>

#include "engine/core/stream_io.h"
#include "engine/gfx/sprite_test_support.h"

namespace {

// Checks the surfaces mostly by computing the expected image with a plain per-pixel rule and
// comparing it with what the surface holds afterwards. Backgrounds are filled with a known value
// first, so a pixel written outside the cut area shows up as a difference. Screen copies run
// against an in-memory display that also counts its calls, and storing is compared byte for byte
// with hand-built streams. The fixture calls UseSpriteClasses before each test, ahead of the tests
// that load objects by their class id.
class ClipTest : public ::testing::Test {
protected:
    void SetUp() override { UseSpriteClasses(); }
};

struct SUB_CLIP_CASE {
    int x, y, w, h;        // asked for, in a 100 x 100 parent
    int width, height;     // what it gets (0 x 0: no pixels)
    int first_x, first_y;  // its pixel (0, 0) in the parent
    // Zero or negative: only reaching out on the left or top counts.
    int origin_x, origin_y;
};

TEST_F(ClipTest, SubClipIsCutToItsParentAndRemembersHowFarItReachedOut)
{
    // The fourth case asks for 500 pixels from x = -20 and gets the full 100-pixel row with origin
    // -20. The third reaches out only to the right and bottom, so its origin stays (0, 0).
    const SUB_CLIP_CASE cases[] = {
        {-5, -3, 20, 10, 15, 7, 0, 0, -5, -3}, {10, 20, 30, 40, 30, 40, 10, 20, 0, 0},
        {90, 95, 20, 20, 10, 5, 90, 95, 0, 0}, {-20, 50, 500, 1, 100, 1, 0, 50, -20, 0},
        {99, 99, 1, 1, 1, 1, 99, 99, 0, 0},    {100, 0, 5, 5, 0, 0, 0, 0, 0, 0},  // touches the right edge only
        {-10, -10, 10, 10, 0, 0, 0, 0, 0, 0},                                     // touches the top-left corner only
        {200, 200, 5, 5, 0, 0, 0, 0, 0, 0},    {10, 10, 0, 5, 0, 0, 0, 0, 0, 0},
    };
    CLIP parent(100, 100);
    for (const SUB_CLIP_CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << "asked " << c.x << "," << c.y << "," << c.w << "," << c.h);
        CLIP sub(&parent, static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), static_cast<int16_t>(c.w),
                 static_cast<int16_t>(c.h));
        // For these cases the remaining expected fields are only placeholders and are not checked.
        if (c.width == 0) {
            EXPECT_FALSE(sub.HasPixels());
            EXPECT_EQ(sub.Width(), 0);
            sub.Clear(7);  // must change nothing and not crash
            continue;
        }
        ASSERT_TRUE(sub.HasPixels());
        EXPECT_TRUE(sub.IsVirtual());
        EXPECT_EQ(sub.Width(), c.width);
        EXPECT_EQ(sub.Height(), c.height);
        EXPECT_EQ(sub.Rect().x, 0);
        EXPECT_EQ(sub.Rect().y, 0);
        // The pitch stays the parent's 100 however narrow the window is, because rows still lie
        // that far apart in the shared block.
        EXPECT_EQ(sub.Pitch(), 100);
        // Comparing addresses, not contents, proves that the window shares the parent's bytes and
        // starts at the right one.
        EXPECT_EQ(sub.Pixels(), parent.Pixels() + c.first_y * 100 + c.first_x);
        EXPECT_EQ(sub.OriginX(), c.origin_x);
        EXPECT_EQ(sub.OriginY(), c.origin_y);
    }
}

TEST_F(ClipTest, SubClipOfAClipWithoutPixelsIsEmptyAndDeletingASubClipKeepsTheParentsPixels)
{
    CLIP empty;
    CLIP none(&empty, 0, 0, 10, 10);
    EXPECT_FALSE(none.HasPixels());

    CLIP parent(20, 20);
    parent.Clear(5);
    {
        // Covers columns and rows 2 to 5. It is deleted before the parent is read, so the parent's
        // pixels have to survive it.
        CLIP* sub = new CLIP(&parent, 2, 2, 4, 4);
        sub->Clear(9);
        sub->Delete();
    }
    const IMAGE after = ReadClip(parent);
    EXPECT_EQ(after.At(2, 2), 9);
    // (5, 5) is the last pixel inside the window and (6, 6) lies just beyond its corner.
    EXPECT_EQ(after.At(5, 5), 9);
    EXPECT_EQ(after.At(6, 6), 5);
    EXPECT_EQ(after.At(1, 2), 5);
}

TEST_F(ClipTest, ClearOfASubClipFillsOnlyItsWindow)
{
    CLIP parent(30, 20);
    parent.Clear(1);
    // Cut to columns 25 to 29 and rows 0 to 4. Comparing the whole parent matters: with a pitch of
    // 30, a fill running past column 29 would land at the start of the next row.
    CLIP sub(&parent, 25, -5, 10, 10);
    sub.Clear(8);
    IMAGE expected(30, 20, 1);
    for (int y = 0; y < 5; ++y) {
        for (int x = 25; x < 30; ++x) expected.At(x, y) = 8;
    }
    EXPECT_EQ(ReadClip(parent).pixels, expected.pixels);
}

// CopyTo of a 10 x 10 pattern into a 100 x 100 destination: each case is
// checked pixel by pixel against the rule "dest (dx, dy) = source (dx - x,
// dy - y) where that lies in the source".
TEST_F(ClipTest, CopyToCutsTheSourceToTheDestination)
{
    // Covers overlaps at edges and corners, single-pixel overlaps such as (-9, -9) and (99, 99),
    // positions that only touch an edge, such as (-10, 0) and (100, 5), and one far outside.
    const int positions[][2] = {{0, 0},   {45, 45}, {-4, 95}, {95, -4}, {-9, -9}, {99, 99},
                                {-10, 0}, {100, 5}, {0, 100}, {-3, -3}, {90, 90}, {-30000, 5}};
    const IMAGE pattern = PatternImage(10, 10);
    CLIP* source = MakeClip(pattern);
    for (const auto& position : positions) {
        const int x = position[0];
        const int y = position[1];
        SCOPED_TRACE(::testing::Message() << "at " << x << "," << y);
        // A fresh destination for each position keeps pixels of an earlier copy from hiding a
        // missing one.
        CLIP dest(100, 100);
        dest.Clear(0xEE);
        source->CopyTo(dest, static_cast<int16_t>(x), static_cast<int16_t>(y));
        IMAGE expected(100, 100, 0xEE);
        for (int dy = 0; dy < 100; ++dy) {
            for (int dx = 0; dx < 100; ++dx) {
                if (dx - x >= 0 && dx - x < 10 && dy - y >= 0 && dy - y < 10) {
                    expected.At(dx, dy) = pattern.At(dx - x, dy - y);
                }
            }
        }
        EXPECT_EQ(ReadClip(dest).pixels, expected.pixels);
    }
    source->Delete();
}

TEST_F(ClipTest, CopyToNearTheBottomLeftCopiesTheRightColumnsOfTheTopRows)
{
    const IMAGE pattern = PatternImage(10, 10);
    CLIP* source = MakeClip(pattern);
    CLIP dest(100, 100);
    dest.Clear(0);
    source->CopyTo(dest, -4, 95);
    const IMAGE out = ReadClip(dest);
    // Four columns are cut on the left, so dest column 0 shows source column 4 and dest column 5
    // shows source column 9, the last one. Column 6 is the first that stays untouched.
    EXPECT_EQ(out.At(0, 95), pattern.At(4, 0));
    EXPECT_EQ(out.At(5, 99), pattern.At(9, 4));
    EXPECT_EQ(out.At(6, 95), 0);
    source->Delete();
}

TEST_F(ClipTest, GrabAndCopyFromBufferAlwaysLandAtTheTopLeftPixel)
{
    // Besides partial overlaps there are two windows, at x = -10 and x = 10, that share no pixel
    // with the source; the grabbing CLIP must then keep its fill.
    const int windows[][2] = {{-4, 0}, {0, -4}, {3, 2}, {-4, -4}, {5, 5}, {-10, 0}, {10, 0}};
    const IMAGE pattern = PatternImage(10, 10);
    CLIP* source = MakeClip(pattern);
    for (const auto& window : windows) {
        const int x = window[0];
        const int y = window[1];
        SCOPED_TRACE(::testing::Message() << "window at " << x << "," << y);
        CLIP grab(10, 10);
        grab.Clear(0xEE);
        grab.GrabFrom(*source, static_cast<int16_t>(x), static_cast<int16_t>(y));
        // The part of the window inside the source, moved to (0, 0).
        const int left = std::max(x, 0);
        const int top = std::max(y, 0);
        // For x = -4 this is min(6, 10) - 0 = 6 columns, for x = 3 it is min(13, 10) - 3 = 7, and
        // for x = 10 it is 0. The outer max guards against windows that miss the source.
        const int cut_w = std::max(0, std::min(x + 10, 10) - left);
        const int cut_h = std::max(0, std::min(y + 10, 10) - top);
        IMAGE expected(10, 10, 0xEE);
        for (int gy = 0; gy < cut_h; ++gy) {
            for (int gx = 0; gx < cut_w; ++gx) expected.At(gx, gy) = pattern.At(left + gx, top + gy);
        }
        EXPECT_EQ(ReadClip(grab).pixels, expected.pixels);
    }
    source->Delete();
}

TEST_F(ClipTest, TileLinesUpWithTheRectangleThatWasAskedFor)
{
    const IMAGE pattern = PatternImage(8, 8);
    CLIP* tile = MakeClip(pattern);
    CLIP parent(100, 100);
    // This gets 15 x 7 pixels with origin (-5, -3).
    CLIP sub(&parent, -5, -3, 20, 10);
    sub.Tile(*tile, 0, 0);
    const IMAGE out = ReadClip(sub);
    for (int y = 0; y < out.h; ++y) {
        // The first copy starts at the origin (-5, -3), so the visible corner shows pattern pixel
        // (5, 3), just as if the uncut rectangle had been tiled.
        for (int x = 0; x < out.w; ++x) ASSERT_EQ(out.At(x, y), pattern.At((x + 5) % 8, (y + 3) % 8)) << x << "," << y;
    }
    tile->Delete();
}

TEST_F(ClipTest, TileLeavesThePartsLeftOfAndAboveTheFirstCopy)
{
    const IMAGE pattern = PatternImage(8, 8);
    CLIP* tile = MakeClip(pattern);
    // (3, 2) leaves a margin on the left and top, and (-1000, -1000) needs 125 whole steps of 8 to
    // reach 0. (-7, 0) shows only the last column of its first copy, (19, 19) reaches a single
    // pixel, and (20, 0) none.
    const int starts[][2] = {{3, 2}, {-1000, -1000}, {-7, 0}, {19, 19}, {20, 0}};
    for (const auto& start : starts) {
        const int sx = start[0];
        const int sy = start[1];
        SCOPED_TRACE(::testing::Message() << "first copy at " << sx << "," << sy);
        CLIP surface(20, 20);
        surface.Clear(0xEE);
        surface.Tile(*tile, static_cast<int16_t>(sx), static_cast<int16_t>(sy));
        IMAGE expected(20, 20, 0xEE);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // The comparison also keeps both differences from being negative, where % would
                // give a negative index.
                if (x >= sx && y >= sy) expected.At(x, y) = pattern.At((x - sx) % 8, (y - sy) % 8);
            }
        }
        EXPECT_EQ(ReadClip(surface).pixels, expected.pixels);
    }
    tile->Delete();
}

// Zooming in place against a zoom from a copy: result (x, y) = before
// (w / 4 + x / 2, h / 4 + y / 2).
TEST_F(ClipTest, Zoom2xDoublesTheCentreInPlace)
{
    // All sizes are multiples of 4, so the centre block has equal margins and its doubled pixels
    // cover the whole surface.
    const int sizes[][2] = {{8, 8}, {4, 4}, {12, 8}, {16, 20}, {40, 12}, {64, 64}};
    for (const auto& size : sizes) {
        const int w = size[0];
        const int h = size[1];
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        const IMAGE before = RandomSprite(w, h, 0, static_cast<uint32_t>(w * 100 + h), 0, 0);
        CLIP* clip = MakeClip(before);
        clip->Zoom2x();
        IMAGE expected(w, h);
        for (int y = 0; y < h; ++y) {
            // Reads from the separate image, which the zoom in place cannot disturb. For w = 12,
            // columns 0 and 1 both take column 3, and column 11 takes 3 + 5 = 8.
            for (int x = 0; x < w; ++x) expected.At(x, y) = before.At(w / 4 + x / 2, h / 4 + y / 2);
        }
        EXPECT_EQ(ReadClip(*clip).pixels, expected.pixels);
        clip->Delete();
    }
}

TEST_F(ClipTest, Zoom2xOfASubClipUsesThePitchAndStaysInsideTheWindow)
{
    CLIP parent(30, 30);
    parent.Clear(0xEE);
    CLIP sub(&parent, 5, 7, 8, 8);
    for (int y = 0; y < 8; ++y) {
        // The value spells out the position, row in the tens and column in the ones, so 22 below
        // means column 2, row 2. The pitch is the parent's 30, not the window's 8.
        for (int x = 0; x < 8; ++x) sub.Pixels()[y * sub.Pitch() + x] = static_cast<uint8_t>(10 * y + x);
    }
    sub.Zoom2x();
    const IMAGE out = ReadClip(parent);
    EXPECT_EQ(out.At(5 + 0, 7 + 0), 22);  // pixel (2, 2) fills (0, 0) to (1, 1)
    EXPECT_EQ(out.At(5 + 1, 7 + 1), 22);
    EXPECT_EQ(out.At(5 + 6, 7 + 6), 55);  // pixel (5, 5) fills (6, 6) to (7, 7)
    EXPECT_EQ(out.At(5 + 7, 7 + 7), 55);
    // The window covers columns 5 to 12 and rows 7 to 14. These three pixels lie directly left of,
    // right of and below it.
    EXPECT_EQ(out.At(4, 7), 0xEE);
    EXPECT_EQ(out.At(13, 14), 0xEE);
    EXPECT_EQ(out.At(5, 15), 0xEE);
}

TEST_F(ClipTest, EveryOperationOnAClipWithoutPixelsDoesNothing)
{
    // Takes each role in turn, as the surface acted on, as the source and as the destination. The
    // full surface must keep its 3s through all of it.
    CLIP empty;
    CLIP other(4, 4);
    other.Clear(3);
    empty.Clear(1);
    empty.CopyTo(other, 0, 0);
    other.CopyTo(empty, 0, 0);
    empty.Tile(other, 0, 0);
    empty.GrabFrom(other, 0, 0);
    empty.Zoom2x();
    other.Tile(empty, 0, 0);
    other.GrabFrom(empty, 0, 0);
    EXPECT_EQ(ReadClip(other).pixels, IMAGE(4, 4, 3).pixels);
}

/// A display of its own for the screen copies.
class TEST_SCREEN : public SCREEN_TARGET {
public:
    // Filled with 0xEE, so each register of the display that a copy never reached can be
    // recognised.
    TEST_SCREEN(int w, int h) : vram(size_t(w) * h, 0xEE) { area.Set(0, 0, w, h); }
    RECT Area() const override { return area; }
    // The pitches are passed source first, destination second, so screen_pitch comes last here but
    // first in GetBlock.
    void PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t source_pitch,
                  int32_t screen_pitch) override
    {
        // Counting the calls shows that a copy cut away completely never gets as far as the
        // display, which the pixels alone could not tell.
        ++puts;
        for (int row = 0; row < h; ++row) {
            std::memcpy(&vram[size_t(y + row) * screen_pitch + x], source + row * source_pitch, size_t(w));
        }
    }
    void GetBlock(uint8_t* dest, int16_t x, int16_t y, int16_t w, int16_t h, int32_t screen_pitch,
                  int32_t dest_pitch) override
    {
        ++gets;
        for (int row = 0; row < h; ++row) {
            std::memcpy(dest + row * dest_pitch, &vram[size_t(y + row) * screen_pitch + x], size_t(w));
        }
    }

    RECT area;
    std::vector<uint8_t> vram;
    int puts = 0;
    int gets = 0;
};

TEST_F(ClipTest, ScreenCopiesAreCutToTheScreenRectangleTakenAtCreation)
{
    TEST_SCREEN screen(64, 48);
    // Must be made before the screen is set, so that its screen rectangle stays empty.
    CLIP* before_screen = new CLIP(8, 8);
    SetCurrentScreenTarget(&screen);
    const IMAGE pattern = PatternImage(10, 10);
    CLIP* clip = MakeClip(pattern);
    EXPECT_EQ(clip->ScreenRect().w, 64);
    EXPECT_EQ(clip->ScreenRect().h, 48);

    // The display is 48 rows high, so 6 columns by 3 rows remain: pattern columns 4 to 9 of rows 0
    // to 2.
    clip->CopyToScreen(-4, 45);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inside = x < 6 && y >= 45;
            const uint8_t want = inside ? pattern.At(x + 4, y - 45) : 0xEE;
            ASSERT_EQ(screen.vram[size_t(y) * 64 + x], want) << x << "," << y;
        }
    }

    // Reading back a window cut on the left lands at the CLIP's top-left.
    CLIP* back = new CLIP(10, 10);
    back->Clear(0);
    back->CopyFromScreen(-4, 45);
    const IMAGE read = ReadClip(*back);
    EXPECT_EQ(read.At(0, 0), pattern.At(4, 0));
    // The last pixel of the 6 x 3 part read back; the two checks after it lie just outside and
    // must keep the cleared 0.
    EXPECT_EQ(read.At(5, 2), pattern.At(9, 2));
    EXPECT_EQ(read.At(6, 0), 0);
    EXPECT_EQ(read.At(0, 3), 0);

    // Made while no screen was open: never reaches one.
    const int puts = screen.puts;
    before_screen->CopyToScreen(0, 0);
    EXPECT_EQ(screen.puts, puts);
    // x = 64 is the first column beyond the display, so the cut is empty.
    clip->CopyToScreen(64, 0);
    EXPECT_EQ(screen.puts, puts);

    // Also needed because the screen is a local object and the current target must not outlive it.
    SetCurrentScreenTarget(nullptr);
    clip->CopyToScreen(0, 0);
    EXPECT_EQ(screen.puts, puts);
    back->Delete();
    clip->Delete();
    before_screen->Delete();
}

TEST_F(ClipTest, SavedClipLoadsBackWithItsPixelsRectanglesAndPitch)
{
    const IMAGE pattern = PatternImage(5, 3);
    CLIP* clip = MakeClip(pattern);
    const std::vector<uint8_t> stored = StoredBytes(clip, TestFileName("_out"));
    // The CLIP's id 14 comes first, then the pixel object as its class 1, its size of 5 x 3 = 15
    // and the raw bytes.
    std::vector<uint8_t> expected = STREAM_BYTES().U16(14).U16(1).U32(15).Raw(pattern.pixels).bytes;
    // The own rectangle (0, 0, 5, 3), followed by a screen rectangle of zeros because no screen is
    // set.
    const std::vector<uint8_t> rects = STREAM_BYTES().U16(0).U16(0).U16(5).U16(3).U16(0).U16(0).U16(0).U16(0).bytes;
    expected.insert(expected.end(), rects.begin(), rects.end());
    EXPECT_EQ(stored, expected);

    TEST_STREAM file(stored);
    // Goes through the class registry, so this also tests that id 14 creates a CLIP.
    STORABLE* object = LOADOBJECT(file);
    CLIP* loaded = dynamic_cast<CLIP*>(object);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 5);
    EXPECT_EQ(loaded->Height(), 3);
    EXPECT_EQ(loaded->Pitch(), 5);
    EXPECT_FALSE(loaded->IsVirtual());
    EXPECT_EQ(ReadClip(*loaded).pixels, pattern.pixels);
    // Saving the loaded CLIP must give the same bytes, which covers the screen rectangle as well.
    EXPECT_EQ(StoredBytes(loaded, TestFileName("_again")), stored);
    loaded->Delete();
    clip->Delete();
}

TEST_F(ClipTest, SavingASubClipEndsTheProgram)
{
    // This style runs the test program anew for the child instead of carrying on from a plain
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CLIP parent(10, 10);
    CLIP sub(&parent, 1, 1, 4, 4);
    // The expected text is matched against stderr only, so the child first redirects its stdout
    // there with dup2. Everything in the block happens in the child process.
    EXPECT_EXIT(
        {
            ::dup2(2, 1);
            engine::FILE file(TestFileName().c_str());
            file.Rewrite();
            sub.Save(file);
        },
        ::testing::ExitedWithCode(255), "Can't save virtual CLIP's!");
}

// Streams that contradict themselves: each must be refused with an engine
// error, never read out of bounds, and leave the CLIP it was loaded into as
// it was.
TEST_F(ClipTest, BadStreamsAreRefusedAndLeaveTheClipUnchanged)
{
    // Builds a complete stream whose byte count always agrees with size, so only the chosen class
    // or rectangle can be wrong. A width of -4 is written as 65532, the same 16 bits.
    auto clip_stream = [](uint16_t memory_class, uint32_t size, int x, int y, int w, int h) {
        return STREAM_BYTES()
            .U16(memory_class)
            .U32(size)
            .Raw(std::vector<uint8_t>(size, 0x11))
            .U16(uint16_t(x))
            .U16(uint16_t(y))
            .U16(uint16_t(w))
            .U16(uint16_t(h))
            .U16(0)
            .U16(0)
            .U16(0)
            .U16(0)
            .bytes;
    };
    std::vector<std::vector<uint8_t>> bad = {
        clip_stream(1, 11, 0, 0, 4, 3),                           // fewer bytes than w x h
        clip_stream(1, 12, 1, 0, 4, 3),                           // rectangle not at (0, 0)
        clip_stream(1, 12, 0, 0, -4, 3),                          // negative width
        clip_stream(7, 12, 0, 0, 4, 3),                           // pixels of another class
        STREAM_BYTES().U16(0).U16(0).U16(0).U16(4).U16(3).bytes,  // no pixels for 4 x 3
    };
    const std::vector<uint8_t> good = clip_stream(1, 12, 0, 0, 4, 3);
    // Adds every shortened form of the 34-byte good stream, from 0 to 33 bytes, so the data ends
    // once inside or before each field.
    for (size_t cut = 0; cut < good.size(); ++cut) bad.emplace_back(good.begin(), good.begin() + long(cut));

    CLIP target(2, 2);
    target.Clear(0x42);
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "stream " << i);
        // The pixel block may already have been read when the stream is refused; the balance shows
        // that it was freed again.
        HEAP_BALANCE balance;
        TEST_STREAM file(bad[i]);
        EXPECT_THROW(target.Load(file), BASE_ERROR);
        EXPECT_TRUE(balance.Balanced());
        EXPECT_EQ(target.Width(), 2);
        EXPECT_EQ(ReadClip(target).pixels, IMAGE(2, 2, 0x42).pixels);
    }
    // The same target then accepts the good stream, so the refused loads have left it usable.
    TEST_STREAM file(good);
    target.Load(file);
    EXPECT_EQ(target.Width(), 4);
    EXPECT_EQ(ReadClip(target).pixels, IMAGE(4, 3, 0x11).pixels);
}

TEST_F(ClipTest, BitmapStoresItsRectangleAndShape)
{
    const std::vector<uint8_t> stored =
        STREAM_BYTES().U16(15).U16(1).U16(2).U16(3).U16(4).U16(1).U32(3).Raw({0, 2, 255}).bytes;
    TEST_STREAM file(stored);
    STORABLE* object = LOADOBJECT(file);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetClassID(), 15);
    EXPECT_EQ(StoredBytes(object, TestFileName("_out")), stored);
    object->Delete();
}

}  // namespace
