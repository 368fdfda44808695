// WALKER_WRITER: what it writes loads with WALKER::Load and draws each given
// picture at its (set, direction, step) with its own line table; lines and
// frames are shared; a table that would pass 65,535 bytes and pictures that
// are no walker frame are refused with the file named.
#include "tools/mkdata/walker_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/memory_stream.h"
#include "engine/gfx/sprite_test_support.h"
#include "tools/mkdata/mkdata_error.h"

namespace {

/// A 32-wide frame with hot x 16: `lines` lines of colours from `first`
/// with a player run of shade `player` (0-3) at the right end.
ART_PICTURE Frame(int lines, int hot_y, uint8_t first, int player)
{
    ART_PICTURE picture;
    picture.width = 32;
    picture.height = lines;
    picture.hot_x = 16;
    picture.hot_y = hot_y;
    for (int y = 0; y < lines; ++y)
        for (int x = 0; x < 32; ++x)
            picture.pixels.push_back(x < 4 ? 0 : x >= 28 ? uint8_t(128 + player) : uint8_t(first + (x + y) % 5));
    return picture;
}

/// The written walker, loaded back.
WALKER* LoadWritten(const WALKER_WRITER& writer)
{
    MEMORY_STREAM out("walker", nullptr, 0);
    writer.Write(out);
    MEMORY_STREAM in("walker", out.Written().data(), out.Written().size());
    STORABLE* object = LOADOBJECT(in);
    EXPECT_TRUE(in.Eof());
    return dynamic_cast<WALKER*>(object);
}

/// What `picture` drawn at (x, y) with colour offset `colour` looks like
/// on a clear surface of w x h.
IMAGE Expected(const ART_PICTURE& picture, int w, int h, int x, int y, uint8_t colour)
{
    IMAGE image(w, h, 0);
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
            const uint8_t pixel = picture.At(px, py);
            if (pixel == 0) continue;
            const int at_x = x - 16 + px;
            const int at_y = y - picture.hot_y + py;
            if (at_x < 0 || at_x >= w || at_y < 0 || at_y >= h) continue;
            image.pixels[size_t(at_y * w + at_x)] = pixel >= 128 ? uint8_t(pixel - 128 + colour) : pixel;
        }
    return image;
}

class WalkerWriterTest : public ::testing::Test {
protected:
    void SetUp() override { UseSpriteClasses(); }
};

TEST_F(WalkerWriterTest, EveryGivenEntryOfThirteenSetsDrawsItsPictureWithItsTable)
{
    // Looks repeat every 3 sets and tables every 6, so some frames share a
    // table and some only their lines' shape.
    const int sets = 13;
    WALKER_WRITER writer("DATA\\BOBS\\TEST.BOB", sets);
    auto look = [](int set, int direction, int step) {
        return Frame(2 + (set % 3) + step % 2, 10 + direction, uint8_t(20 + 10 * (set % 3)), set % 4);
    };
    for (int set = 0; set < sets; ++set)
        for (int direction = 0; direction < 6; ++direction)
            for (int step = 0; step < 8; ++step)
                writer.PutEntry(set, direction, step, look(set, direction, step), int16_t(step - 3));
    writer.PutBody(1, 2, 3, Frame(7, 5, 60, 2));
    EXPECT_EQ(writer.FilledEntries(), 13 * 48);

    WALKER* walker = LoadWritten(writer);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->SetCount(), sets);
    // Looks differ by direction (hot y), step mod 2 and set mod 12; a
    // table t holds sets t and t + 6 (two looks) and 12 (set 0's look).
    EXPECT_EQ(walker->ExtraFrameCount(), 6 * 2 * 6 * 2);

    CLIP surface(64, 48);
    for (int set = 0; set < sets; ++set)
        for (int direction = 0; direction < 6; ++direction)
            for (int step = 0; step < 8; ++step) {
                surface.Clear(0);
                walker->Draw(uint16_t(set), uint8_t(direction), uint8_t(step), surface, 30, 20, 4);
                ASSERT_EQ(ReadClip(surface).pixels,
                          Expected(look(set, direction, step), 64, 48, 30, 20 + step - 3, 4).pixels)
                    << set << " " << direction << " " << step;
            }
    surface.Clear(0);
    walker->Frame(1, 2, 3).Draw(surface, walker->MainLineData(), 30, 20, 8);
    EXPECT_EQ(ReadClip(surface).pixels, Expected(Frame(7, 5, 60, 2), 64, 48, 30, 20, 8).pixels);
    walker->Delete();
}

TEST_F(WalkerWriterTest, IdenticalLinesAndFramesOfATableAreStoredOnce)
{
    WALKER_WRITER writer("W.BOB", 7);
    const ART_PICTURE plain = Frame(40, 0, 30, 0);  // lines repeat every 5
    writer.PutEntry(0, 0, 0, plain, 0);
    const size_t five_lines = writer.TableBytes(0);
    writer.PutEntry(6, 5, 7, plain, 3);  // set 6: table 0 again
    writer.PutEntry(1, 0, 0, plain, 0);  // table 1
    writer.PutBody(0, 0, 0, plain);
    writer.PutBody(1, 5, 7, plain);
    EXPECT_EQ(writer.TableBytes(0), five_lines);
    EXPECT_EQ(writer.TableBytes(1), five_lines);
    EXPECT_EQ(writer.TableBytes(-1), five_lines);
    EXPECT_EQ(writer.TableBytes(2), 0u);
    EXPECT_EQ(writer.FilledEntries(), 3);
    EXPECT_EQ(writer.EntryCount(), 7 * 48);

    WALKER* walker = LoadWritten(writer);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->ExtraFrameCount(), 2 + 1);  // one per table, and the empty frame
    CLIP surface(64, 48);
    surface.Clear(0);
    walker->Draw(6, 5, 7, surface, 30, 2, 0);
    EXPECT_EQ(ReadClip(surface).pixels, Expected(plain, 64, 48, 30, 5, 0).pixels);
    surface.Clear(0);
    walker->Draw(6, 5, 6, surface, 30, 2, 0);  // not given: draws nothing
    walker->Draw(2, 0, 0, surface, 30, 2, 0);
    EXPECT_EQ(ReadClip(surface).pixels, IMAGE(64, 48, 0).pixels);
    walker->Delete();
}

TEST_F(WalkerWriterTest, ALineTablePast65535BytesNamesFileAndTable)
{
    // Distinct lines of 34 bytes each (no two neighbours alike: a literal of
    // 31 and a repeat of 1): 1927 fit in 65,535 bytes, 1928 do not.
    auto distinct = [](int first_line, int lines) {
        ART_PICTURE picture = Frame(lines, 0, 20, 0);
        for (int y = 0; y < lines; ++y) {
            const int number = first_line + y;
            for (int x = 0; x < 32; ++x)
                picture.pixels[size_t(y * 32 + x)] = uint8_t(x == 0   ? 16 + number % 64
                                                                : x == 1 ? 80 + number / 64
                                                                         : 16 + x * 3 % 100);
        }
        return picture;
    };
    for (const int table : {-1, 4}) {
        SCOPED_TRACE(table);
        WALKER_WRITER writer("DATA\\BOBS\\BIG.BOB", 6);
        int lines = 0;
        auto put = [&](int count) {
            const ART_PICTURE picture = distinct(lines, count);
            if (table < 0)
                writer.PutBody(0, 0, lines / 255, picture);
            else
                writer.PutEntry(table, 0, lines / 255, picture, 0);
            lines += count;
        };
        for (int i = 0; i < 7; ++i) put(255);
        put(1927 - 7 * 255);
        EXPECT_EQ(writer.TableBytes(table), 1927u * 34);
        try {
            put(1);
            ADD_FAILURE() << "no error";
        } catch (const MKDATA_ERROR& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("DATA\\BOBS\\BIG.BOB"), std::string::npos) << text;
            EXPECT_NE(text.find(table < 0 ? "main line table" : "set line table 4"), std::string::npos) << text;
        }
    }
}

TEST_F(WalkerWriterTest, PicturesThatAreNoWalkerFrameAreRefused)
{
    ART_PICTURE narrow = Frame(3, 0, 20, 0);
    narrow.width = 31;
    narrow.pixels.resize(31 * 3);
    ART_PICTURE off_centre = Frame(3, 0, 20, 0);
    off_centre.hot_x = 15;
    ART_PICTURE other_player = Frame(3, 0, 20, 0);
    other_player.pixels[40] = 132;
    const struct {
        const char* what;
        ART_PICTURE picture;
    } cases[] = {
        {"31 wide", narrow},
        {"hot x 15", off_centre},
        {"256 lines", Frame(256, 0, 20, 0)},
        {"hot y 256", Frame(3, 256, 20, 0)},
        {"second player's colour", other_player},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        WALKER_WRITER writer("X.BOB", 6);
        EXPECT_THROW(writer.PutEntry(0, 0, 0, bad.picture, 0), MKDATA_ERROR);
        EXPECT_THROW(writer.PutBody(0, 0, 0, bad.picture), MKDATA_ERROR);
    }
    WALKER_WRITER writer("X.BOB", 6);
    EXPECT_NO_THROW(writer.PutEntry(0, 0, 0, Frame(255, 255, 20, 3), 0));
    EXPECT_THROW(writer.PutEntry(6, 0, 0, Frame(3, 0, 20, 0), 0), MKDATA_ERROR);
    EXPECT_THROW(writer.PutEntry(0, 6, 0, Frame(3, 0, 20, 0), 0), MKDATA_ERROR);
    EXPECT_THROW(writer.PutBody(2, 0, 0, Frame(3, 0, 20, 0)), MKDATA_ERROR);
    EXPECT_THROW(WALKER_WRITER("X.BOB", 1366), MKDATA_ERROR);
    EXPECT_NO_THROW(WALKER_WRITER("X.BOB", 1365));
}

}  // namespace
