// The editor's world file: the bytes of a saved world, the round trip,
// files the holder refuses while keeping its world, saves that fail without
// touching the old file, and a saved world that the game starts and runs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/storable_test_support.h"
#include "mapedit/world/editor_build_quality.h"
#include "mapedit/world/editor_world_test_fixture.h"
#include "mapedit/world/new_world_terrain.h"
#include "session/world_container.h"
#include "world/map/map_objects.h"
#include "world/map/region_table.h"
#include "world/world.h"

namespace {

constexpr uint16_t SIDE = 32;
constexpr size_t N = SIDE * SIDE;
// The header follows the ten characters of the signature. Each later offset builds on the one
// before, so a change in the size of one part moves everything behind it: regions at 92, landscape
// at 2342, layers at 2352.
constexpr size_t HEADER_AT = 10;
constexpr size_t REGIONS_AT = HEADER_AT + 82;
constexpr size_t LANDSCAPE_AT = REGIONS_AT + 2250;
constexpr size_t LAYERS_AT = LANDSCAPE_AT + 2 + 8;
// A stored layer has 16 bytes in front of its nodes: a number of two bytes, a rectangle of eight,
// then the head of the memory block. With 1024 nodes that makes 1040 bytes.
constexpr size_t LAYER_BYTES = 16 + N;
// Fourteen layers of 1040 bytes put the animals at 16912. Layer 13 is not stored, so LayerAt must
// not be asked for it: it would answer with the place of layer 14.
constexpr size_t ANIMALS_AT = LAYERS_AT + 14 * LAYER_BYTES;
// Stored layers 0 .. 12 and 14: the stored position of layer i.
constexpr size_t LayerAt(int layer) { return LAYERS_AT + (layer < 13 ? layer : 13) * LAYER_BYTES; }

// Numbers are stored low byte first, so the bytes 0x2C 0x01 read as 300.
uint16_t U16At(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
void PutU16(std::vector<uint8_t>& b, size_t at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// An object code is split over two layers, its low byte in layer 4 and its high byte in layer 5,
// so both must be patched. Node 3, 3 is number 3 * 32 + 3 = 99 in each.
void PutObject(std::vector<uint8_t>& b, int x, int y, uint16_t code)
{
    const size_t node = static_cast<size_t>(y) * SIDE + x;
    b[LayerAt(4) + 16 + node] = static_cast<uint8_t>(code);
    b[LayerAt(5) + 16 + node] = static_cast<uint8_t>(code >> 8);
}

// Copies the published layers, not those of a particular landscape, so a load that published
// another map would show up here. The scratch layer is part of the copy, although the file leaves
// it out.
std::vector<uint8_t> LayerSnapshot()
{
    std::vector<uint8_t> all;
    for (int i = 0; i < MAP_LAYER_COUNT; ++i)
        all.insert(all.end(), MAP_LAYERS.base[i], MAP_LAYERS.base[i] + MAP_LAYERS.width * MAP_LAYERS.height);
    return all;
}

class EditorWorldFileTest : public EDITOR_WORLD_TEST {
protected:
    // A 32 x 32 world as a map maker leaves it: meadow inside the water
    // band, a mountain with coal and gold, a hill, two headquarters marks
    // far enough apart, trees (one standing in the water), a rock and two
    // animals. Everything is fixed, the tree variants by their own seed.
    void MakeEditedWorld()
    {
        MakeHolder(SIDE, SIDE, 1);
        SetAllHeights(10, editor_terrain::MEADOW);
        for (int y = 18; y <= 23; ++y)
            for (int x = 18; x <= 24; ++x) {
                // The painted hexagons overlap, so the nodes in the block end up with mining
                // ground on all six sides. Columns 18 to 20 get the resources byte 0x03, columns
                // 21 to 24 get 0x15.
                PaintAroundNode(x, y, editor_terrain::MOUNTAIN);
                SetNodeResources(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                 static_cast<uint8_t>(x < 21 ? 0x03 : 0x10 | 0x05));
            }
        SetNodeHeight(12, 20, 14);
        SetNodeHeight(13, 20, 12);
        mapedit::UpdateShadingAll();
        MAP_HEADER& h = holder->header;
        // The whole field is cleared first because strcpy stops after the terminator. Leftovers of
        // the holder's default title behind it would reach the file and spoil the byte comparison
        // with the golden file.
        std::memset(h.title, 0, sizeof h.title);
        std::strcpy(h.title, "Golden Isle");
        h.player_count = 2;
        // A headquarters is recorded twice, as coordinates in the header and as a mark on the map
        // whose code is 0x8000 plus the player's index. Both are set here so that they agree.
        const uint16_t hq[2][2] = {{8, 8}, {20, 8}};
        for (int p = 0; p < 2; ++p) {
            h.hq_x[p] = hq[p][0];
            h.hq_y[p] = hq[p][1];
            SetNodeObject(static_cast<int16_t>(hq[p][0]), static_cast<int16_t>(hq[p][1]),
                          static_cast<uint16_t>(0x8000 + p));
        }
        h.player_character[0] = 3;
        // The three plantings draw from this one generator in turn. Another order, or one more
        // tree in between, can change the variants and with them the golden bytes.
        RANDOM trees(77);
        mapedit::PlantTree(14, 14, 2, true, trees);
        mapedit::PlantTree(15, 15, 5, false, trees);
        mapedit::PlantTree(2, 2, 1, true, trees);  // in the water: goes at the save
        SetRockAt(10, 24, 1, 5);
        SetNodeFigure(6, 12, 3);
        SetNodeFigure(25, 6, 6);
    }

    // Returns the file as it lies on the disk after the save. The check is an EXPECT because an
    // ASSERT cannot stand in a function that returns a value, so after a failed save the caller
    // still goes on with whatever was read.
    std::vector<uint8_t> SaveBytes(const char* name)
    {
        const WORLD_FILE_RESULT saved = holder->SaveWorld(name);
        EXPECT_TRUE(saved.Succeeded()) << saved.message;
        return ReadFileBytes(name);
    }
};

TEST_F(EditorWorldFileTest, SavedWorldMatchesTheGoldenFile)
{
    MakeEditedWorld();
    const std::vector<uint8_t> bytes = SaveBytes("golden.twd");
    // The size must stop the test if it is wrong, since the checks below index into the bytes. Two
    // animals of five bytes and the closing 255 make 16912 + 11 = 16923.
    ASSERT_EQ(bytes.size(), ANIMALS_AT + 2 * 5 + 1);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 10), "WORLD_V1.0");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[HEADER_AT])), "Golden Isle");
    EXPECT_EQ(U16At(bytes, HEADER_AT + 20), SIDE);
    EXPECT_EQ(U16At(bytes, HEADER_AT + 22), SIDE);
    EXPECT_EQ(bytes[HEADER_AT + 24], 1) << "climate";
    EXPECT_EQ(bytes[HEADER_AT + 25], 2) << "players";
    EXPECT_EQ(U16At(bytes, HEADER_AT + 46), 8) << "first headquarters x";
    // Coordinates are stored as an array of x followed by an array of y, two bytes for each
    // player. The second player's x is therefore at 46 + 2 and the y at 60 + 2.
    EXPECT_EQ(U16At(bytes, HEADER_AT + 46 + 2), 20) << "second headquarters x";
    EXPECT_EQ(U16At(bytes, HEADER_AT + 46 + 4), 0xFFFF) << "third player has none";
    EXPECT_EQ(U16At(bytes, HEADER_AT + 60 + 2), 8) << "second headquarters y";
    EXPECT_EQ(bytes[HEADER_AT + 74], 0) << "the check passed";
    EXPECT_EQ(bytes[HEADER_AT + 75], 3) << "player character kept";
    EXPECT_EQ(U16At(bytes, LANDSCAPE_AT), 10001);
    EXPECT_EQ(U16At(bytes, LANDSCAPE_AT + 2), 0) << "the plain form starts with x and y 0";
    EXPECT_EQ(U16At(bytes, LANDSCAPE_AT + 6), SIDE);
    EXPECT_EQ(U16At(bytes, LAYERS_AT), 10000);
    EXPECT_EQ(U16At(bytes, LAYERS_AT + 10), 1) << "the layer's bytes are a stored memory block";
    EXPECT_EQ(U16At(bytes, LAYERS_AT + 12), N);
    // Node 12, 20 is number 20 * 32 + 12 = 652 of the height layer, counted after its 16 leading
    // bytes.
    EXPECT_EQ(bytes[LayerAt(0) + 16 + 20 * SIDE + 12], 14) << "the hill's height";
    const std::vector<uint8_t> animals(bytes.begin() + ANIMALS_AT, bytes.end());
    // An animal is its kind, then x and y in two bytes each. The one at 25, 6 comes before the one
    // at 6, 12 because its row is higher up, although it was placed later.
    EXPECT_EQ(animals, (std::vector<uint8_t>{6, 25, 0, 6, 0, 3, 6, 0, 12, 0, 255})) << "row by row";

    const std::string golden = std::string(FLAGSTONE_SOURCE_DIR) + "/mapedit/world/editor_world_32.twd";
    // If the golden file cannot be opened, the expected bytes stay empty. The comparison then
    // fails as well, and the saved world is written out for a look.
    std::ifstream in(golden, std::ios::binary);
    const std::vector<uint8_t> expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (expected != bytes) {
        const std::string actual = std::string(FLAGSTONE_BINARY_DIR) + "/editor_world_32.actual.twd";
        // The stream is a temporary, so the file is closed at the end of this statement and is
        // complete when the failure is reported.
        std::ofstream(actual, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
        ADD_FAILURE() << "the saved world differs from " << golden << "; it was written to " << actual;
    }
}

TEST_F(EditorWorldFileTest, SaveThenLoadGivesBackTheWorld)
{
    MakeEditedWorld();
    SaveBytes("isle.twd");
    EXPECT_EQ(GetNodeObject(2, 2), 0) << "the tree in the water went at the save";
    EXPECT_EQ(REGION_TABLE[0].kind, 2) << "the water band, found first";
    EXPECT_EQ(REGION_TABLE[1].kind, 1) << "the island";
    EXPECT_EQ(REGION_TABLE[2].kind, 0);
    // The copies are taken after the save, not before, because saving itself changes the world: it
    // removes the tree in the water and fills the region table.
    const MAP_HEADER saved_header = holder->header;
    const std::vector<uint8_t> saved_layers = LayerSnapshot();
    REGION_RECORD saved_regions[REGION_COUNT];
    std::memcpy(saved_regions, REGION_TABLE, sizeof saved_regions);

    // Size, climate, map and region table are made different from the file's, so that what is
    // compared after the load cannot be left over from the saved world.
    holder->SetMapSize(48, 48);
    holder->SetClimate(2);
    holder->NewWorld();
    ClearRegionTable();
    // Resizing and starting a new world may call hooks too, so the counters start again just
    // before the load.
    calls = HOOK_CALLS{};
    const WORLD_FILE_RESULT loaded = holder->LoadWorld("isle.twd");
    ASSERT_TRUE(loaded.Succeeded()) << loaded.message;
    EXPECT_EQ(std::memcmp(&holder->header, &saved_header, sizeof saved_header), 0);
    EXPECT_EQ(holder->MapWidth(), SIDE);
    EXPECT_EQ(holder->Cursor().width, SIDE);
    EXPECT_EQ(holder->Climate(), 1);
    EXPECT_EQ(calls.last_climate, 1) << "the file's climate graphics";
    EXPECT_EQ(std::memcmp(REGION_TABLE, saved_regions, sizeof saved_regions), 0);
    EXPECT_EQ(LayerSnapshot(), saved_layers) << "every layer, the scratch layer empty";
    EXPECT_EQ(GetNodeFigure(6, 12), 3);
    EXPECT_EQ(GetNodeFigure(25, 6), 6);
    EXPECT_EQ(calls.begin, 1);
    EXPECT_EQ(calls.end, 1);
    EXPECT_EQ(calls.reset_views, 1);
    EXPECT_EQ(calls.redraw_views, 1);
    EXPECT_EQ(calls.reopen, 1);
}

TEST_F(EditorWorldFileTest, FileThatIsNoWorldIsIgnoredAndTheWaitEnds)
{
    MakeEditedWorld();
    // The signature matches up to the version digit, so comparing a shorter prefix would take this
    // file for a world. The outcome is NotAWorld without a message, unlike a damaged world, which
    // is Failed with one.
    WriteFileBytes("notes.twd", std::vector<uint8_t>{'W', 'O', 'R', 'L', 'D', '_', 'V', '2', '.', '0', 0, 0});
    const std::vector<uint8_t> before = LayerSnapshot();
    calls = HOOK_CALLS{};
    const WORLD_FILE_RESULT result = holder->LoadWorld("notes.twd");
    EXPECT_EQ(result.outcome, WorldFileOutcome::NotAWorld);
    EXPECT_TRUE(result.message.empty());
    EXPECT_EQ(LayerSnapshot(), before);
    EXPECT_STREQ(holder->header.title, "Golden Isle");
    EXPECT_EQ(calls.begin, 1);
    EXPECT_EQ(calls.end, 1) << "the pointer leaves its wait shape";
    EXPECT_EQ(calls.reopen, 0);
}

TEST_F(EditorWorldFileTest, DamagedFilesAreRefusedAndTheWorldStays)
{
    MakeEditedWorld();
    const std::vector<uint8_t> good = SaveBytes("good.twd");
    struct DAMAGE {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> apply;
    };
    // Each entry spoils one thing in a good file. Region layer 14 is stored in position 13, and
    // its node 40 is column 8 of row 1. Cutting off 200 bytes removes the 11 bytes of animals and
    // the last 189 of that layer, so the file ends inside a layer.
    const DAMAGE damages[] = {
        {"width 300", [](auto& b) { PutU16(b, HEADER_AT + 20, 300); }},
        {"eight players", [](auto& b) { b[HEADER_AT + 25] = 8; }},
        {"stored rectangle not the header's", [](auto& b) { PutU16(b, LANDSCAPE_AT + 6, 16); }},
        {"layer of another size", [](auto& b) { PutU16(b, LayerAt(3) + 2 + 4, 16); }},
        {"region id 250 on a node", [](auto& b) { b[LayerAt(14) + 16 + 40] = 250; }},
        {"building on the map", [](auto& b) { PutObject(b, 3, 3, 0x4001); }},
        {"object of unknown kind", [](auto& b) { PutObject(b, 3, 3, 0xE800); }},
        {"decoration beyond the table", [](auto& b) { PutObject(b, 3, 3, 0xC800 + 60); }},
        {"animal of unknown kind", [](auto& b) { b[ANIMALS_AT] = 7; }},
        {"file ends early", [](auto& b) { b.resize(b.size() - 200); }},
    };
    const MAP_HEADER header = holder->header;
    const std::vector<uint8_t> layers = LayerSnapshot();
    // The address is kept as well as the contents, since a refused load must leave the same
    // landscape object in place and published, not an equal copy.
    LANDSCAPE* const landscape = holder->Landscape();
    for (const DAMAGE& d : damages) {
        // Damage goes into a new copy of the good bytes, so the faults do not add up from one case
        // to the next.
        std::vector<uint8_t> bytes = good;
        d.apply(bytes);
        WriteFileBytes("damaged.twd", bytes);
        calls = HOOK_CALLS{};
        const WORLD_FILE_RESULT result = holder->LoadWorld("damaged.twd");
        EXPECT_EQ(result.outcome, WorldFileOutcome::Failed) << d.name;
        EXPECT_FALSE(result.message.empty()) << d.name;
        EXPECT_EQ(holder->Landscape(), landscape) << d.name;
        EXPECT_TRUE(landscape->IsPublished()) << d.name;
        EXPECT_EQ(LayerSnapshot(), layers) << d.name;
        EXPECT_EQ(std::memcmp(&holder->header, &header, sizeof header), 0) << d.name;
        EXPECT_EQ(calls.end, 1) << d.name;
        EXPECT_EQ(calls.reopen, 0) << d.name;
    }
    const WORLD_FILE_RESULT missing = holder->LoadWorld("nothere.twd");
    EXPECT_EQ(missing.outcome, WorldFileOutcome::Failed);
    EXPECT_EQ(holder->Landscape(), landscape);
}

// A save that fails says why and leaves the file that was there before as
// it was: nothing is written over it until the new world is complete.
TEST_F(EditorWorldFileTest, FailedSaveKeepsTheOldFile)
{
    MakeEditedWorld();
    const std::vector<uint8_t> old = SaveBytes("isle.twd");
    struct CASE {
        const char* name;
        const char* path;
        std::function<void()> spoil;
    };
    // The first entry captures this rather than the holder's address, because MakeEditedWorld
    // replaces the holder before the entry is run.
    const CASE cases[] = {
        {"more regions than the table holds", "isle.twd",
         [this] {
             // 256 islands of one triangle each, 4 nodes apart in the sea.
             holder->Resize(64, 64);
             // The old land must go first, or islands that touch it would merge. Steps of 4 over
             // 64 nodes give 16 * 16 = 256 islands, with the sea as one more region.
             FillTerrainRect(0, 0, 64, 64, editor_terrain::WATER);
             for (int16_t y = 0; y < 64; y += 4)
                 for (int16_t x = 0; x < 64; x += 4)
                     SetTerrainA(x, y, editor_terrain::MEADOW);
         }},
        {"a building code on the map", "isle.twd", [] { SetNodeObject(5, 5, 0x4001); }},
        {"no such folder", "NOFOLDER\\ISLE.TWD", [] {}},
    };
    for (const CASE& c : cases) {
        MakeEditedWorld();
        c.spoil();
        calls = HOOK_CALLS{};
        const WORLD_FILE_RESULT result = holder->SaveWorld(c.path);
        EXPECT_EQ(result.outcome, WorldFileOutcome::Failed) << c.name;
        EXPECT_FALSE(result.message.empty()) << c.name;
        EXPECT_EQ(ReadFileBytes("isle.twd"), old) << c.name;
        EXPECT_EQ(calls.end, 1) << c.name;
        EXPECT_NE(holder->Landscape(), nullptr) << c.name;
    }
}

TEST_F(EditorWorldFileTest, GameStartsAndRunsTheSavedWorld)
{
    MakeEditedWorld();
    SaveBytes("isle.wld");
    // The holder goes before the game's world is created, so that the editor's map and build
    // quality rules are no longer in force when the game sets up its own.
    holder.reset();
    WORLD_CONTAINER container;
    ASSERT_NE(container.world, nullptr);
    EXPECT_EQ(MAP_LAYERS.width, SIDE);
    EXPECT_EQ(GetNodeObject(8, 8), 0) << "the game clears the headquarters marks";
    EXPECT_NE(GetNodeFigure(6, 12), 0xFFFF) << "the animal lives";
    GAME_SPEED = 1;
    container.RunSteps(400);
    // At speed 1 the clock advances by one for each step, so 400 steps must end at 400. A smaller
    // value would mean that the run stopped early.
    EXPECT_EQ(GAME_TIME, 400u);
    // Bit 7 of the byte is not part of the height and is masked out, leaving the 14 that the
    // editor wrote.
    EXPECT_EQ(GetNodeHeight(12, 20) & 0x7F, 14);
}

}  // namespace
