// Stored sprites: round trips of every kind, sprites of size 0, and streams
// whose sizes, offsets or lines contradict themselves, which must be refused
// before a blitter could walk out of the data block.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/gfx/packed_bob.h"
#include "engine/gfx/shadow_bob.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gfx/sprite_test_support.h"

namespace {

using BYTES = std::vector<uint8_t>;

class BobStoreTest : public ::testing::Test {
protected:
    void SetUp() override { UseSpriteClasses(); }
};

/// A stored sprite: class, hot spot, rectangle and (when given) the data
/// block as a stored MEMORY.
BYTES StoredSprite(uint16_t class_id, int w, int h, const BYTES& data, bool with_data = true)
{
    STREAM_BYTES stream;
    // The 14-byte head is seven 16-bit values: class number, hot spot (-2, 7), then the rectangle
    // 0, 0, w, h. The casts keep the low 16 bits, so a width of -2 goes out as 65534, the same
    // bits as a signed -2.
    stream.U16(class_id).U16(uint16_t(-2)).U16(7).U16(0).U16(0).U16(uint16_t(w)).U16(uint16_t(h));
    // The stored size is taken from the bytes given, so a case can contradict the sprite's width
    // and height but not the length of its own block.
    if (with_data) stream.U16(1).U32(uint32_t(data.size())).Raw(data);
    return stream.bytes;
}

TEST_F(BobStoreTest, EveryKindRoundTripsAndDrawsTheSameAfterLoading)
{
    const IMAGE image = RandomSprite(37, 11, 0, 77, 30, 40);
    uint8_t remap[256];
    // No index maps to itself, so a shadowed pixel always changes: the background 9 becomes 92.
    for (int i = 0; i < 256; ++i) remap[i] = uint8_t(i ^ 0x55);
    std::vector<std::unique_ptr<BOB>> sprites;
    sprites.emplace_back(new SIMPLE_BOB(MakeClip(image), 0, true, 5, -6));
    sprites.emplace_back(new SHADOW_BOB(MakeClip(image), remap, 0, true, 5, -6));
    sprites.emplace_back(new PACKED_BOB(MakeClip(image), 128, 8, 0, true, 5, -6));
    for (const auto& bob : sprites) {
        SCOPED_TRACE(bob->GetClassID());
        const BYTES stored = StoredBytes(bob.get(), TestFileName("_out"));
        ASSERT_GE(stored.size(), 14u);
        EXPECT_EQ(stored[0] | (stored[1] << 8), bob->GetClassID());
        TEST_STREAM file(stored);
        STORABLE* object = LOADOBJECT(file);
        BOB* loaded = dynamic_cast<BOB*>(object);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetClassID(), bob->GetClassID());
        EXPECT_EQ(loaded->HotX(), 5);
        EXPECT_EQ(loaded->HotY(), -6);
        EXPECT_EQ(loaded->Width(), 37);
        EXPECT_EQ(DataBytes(*loaded), DataBytes(*bob));
        EXPECT_TRUE(file.Eof());
        // The stream carries no remap table and a shadow without one draws nothing, so the loaded
        // copy needs the same table before the two drawings can agree.
        if (auto* shadow = dynamic_cast<SHADOW_BOB*>(loaded)) shadow->SetRemapTable(remap);

        CLIP a(50, 30);
        CLIP b(50, 30);
        a.Clear(9);
        b.Clear(9);
        // With hot spot (5, -6) the top-left lands at (15, 16). The 37 columns would reach column
        // 51 of a surface 50 wide, so the two rightmost are cut and a clipped drawing is compared.
        bob->DrawAt(a, 20, 10);
        loaded->DrawAt(b, 20, 10);
        EXPECT_EQ(ReadClip(a).pixels, ReadClip(b).pixels);
        EXPECT_EQ(StoredBytes(loaded, TestFileName("_again")), stored);
        loaded->Delete();
    }
}

TEST_F(BobStoreTest, SpriteOfSizeZeroStoresHotSpotAndRectangleOnly)
{
    // A clip 4 wide and 0 high has no pixels, yet its width is kept. The stream ends after the
    // head, so loading must not look for a data object.
    SIMPLE_BOB bob(new CLIP(4, 0), 0, true, 1, 2);
    const BYTES stored = StoredBytes(&bob, TestFileName("_out"));
    EXPECT_EQ(stored, (STREAM_BYTES().U16(2).U16(1).U16(2).U16(0).U16(0).U16(4).U16(0).bytes));
    TEST_STREAM file(stored);
    STORABLE* object = LOADOBJECT(file);
    BOB* loaded = dynamic_cast<BOB*>(object);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Data(), nullptr);
    EXPECT_EQ(loaded->Width(), 4);
    EXPECT_TRUE(file.Eof());
    loaded->Delete();
}

// A 2 x 2 SIMPLE_BOB as stored: offsets 4 and 9; line 0 = [2][a][b][0][FF],
// line 1 = [0][2][FF], then the final FF.
const BYTES kGoodSimple = {4, 0, 9, 0, 2, 5, 6, 0, 0xFF, 0, 2, 0xFF, 0xFF};
// The same as PACKED_BOB: offsets 4 and 7; [0x42][a][b], [0x02].
const BYTES kGoodPacked = {4, 0, 7, 0, 0x42, 5, 6, 0x02};
// As SHADOW_BOB: [2][0][FF], [0][2][FF], FF.
const BYTES kGoodShadow = {4, 0, 7, 0, 2, 0, 0xFF, 0, 2, 0xFF, 0xFF};

struct BAD_CASE {
    const char* what;
    uint16_t class_id;
    int w, h;
    // Empty leaves the data object out of the stream; it does not mean a block of 0 bytes.
    BYTES data;
};

TEST_F(BobStoreTest, ContradictoryStreamsAreRefusedAndLeaveTheSpriteAsItWas)
{
    const BAD_CASE cases[] = {
        {"table longer than the block", 2, 2, 2, {4, 0}},
        {"offset inside the table", 2, 2, 2, {2, 0, 9, 0, 2, 5, 6, 0, 0xFF, 0, 2, 0xFF, 0xFF}},
        {"offset past the block", 2, 2, 2, {4, 0, 40, 0, 2, 5, 6, 0, 0xFF, 0, 2, 0xFF, 0xFF}},
        {"second line not behind the first", 2, 2, 2, {4, 0, 10, 0, 2, 5, 6, 0, 0xFF, 0, 2, 0xFF, 0xFF}},
        {"opaque run wider than the sprite", 2, 2, 2, {4, 0, 10, 0, 3, 5, 6, 7, 0, 0xFF, 0, 2, 0xFF, 0xFF}},
        {"skip wider than the sprite", 2, 2, 2, {4, 0, 9, 0, 2, 5, 6, 9, 0xFF, 0, 2, 0xFF, 0xFF}},
        {"line shorter than the sprite", 2, 2, 2, {4, 0, 8, 0, 1, 5, 0, 0xFF, 0, 2, 0xFF, 0xFF}},
        {"no end mark", 2, 2, 2, {4, 0, 9, 0, 2, 5, 6, 0, 0xFF, 0, 2}},
        {"pixel bytes run off the block", 2, 250, 1, {2, 0, 200, 5, 6}},
        {"negative width", 2, -2, 2, kGoodSimple},
        {"missing data for a sprite of size 2 x 2", 2, 2, 2, {}},
        {"shadow line too long", 7, 2, 2, {4, 0, 7, 0, 3, 0, 0xFF, 0, 2, 0xFF, 0xFF}},
        {"packed run past the width", 4, 2, 2, {4, 0, 7, 0, 0x43, 5, 6, 7, 0x02}},
        {"packed line runs off the block", 4, 2, 2, {4, 0, 7, 0, 0x42, 5, 6, 0x01}},
        {"packed value byte missing", 4, 2, 1, {2, 0, 0xC2}},
        {"packed second line not behind the first", 4, 2, 2, {4, 0, 6, 0, 0x42, 5, 6, 0x02}},
    };
    for (const BAD_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Size 3 x 3 and hot spot (4, 4) occur in none of the bad streams, so a field overwritten
        // before the throw would show in the comparisons below.
        SIMPLE_BOB simple(MakeClip(IMAGE(3, 3, 1)), 0, true, 4, 4);
        SHADOW_BOB shadow(MakeClip(IMAGE(3, 3, 1)), nullptr, 0, true, 4, 4);
        PACKED_BOB packed(MakeClip(IMAGE(3, 3, 1)), 128, 8, 0, true, 4, 4);
        BOB* target = c.class_id == 2   ? static_cast<BOB*>(&simple)
                      : c.class_id == 7 ? static_cast<BOB*>(&shadow)
                                        : static_cast<BOB*>(&packed);
        const BYTES before = DataBytes(*target);
        const BYTES stored = StoredSprite(c.class_id, c.w, c.h, c.data, !c.data.empty());
        // Counting starts after the sprites and byte vectors exist, and the streams below close in
        // their own scopes, so an imbalance points to memory kept by a failed load.
        HEAP_BALANCE balance;
        {
            // Load expects the stream behind the class number, so the first 2 bytes are dropped
            // here; LOADOBJECT below reads them itself to choose the class.
            TEST_STREAM file(BYTES(stored.begin() + 2, stored.end()));
            EXPECT_THROW(target->Load(file), BASE_ERROR);
        }
        {
            TEST_STREAM file(stored, "_object");
            EXPECT_THROW(LOADOBJECT(file), BASE_ERROR);
        }
        EXPECT_TRUE(balance.Balanced());
        EXPECT_EQ(target->Width(), 3);
        EXPECT_EQ(target->HotX(), 4);
        EXPECT_EQ(DataBytes(*target), before);
    }
}

TEST_F(BobStoreTest, GoodStreamsOfEachKindLoadAndTruncatedOnesAreRefused)
{
    const struct {
        uint16_t class_id;
        const BYTES& data;
    } kinds[] = {{2, kGoodSimple}, {7, kGoodShadow}, {4, kGoodPacked}};
    uint8_t remap[256];
    for (int i = 0; i < 256; ++i) remap[i] = uint8_t(i + 1);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.class_id);
        const BYTES stored = StoredSprite(kind.class_id, 2, 2, kind.data);
        {
            TEST_STREAM file(stored);
            STORABLE* object = LOADOBJECT(file);
            BOB* bob = dynamic_cast<BOB*>(object);
            ASSERT_NE(bob, nullptr);
            if (auto* shadow = dynamic_cast<SHADOW_BOB*>(bob)) shadow->SetRemapTable(remap);
            CLIP surface(2, 2);
            surface.Clear(9);
            bob->DrawAt(surface, -2, 7);  // hot spot (-2, 7): top-left at (0, 0)
            const BYTES expected = kind.class_id == 7 ? BYTES{10, 10, 9, 9} : BYTES{5, 6, 9, 9};
            EXPECT_EQ(ReadClip(surface).pixels, expected);
            bob->Delete();
        }
        // Cuts begin at 2 so that the class number is whole. A cut at 14 leaves a complete head
        // with no data object, which a 2 x 2 sprite needs; the longest cut lacks just the last
        // byte of the block.
        for (size_t cut = 2; cut < stored.size(); ++cut) {
            SCOPED_TRACE(cut);
            TEST_STREAM file(BYTES(stored.begin(), stored.begin() + long(cut)));
            EXPECT_THROW(LOADOBJECT(file), BASE_ERROR);
        }
    }
}

}  // namespace
