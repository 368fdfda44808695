// The landscape's layers, publication and both stream forms, and a table of
// damaged streams that are refused without touching the landscape in play.
#include "world/map/landscape.h"
#include "world/map/terrain_type.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/rle.h"
#include "engine/core/storable_test_support.h"
#include "world/map/map_file_error.h"

namespace {

// Builds landscapes, stores them as bytes, loads them back and compares the layers, in the packed
// and the plain form. The fixture fills, saves and loads; the stream builders below it write both
// forms by hand, so that single fields can be spoiled. One table runs the spoiled streams past a
// landscape in play, which must stay published, with no heap block left behind. The published
// table and the packed-saving switch are shared, so the order in which landscapes are made and
// deleted matters.
constexpr uint16_t W = 16;
constexpr uint16_t H = 8;
constexpr uint32_t N = W * H;

class LandscapeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // LOADOBJECT finds the class by the id in the stream, so the classes are registered before
        // each test.
        UseStorableClasses();
        RegisterLandscapeClasses();
    }
    void TearDown() override { LANDSCAPE::SetPackedSaving(false); }

    // Every layer distinct: 0 constant, 1 random, 2 a ramp, the rest small
    // patterns; terrain types and region ids stay valid.
    static void Fill(LANDSCAPE& l)
    {
        uint32_t seed = 12345;
        for (int layer = 0; layer < MAP_LAYER_COUNT; ++layer) {
            uint8_t* bytes = l.LayerBytes(static_cast<MapLayer>(layer));
            for (uint32_t i = 0; i < N; ++i) {
                seed = seed * 1103515245u + 12345u;
                // Steps up every five nodes: layer 3 begins with 51 five times, then 52.
                uint8_t v = static_cast<uint8_t>(layer * 17 + (i / 5));
                if (layer == 0)
                    v = 33;
                else if (layer == 1)
                    v = static_cast<uint8_t>(((seed >> 16) & 0xC0) | ((seed >> 8) % TERRAIN_TYPE_COUNT));
                else if (layer == 2)
                    v = static_cast<uint8_t>(v % TERRAIN_TYPE_COUNT | (i & 0x40));
                else if (layer == static_cast<int>(MapLayer::Region))
                    v = static_cast<uint8_t>((i / 7) % 3 == 2 ? 254 : i % 200);
                else if (layer == static_cast<int>(MapLayer::Scratch))
                    v = 0xEE;
                // The scratch layer gets 0xEE so that zeros after loading show it was cleared;
                // region 254 passes the loader's check as REGION_NONE.
                bytes[i] = v;
            }
        }
    }

    static std::vector<uint8_t> SavedBytes(LANDSCAPE& l, bool packed)
    {
        // Saving reads the static switch, so it is set around the one call and put back to plain.
        LANDSCAPE::SetPackedSaving(packed);
        const std::vector<uint8_t> bytes = StoredBytes(&l, TestFileName(packed ? "_packed" : "_plain"));
        LANDSCAPE::SetPackedSaving(false);
        return bytes;
    }

    // The caller deletes the result. A null result means another class was loaded.
    static LANDSCAPE* LoadBytes(const std::vector<uint8_t>& bytes)
    {
        TEST_STREAM stream(bytes, "_load");
        return dynamic_cast<LANDSCAPE*>(LOADOBJECT(stream));
    }

    // The second landscape must be a loaded one, because its scratch layer is expected to be 0,
    // and both must have N nodes.
    static void ExpectSameSavedLayers(const LANDSCAPE& a, const LANDSCAPE& b)
    {
        ASSERT_EQ(a.Width(), b.Width());
        ASSERT_EQ(a.Height(), b.Height());
        for (int layer = 0; layer < MAP_LAYER_COUNT; ++layer) {
            const uint8_t* x = a.LayerBytes(static_cast<MapLayer>(layer));
            const uint8_t* y = b.LayerBytes(static_cast<MapLayer>(layer));
            if (layer == static_cast<int>(MapLayer::Scratch)) {
                for (uint32_t i = 0; i < N; ++i)
                    EXPECT_EQ(y[i], 0) << "scratch byte " << i;
            } else {
                EXPECT_EQ(std::memcmp(x, y, N), 0) << "layer " << layer;
            }
        }
    }

    // The 32-bit length in front of layer i (0 .. 14, 13 left out) of a
    // packed stream.
    static uint32_t PackedLength(const std::vector<uint8_t>& bytes, int layer)
    {
        // Class id, mark and four 16-bit rectangle fields: the first length is at byte 14.
        size_t pos = 2 + 4 + 8;
        for (int i = 0; i < MAP_LAYER_COUNT; ++i) {
            if (i == static_cast<int>(MapLayer::Scratch))
                continue;
            uint32_t length;
            std::memcpy(&length, &bytes[pos], 4);
            if (i == layer)
                return length;
            // Steps over the length field and the stored bytes; with a 4-byte layer 0, layer 1's
            // length is at 14 + 8 = 22.
            pos += 4 + length;
        }
        return 0;
    }
};

TEST_F(LandscapeTest, NewLandscapeIsZeroedAndPublished)
{
    LANDSCAPE* l = new LANDSCAPE(W, H);
    EXPECT_TRUE(l->IsPublished());
    EXPECT_EQ(MAP_LAYERS.width, W);
    EXPECT_EQ(MAP_LAYERS.height, H);
    SetNodeShading(3, 2, 99);
    EXPECT_EQ(l->Layer(MapLayer::Shading)->Get(3, 2), 99);
    EXPECT_EQ(l->Layer(MapLayer::Height)->Get(15, 7), 0);
    int x = -1, y = 17;
    l->WrapCoords(x, y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 1);
    // Delete ends the published landscape, so the table must be empty afterwards.
    l->Delete();
    EXPECT_EQ(MAP_LAYERS.width, 0);
    EXPECT_EQ(MAP_LAYERS.height, 0);
}

TEST_F(LandscapeTest, PackedRoundTripKeepsEverySavedLayerAndClearsScratch)
{
    // Counts from before the landscapes exist; the inner block ends original before the balance is
    // read.
    HEAP_BALANCE balance;
    {
        LANDSCAPE original(W, H);
        Fill(original);
        const std::vector<uint8_t> bytes = SavedBytes(original, true);
        // Bytes 0 and 1 are the class id; the packed mark starts at byte 2.
        EXPECT_EQ(bytes[2], 0xFF);
        EXPECT_LT(PackedLength(bytes, 0), 8u);  // one repeated byte
        EXPECT_EQ(PackedLength(bytes, 1), N);   // random bytes are stored raw
        LANDSCAPE* loaded = LoadBytes(bytes);
        ASSERT_NE(loaded, nullptr);
        ExpectSameSavedLayers(original, *loaded);
        EXPECT_TRUE(loaded->IsPublished());
        // The table reaches one landscape at a time, and loading published the newer.
        EXPECT_FALSE(original.IsPublished());
        EXPECT_EQ(SavedBytes(*loaded, true), bytes);
        loaded->Delete();
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(LandscapeTest, LayerPackingToExactlyItsLengthIsStoredRaw)
{
    LANDSCAPE original(W, H);
    // One run of four bytes saves one byte, the escape byte costs one.
    uint8_t* bytes = original.LayerBytes(MapLayer::Resources);
    // After the four 7s neighbours always differ (14, 15 up to 109, then 10 and up), so there is
    // no second run to pack.
    for (uint32_t i = 0; i < N; ++i)
        bytes[i] = static_cast<uint8_t>(i < 4 ? 7 : 10 + i % 100);
    uint8_t packed[RleWorstCase(N)];
    // Runs the encoder directly to prove the case: 1 escape byte, 3 bytes for the run and 124
    // single bytes make 128.
    ASSERT_EQ(RleEncode(bytes, N, packed, sizeof packed), N);
    const std::vector<uint8_t> stored = SavedBytes(original, true);
    EXPECT_EQ(PackedLength(stored, static_cast<int>(MapLayer::Resources)), N);
    LANDSCAPE* loaded = LoadBytes(stored);
    ASSERT_NE(loaded, nullptr);
    ExpectSameSavedLayers(original, *loaded);
    loaded->Delete();
}

TEST_F(LandscapeTest, PlainFormLoadsTheSameAsThePackedForm)
{
    LANDSCAPE original(W, H);
    Fill(original);
    const std::vector<uint8_t> plain = SavedBytes(original, false);
    // Class id and rectangle, then 14 layers of class id, rectangle, block class id, block size
    // and N bytes: 10 + 14 * 144 = 2026.
    EXPECT_EQ(plain.size(), 2u + 8 + 14 * (2 + 8 + 2 + 4 + N));
    EXPECT_EQ(plain[2], 0);
    LANDSCAPE* from_plain = LoadBytes(plain);
    LANDSCAPE* from_packed = LoadBytes(SavedBytes(original, true));
    ASSERT_NE(from_plain, nullptr);
    ASSERT_NE(from_packed, nullptr);
    ExpectSameSavedLayers(original, *from_plain);
    ExpectSameSavedLayers(*from_packed, *from_plain);
    EXPECT_EQ(SavedBytes(*from_plain, false), plain);
    from_plain->Delete();
    from_packed->Delete();
}

TEST_F(LandscapeTest, LargestMapPacksAndLoads)
{
    // 256 x 256 is 65536 nodes, one more than 16 bits can hold, so a size kept in 16 bits would
    // become 0.
    LANDSCAPE original(256, 256);
    for (int layer = 0; layer < MAP_LAYER_COUNT; ++layer) {
        uint8_t* bytes = original.LayerBytes(static_cast<MapLayer>(layer));
        // Layer 14 holds the region ids and stays at 0 to 249, which the loader accepts.
        for (uint32_t i = 0; i < 65536; ++i)
            bytes[i] = static_cast<uint8_t>(layer == 14 ? i % 250 : (i * 7 + layer) >> (layer % 4));
    }
    // Terrain bytes name one of the 23 types, with the flag bits kept.
    for (MapLayer terrain : {MapLayer::TerrainA, MapLayer::TerrainB}) {
        uint8_t* bytes = original.LayerBytes(terrain);
        for (uint32_t i = 0; i < 65536; ++i)
            bytes[i] = static_cast<uint8_t>((bytes[i] & 0xC0) | (bytes[i] % TERRAIN_TYPE_COUNT));
    }
    LANDSCAPE* loaded = LoadBytes(SavedBytes(original, true));
    ASSERT_NE(loaded, nullptr);
    // Node (255, 255) is the last, index 65535, and 65535 % 250 is 35.
    EXPECT_EQ(GetNodeRegion(255, 255), 65535 % 250);
    EXPECT_EQ(std::memcmp(loaded->LayerBytes(MapLayer::Shading), original.LayerBytes(MapLayer::Shading), 65536), 0);
    loaded->Delete();
}

// A packed stream of the given size whose layers are each `layer_bytes`.
STREAM_BYTES PackedStream(uint16_t w, uint16_t h, const std::vector<uint8_t>& layer_bytes, int layers = 14)
{
    STREAM_BYTES s;
    s.U16(class_id_landscape).U32(0xFFFFFFFF).U16(0).U16(0).U16(w).U16(h);
    // No scratch layer is written: with the default 14, the last block is layer 14.
    for (int i = 0; i < layers; ++i)
        s.U32(static_cast<uint32_t>(layer_bytes.size())).Raw(layer_bytes);
    return s;
}

// A plain stream whose layers come from `layer`.
STREAM_BYTES PlainStream(uint16_t w, uint16_t h, const std::function<void(STREAM_BYTES&, int)>& layer)
{
    STREAM_BYTES s;
    s.U16(class_id_landscape).U16(0).U16(0).U16(w).U16(h);
    for (int i = 0; i < 14; ++i)
        layer(s, i);
    return s;
}

// The 16 bytes of fields in front match those of a saved layer; the contents are zeros, valid as
// terrain types and as region ids.
void GoodPlainLayer(STREAM_BYTES& s, uint16_t w, uint16_t h)
{
    s.U16(class_id_bytemap).U16(0).U16(0).U16(w).U16(h).U16(class_id_memory).U32(uint32_t(w) * h);
    s.Raw(std::vector<uint8_t>(size_t(w) * h, 0));
}

struct DAMAGED {
    const char* name;
    std::vector<uint8_t> bytes;
};

TEST_F(LandscapeTest, DamagedStreamsAreRefusedAndChangeNothing)
{
    const std::vector<uint8_t> raw(N, 1);
    std::vector<uint8_t> overflowing = {0, 0, 200, 5};  // a run of 200 into 128 bytes
    std::vector<uint8_t> short_stream = {0, 0, 100, 5};  // 100 of 128 bytes
    std::vector<uint8_t> bad_region(N, 3);
    bad_region[77] = 250;
    // Layer `bad_layer` (1 or 2, a terrain layer) holds a type beyond the 23.
    auto bad_terrain = [&raw](int bad_layer, uint8_t byte) {
        std::vector<uint8_t> terrain(N, 8);
        // The last node, so the check must go through the whole layer.
        terrain[N - 1] = byte;
        STREAM_BYTES s = PackedStream(W, H, raw, bad_layer);
        // The layers before it came from PackedStream; the loop adds the ones after, 14 in all, so
        // nothing but the type is wrong.
        s.U32(N).Raw(terrain);
        for (int i = bad_layer + 1; i < 14; ++i) s.U32(N).Raw(raw);
        return s.bytes;
    };
    const DAMAGED cases[] = {
        {"width 0", PackedStream(0, 8, {}).bytes},
        {"width 257", PackedStream(257, 8, raw).bytes},
        {"odd height", PackedStream(16, 7, raw).bytes},
        {"packed rectangle off the origin",
         STREAM_BYTES().U16(class_id_landscape).U32(0xFFFFFFFF).U16(1).U16(0).U16(W).U16(H).bytes},
        {"packed length beyond the layer", PackedStream(W, H, std::vector<uint8_t>(N + 1, 1)).bytes},
        {"packed length 0", PackedStream(W, H, {}).bytes},
        {"packed run past the layer", PackedStream(W, H, overflowing).bytes},
        {"packed layer too short", PackedStream(W, H, short_stream).bytes},
        {"packed stream cut short", PackedStream(W, H, raw, 9).bytes},
        {"region id 250",
         [&] {
             // Thirteen good layers come first, so the bad id lands in the fourteenth, which is
             // the region layer.
             STREAM_BYTES s = PackedStream(W, H, raw, 13);
             return s.U32(N).Raw(bad_region).bytes;
         }()},
        {"terrain type 23 under a harbour mark", bad_terrain(1, 0x40 | 23)},
        {"terrain type 63", bad_terrain(2, 63)},
        {"plain rectangle off the origin", STREAM_BYTES().U16(class_id_landscape).U16(0).U16(3).U16(W).U16(H).bytes},
        {"plain layer of another class",
         PlainStream(W, H, [](STREAM_BYTES& s, int i) {
             if (i == 5)
                 s.U16(class_id_memory).U32(N).Raw(std::vector<uint8_t>(N, 0));
             else
                 GoodPlainLayer(s, W, H);
         }).bytes},
        {"plain layer of another size",
         PlainStream(W, H, [](STREAM_BYTES& s, int i) { GoodPlainLayer(s, i == 3 ? 8 : W, H); }).bytes},
        {"plain block size not the rectangle's",
         PlainStream(W, H, [](STREAM_BYTES& s, int i) {
             // The layer's rectangle is right, but the block claims 132 bytes for 128 nodes.
             if (i == 2)
                 s.U16(class_id_bytemap).U16(0).U16(0).U16(W).U16(H).U16(class_id_memory).U32(N + 4).Raw(
                     std::vector<uint8_t>(N + 4, 0));
             else
                 GoodPlainLayer(s, W, H);
         }).bytes},
        {"plain block of another class",
         PlainStream(W, H, [](STREAM_BYTES& s, int i) {
             // The layer's own class id is right; the one of the block inside is not.
             if (i == 0)
                 s.U16(class_id_bytemap).U16(0).U16(0).U16(W).U16(H).U16(class_id_clip).U32(N);
             else
                 GoodPlainLayer(s, W, H);
         }).bytes},
        {"plain stream cut short", PlainStream(W, H, [](STREAM_BYTES& s, int i) {
             // Leaves out the region layer, so the stream ends where its class id should be.
             if (i < 13)
                 GoodPlainLayer(s, W, H);
         }).bytes},
    };

    // Made before the balance is taken, so only blocks from the refused loads are counted.
    LANDSCAPE in_play(W, H);
    Fill(in_play);
    HEAP_BALANCE balance;
    for (const DAMAGED& c : cases) {
        TEST_STREAM stream(c.bytes, "_damaged");
        try {
            // A refused load must also free the landscape that was being made for it; the balance
            // below checks this.
            STORABLE* loaded = LOADOBJECT(stream);
            ADD_FAILURE() << c.name << " was loaded";
            loaded->Delete();
        } catch (const FILE_ERROR& e) {
            EXPECT_NE(std::string(e.what()).find("FILE: "), std::string::npos) << c.name;
        } catch (const STORABLE_ERROR& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
        EXPECT_TRUE(in_play.IsPublished()) << c.name;
        EXPECT_EQ(MAP_LAYERS.width, W) << c.name;
    }
    EXPECT_TRUE(balance.Balanced());

    // Loading into the landscape in play leaves it as it was.
    const std::vector<uint8_t> before = SavedBytes(in_play, false);
    TEST_STREAM stream(PackedStream(W, H, short_stream).bytes, "_into");
    // LOADOBJECT would have read the class id; Load itself starts at the mark, so the id is taken
    // off here.
    CheckClassId(stream, class_id_landscape);
    // Fails at layer 0, which unpacks to 100 of 128 bytes, before Load has dropped the old layers.
    EXPECT_THROW(in_play.Load(stream), MAP_FILE_ERROR);
    EXPECT_EQ(SavedBytes(in_play, false), before);
}

}  // namespace
