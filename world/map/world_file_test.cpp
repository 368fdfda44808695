// World files: a write-read-write round trip byte for byte, the file size
// of a plain map, foreign and damaged files refused without a change, and
// content that would not read back never written.
#include "world/map/world_file.h"

#include "engine/core/dos_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/storable_test_support.h"
#include "world/map/map_file_error.h"
#include "world/map/region_table.h"
#include "world/map/terrain_rules.h"

namespace {

// Builds a small world, writes it through the real file functions and works on the resulting
// bytes: they are read back, compared, or patched at a known offset and read again. The offsets
// below are computed for a map of W x H nodes, so the patches fit files of that size and no other.
// MakeWorld leaves its landscape published, and the node setters and getters act on the published
// landscape, so the order in which worlds are made and read decides which one they reach.
constexpr uint16_t W = 16;
constexpr uint16_t H = 8;
constexpr size_t N = W * H;
// Offsets in a world file of W x H nodes.
constexpr size_t HEADER = 10;
// The header takes 82 bytes, so the region table starts at 92.
constexpr size_t REGIONS = HEADER + 82;
// 250 records of 9 bytes make 2250, which puts the landscape at 2342.
constexpr size_t LANDSCAPE_AT = REGIONS + 2250;
// The class id takes 2 bytes and 8 more precede the layers, so the first layer starts at 2352.
constexpr size_t LAYERS_AT = LANDSCAPE_AT + 2 + 8;
// Each layer has 16 bytes ahead of its nodes, here 16 + 128 = 144.
constexpr size_t LAYER_BYTES = 16 + N;
// 2352 + 14 * 144 = 4368, right behind the last layer.
constexpr size_t ANIMALS_AT = LAYERS_AT + 14 * LAYER_BYTES;

class WorldFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStorableClasses();
        RegisterLandscapeClasses();
    }

    // A small world: meadow with a lake, regions built, two animals.
    static void MakeWorld(WORLD_FILE& world, uint16_t width = W, uint16_t height = H)
    {
        world.header = EmptyMapHeader(width, height, 3);
        std::strcpy(world.header.title, "Tiny Isle");
        std::strcpy(world.header.info_text, "two players");
        world.header.climate = 1;
        for (int i = 0; i < MAP_HEADER_PLAYERS; ++i)
            world.header.player_character[i] = static_cast<uint8_t>(i + 1);
        world.header.hq_x[0] = 3;
        world.header.hq_y[0] = 4;
        // The setters below name no landscape and write to the published one, so the new landscape
        // has to exist before they run.
        world.SetLandscape(new LANDSCAPE(width, height));
        for (int16_t y = 0; y < height; ++y) {
            for (int16_t x = 0; x < width; ++x) {
                // Columns 8 to 11 get terrain 5 from top to bottom, which splits the land into two
                // parts.
                const uint8_t terrain = (x >= 8 && x < 12) ? 5 : 8;
                SetTerrainA(x, y, terrain);
                SetTerrainB(x, y, terrain);
                SetNodeHeight(x, y, static_cast<uint8_t>(10 + (x + y) % 3));
                SetNodeOwnership(x, y, 7);
                SetNodeShading(x, y, static_cast<uint8_t>(64 + x));
            }
        }
        // Has to follow the terrain loop, as the regions are built from the terrain. The result
        // lands in the global REGION_TABLE and is copied into the world from there.
        BuildRegionTable();
        std::memcpy(world.regions, REGION_TABLE, sizeof world.regions);
        // The second figure stands at (15, 7), so a map needs at least 16 columns and 8 rows to
        // hold both.
        if (width > 15 && height > 7) {
            SetNodeFigure(5, 2, 3);
            SetNodeFigure(15, 7, 6);
        }
        world.animals = CollectMapAnimals(*world.landscape);
    }

    // Takes the world by non-const reference because writing replaces its animal list.
    static std::vector<uint8_t> WrittenBytes(WORLD_FILE& world, const std::string& name)
    {
        WriteWorldFile(name.c_str(), world);
        EXPECT_FALSE(FileExists((name + ".new").c_str())) << "the temporary file is renamed into place";
        return ReadFileBytes(name);
    }
};

TEST_F(WorldFileTest, WriteReadWriteGivesTheSameBytes)
{
    WORLD_FILE world;
    MakeWorld(world);
    const std::string first = TestFileName("_first");
    const std::vector<uint8_t> bytes = WrittenBytes(world, first);
    // Two animals of five bytes and the end mark: 4368 + 10 + 1 = 4379.
    ASSERT_EQ(bytes.size(), ANIMALS_AT + 2 * 5 + 1);
    EXPECT_EQ(std::memcmp(bytes.data(), "WORLD_V1.0", 10), 0);
    // The animal of kind 3 stands in row 2 and the one of kind 6 in row 7, so kind 3 comes first.
    EXPECT_EQ(bytes[ANIMALS_AT], 3);
    EXPECT_EQ(bytes.back(), 255);

    WORLD_FILE read;
    ASSERT_TRUE(ReadWorldFile(first.c_str(), read));
    EXPECT_STREQ(read.header.title, "Tiny Isle");
    EXPECT_EQ(+read.header.hq_x[0], 3);
    EXPECT_EQ(read.header.player_character[6], 7);
    EXPECT_EQ(std::memcmp(read.regions, world.regions, sizeof read.regions), 0);
    EXPECT_EQ(read.animals, (std::vector<MAP_ANIMAL>{{3, 5, 2}, {6, 15, 7}}));
    EXPECT_EQ(world.animals, read.animals);
    ASSERT_NE(read.landscape, nullptr);
    // From here on the getters read the landscape just loaded, which is why the original's region
    // is fetched through its own layer below.
    EXPECT_TRUE(read.landscape->IsPublished());
    EXPECT_EQ(GetNodeShading(15, 0), 64 + 15);
    EXPECT_EQ(GetNodeRegion(9, 3), world.landscape->Layer(MapLayer::Region)->Get(9, 3));
    for (uint32_t i = 0; i < N; ++i)
        ASSERT_EQ(read.landscape->LayerBytes(MapLayer::Scratch)[i], 0);

    EXPECT_EQ(WrittenBytes(read, TestFileName("_second")), bytes);

    MAP_HEADER header;
    ASSERT_TRUE(ReadWorldFileHeader(first.c_str(), header));
    EXPECT_EQ(+header.width, W);
    EXPECT_STREQ(header.info_text, "two players");
}

TEST_F(WorldFileTest, PlainNinetySixSquareWorldHasTheKnownSize)
{
    WORLD_FILE world;
    MakeWorld(world, 96, 96);
    // Clearing the layer is enough to empty the written list; world.animals still holds both
    // animals at this point, and the writer replaces it.
    SetNodeFigure(5, 2, 0);
    SetNodeFigure(15, 7, 0);
    // 2352 bytes before the layers, 14 * (16 + 96 * 96) = 129248 for them and 1 for the end mark
    // make 131601.
    EXPECT_EQ(WrittenBytes(world, TestFileName()).size(), 131601u);
    // The last node of the map; its animal adds one record of five bytes.
    SetNodeFigure(95, 95, 1);
    EXPECT_EQ(WrittenBytes(world, TestFileName()).size(), 131606u);
}

TEST_F(WorldFileTest, AnimalsComeFromTheFigureLayerRowByRow)
{
    LANDSCAPE l(W, H);
    // Set in the opposite order to the expected list: row 1 has to come out before row 6, whatever
    // the order of the calls.
    SetNodeFigure(4, 6, 2);
    SetNodeFigure(9, 1, 0x0005);
    SetNodeFigure(1, 1, 0x0100);  // low byte 0: no animal
    const std::vector<MAP_ANIMAL> want = {{5, 9, 1}, {2, 4, 6}};
    EXPECT_EQ(CollectMapAnimals(l), want);
}

// Whatever list the caller hands over (in another order, short of an
// animal, naming a node without one, or with kinds that would not read back),
// the file lists the figure layer's animals row by row.
TEST_F(WorldFileTest, TheWrittenAnimalListIsTheFigureLayers)
{
    WORLD_FILE world;
    MakeWorld(world);
    const std::vector<uint8_t> expected = WrittenBytes(world, TestFileName("_layer"));
    // The last list holds a node outside the map, the end mark as a kind, kind 0 and a duplicate,
    // each of which ReadAnimals would trip over if it were written.
    const std::vector<std::vector<MAP_ANIMAL>> handed = {
        {{6, 15, 7}, {3, 5, 2}},
        {{3, 5, 2}},
        {},
        {{3, 5, 2}, {6, 15, 7}, {4, 0, 0}},
        {{2, 99, 0}, {255, 1, 1}, {0, 2, 2}, {3, 5, 2}, {3, 5, 2}},
    };
    for (size_t i = 0; i < handed.size(); ++i) {
        world.animals = handed[i];
        EXPECT_EQ(WrittenBytes(world, TestFileName("_handed")), expected) << "list " << i;
        EXPECT_EQ(world.animals, (std::vector<MAP_ANIMAL>{{3, 5, 2}, {6, 15, 7}})) << "list " << i;
    }
    ASSERT_EQ(expected.size(), ANIMALS_AT + 2 * 5 + 1);
    // Coordinates are stored low byte first, so (5, 2) with kind 3 becomes 3, 5, 0, 2, 0.
    const std::vector<uint8_t> list(expected.begin() + ANIMALS_AT, expected.end());
    EXPECT_EQ(list, (std::vector<uint8_t>{3, 5, 0, 2, 0, 6, 15, 0, 7, 0, 255}));
}

TEST_F(WorldFileTest, ForeignFileIsIgnored)
{
    const std::string name = TestFileName();
    // Differs from the magic in the tenth byte alone, so a comparison that stopped early would let
    // it through.
    WriteFileBytes(name, std::vector<uint8_t>{'W', 'O', 'R', 'L', 'D', '_', 'V', '1', '.', '1', 0, 0, 0});
    WORLD_FILE content;
    EXPECT_FALSE(ReadWorldFile(name.c_str(), content));
    EXPECT_EQ(content.landscape, nullptr);
    MAP_HEADER header{};
    // A marker value: it must survive, as a refused file leaves the caller's header alone.
    header.width = 77;
    EXPECT_FALSE(ReadWorldFileHeader(name.c_str(), header));
    EXPECT_EQ(+header.width, 77);
    // Shorter than the magic, which has to give false and not an exception.
    WriteFileBytes(name, std::vector<uint8_t>{'W', 'O'});
    EXPECT_FALSE(ReadWorldFile(name.c_str(), content));
}

// One named change to the bytes of a good file; the name identifies the case in failure messages.
struct DAMAGE {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
};

// Stores the low byte first, as the file does: 300 is 0x012C and becomes 0x2C, 0x01.
void PutU16(std::vector<uint8_t>& b, size_t at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The object code of node (x, y) in a written file: layers 4 and 5 hold its
// low and high byte.
void PutObjectCode(std::vector<uint8_t>& bytes, uint16_t x, uint16_t y, uint16_t code)
{
    // Uses W, so it fits files of that width. Node (2, 3) is 3 * 16 + 2 = 50; its low byte lies at
    // 2352 + 4 * 144 + 16 + 50 = 2994 and its high byte 144 further on.
    const size_t node = static_cast<size_t>(y) * W + x;
    bytes[LAYERS_AT + 4 * LAYER_BYTES + 16 + node] = static_cast<uint8_t>(code);
    bytes[LAYERS_AT + 5 * LAYER_BYTES + 16 + node] = static_cast<uint8_t>(code >> 8);
}

TEST_F(WorldFileTest, HeadquartersMarksAreTheOnlyFlagCodesRead)
{
    WORLD_FILE world;
    MakeWorld(world);
    std::vector<uint8_t> bytes = WrittenBytes(world, TestFileName("_marks"));
    // Index 0 and index 6 are the two ends of the range allowed for seven players.
    PutObjectCode(bytes, 2, 3, 0x8000);
    PutObjectCode(bytes, 9, 5, 0x8006);
    const std::string name = TestFileName("_marked");
    WriteFileBytes(name, bytes);
    WORLD_FILE read;
    ASSERT_TRUE(ReadWorldFile(name.c_str(), read));
    EXPECT_EQ(GetNodeObject(2, 3), 0x8000);
    EXPECT_EQ(GetNodeObject(9, 5), 0x8006);
}

TEST_F(WorldFileTest, DamagedFilesAreRefusedAndChangeNothing)
{
    // Several values sit just past a limit: player count 8, column 16 on a map 16 wide, flag index
    // 7. Flag code 1286 is 0x506, whose low byte 6 would pass alone, so it shows that the whole
    // index is compared.
    const DAMAGE damages[] = {
        {"no players", [](auto& b) { b[HEADER + 25] = 0; }},
        {"eight players", [](auto& b) { b[HEADER + 25] = 8; }},
        {"unknown climate", [](auto& b) { b[HEADER + 24] = 4; }},
        {"width 0", [](auto& b) { PutU16(b, HEADER + 20, 0); }},
        {"width 300", [](auto& b) { PutU16(b, HEADER + 20, 300); }},
        {"odd height", [](auto& b) { PutU16(b, HEADER + 22, 7); }},
        {"header size not the landscape's", [](auto& b) { PutU16(b, HEADER + 20, 32); }},
        {"title without its end", [](auto& b) { std::memset(&b[HEADER], 'A', 20); }},
        {"second text without its end", [](auto& b) { std::memset(&b[HEADER + 26], 'B', 20); }},
        {"region of kind 3", [](auto& b) { b[REGIONS + 9 * 5] = 3; }},
        {"region seed outside the map",
         [](auto& b) {
             // The seed value 8 is one past the last row, 7, though it would still fit as a
             // column.
             b[REGIONS + 9 * 7] = 1;
             PutU16(b, REGIONS + 9 * 7 + 3, 8);
         }},
        {"landscape of another class", [](auto& b) { PutU16(b, LANDSCAPE_AT, 10000); }},
        {"landscape layer of another class", [](auto& b) { PutU16(b, LAYERS_AT + 4 * LAYER_BYTES, 1); }},
        {"flag code beyond the headquarters marks", [](auto& b) { PutObjectCode(b, 2, 3, 0x8007); }},
        {"flag code 1286", [](auto& b) { PutObjectCode(b, 2, 3, 0x8506); }},
        {"building code", [](auto& b) { PutObjectCode(b, 2, 3, 0x4000); }},
        {"object of unknown kind", [](auto& b) { PutObjectCode(b, 2, 3, 0xE800); }},
        {"decoration beyond the table", [](auto& b) { PutObjectCode(b, 2, 3, 0xC800 + 55); }},
        {"region id 251 on a node", [](auto& b) { b[ANIMALS_AT - 3] = 251; }},
        {"animal of kind 0", [](auto& b) { b[ANIMALS_AT] = 0; }},
        {"animal outside the map", [](auto& b) { PutU16(b, ANIMALS_AT + 5 + 1, 16); }},
        {"two animals on one node",
         [](auto& b) {
             // Moves the second animal to (5, 2), where the first one stands; each position is
             // valid by itself.
             PutU16(b, ANIMALS_AT + 5 + 1, 5);
             PutU16(b, ANIMALS_AT + 5 + 3, 2);
         }},
        {"animal list without its end", [](auto& b) { b.pop_back(); }},
        {"data after the animal list", [](auto& b) { b.push_back(0); }},
        {"cut in the landscape", [](auto& b) { b.resize(LAYERS_AT + 3 * LAYER_BYTES + 7); }},
        {"cut in the region table", [](auto& b) { b.resize(REGIONS + 100); }},
    };

    WORLD_FILE good;
    MakeWorld(good);
    const std::vector<uint8_t> image = WrittenBytes(good, TestFileName("_good"));
    // Confirms the offset used by the region id case: three bytes before the animals is node 125,
    // and 7 * 16 + 13 = 125.
    ASSERT_EQ(image[ANIMALS_AT - 3], good.landscape->Layer(MapLayer::Region)->Get(13, 7));

    WORLD_FILE content;
    // Made after the good world so that its landscape is the published one, the state each failed
    // read must keep.
    MakeWorld(content);
    // The image has climate 1, so a header copied by a failed read would show.
    content.header.climate = 2;
    const LANDSCAPE* in_play = content.landscape;
    ASSERT_TRUE(in_play->IsPublished());
    // Starts after both worlds are built, so it measures what the failed reads take and give back.
    HEAP_BALANCE balance;
    for (const DAMAGE& d : damages) {
        std::vector<uint8_t> bytes = image;
        d.apply(bytes);
        const std::string name = TestFileName("_damaged");
        WriteFileBytes(name, bytes);
        try {
            ReadWorldFile(name.c_str(), content);
            // Reached when the read returns at all, so a false result counts as a failure too:
            // these files keep their magic and must throw.
            ADD_FAILURE() << d.name << " was read";
        } catch (const FILE_ERROR& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << d.name;
        }
        EXPECT_EQ(content.landscape, in_play) << d.name;
        EXPECT_EQ(content.header.climate, 2) << d.name;
        EXPECT_EQ(content.animals.size(), 2u) << d.name;
        EXPECT_TRUE(in_play->IsPublished()) << d.name;
        EXPECT_EQ(MAP_LAYERS.width, W) << d.name;
    }
    EXPECT_TRUE(balance.Balanced());
}

TEST_F(WorldFileTest, DamagedHeaderIsRefusedByTheHeaderReader)
{
    WORLD_FILE good;
    MakeWorld(good);
    std::vector<uint8_t> bytes = WrittenBytes(good, TestFileName("_good"));
    bytes[HEADER + 25] = 9;
    const std::string name = TestFileName("_bad");
    WriteFileBytes(name, bytes);
    MAP_HEADER header{};
    EXPECT_THROW(ReadWorldFileHeader(name.c_str(), header), MAP_FILE_ERROR);
    // The damaged count of 9 must not reach the caller, whose header was zeroed.
    EXPECT_EQ(header.player_count, 0);
}

TEST_F(WorldFileTest, ContentThatWouldNotReadBackIsNotWritten)
{
    WORLD_FILE world;
    MakeWorld(world);
    const std::string name = TestFileName();
    // A good file stands under the name first, so each refused write can be shown to leave its
    // bytes alone.
    const std::vector<uint8_t> before = WrittenBytes(world, name);
    // The last two entries ignore their argument and change the published landscape, which belongs
    // to the world that MakeWorld has just built.
    const std::function<void(WORLD_FILE&)> faults[] = {
        [](WORLD_FILE& w) { w.header.player_count = 0; },
        [](WORLD_FILE& w) { w.regions[4].kind = 9; },
        [](WORLD_FILE& w) { w.landscape->Layer(MapLayer::Region)->Set(1, 1, 255); },
        [](WORLD_FILE& w) { w.SetLandscape(nullptr); },
        [](WORLD_FILE&) { SetNodeObject(4, 4, 0x8007); },
        [](WORLD_FILE&) { SetNodeObject(4, 4, 0x4001); },
    };
    for (size_t i = 0; i < std::size(faults); ++i) {
        // A new world for each round keeps the faults from adding up, so each refusal comes from
        // its own fault.
        WORLD_FILE broken;
        MakeWorld(broken);
        faults[i](broken);
        EXPECT_THROW(WriteWorldFile(name.c_str(), broken), MAP_FILE_ERROR) << "fault " << i;
        EXPECT_EQ(ReadFileBytes(name), before) << "fault " << i;
    }
}

TEST_F(WorldFileTest, AWriteThatFailsLeavesNoTemporaryFileBehind)
{
    // A folder in the world's place lets the whole file be written and
    // refuses only the final rename over it.
    WORLD_FILE world;
    MakeWorld(world);
    const std::string name = TestFileName();
    std::filesystem::create_directory(name);
    // Gives the folder some content, so that the checks below can tell whether the failed write
    // disturbed it.
    std::ofstream(std::filesystem::path(name) / "kept") << "kept";
    EXPECT_THROW(WriteWorldFile(name.c_str(), world), FILE_ERROR);
    EXPECT_FALSE(std::filesystem::exists(name + ".new"));
    EXPECT_TRUE(std::filesystem::is_directory(name));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(name) / "kept"));
    std::filesystem::remove_all(name);
}

TEST_F(WorldFileTest, HeadquartersPositionsNeverMakeAFileDamaged)
{
    // Player 0's headquarters stands at (3, 4) in the good file; the others
    // are unplaced (0xFFFF, 0xFFFF).
    const DAMAGE cases[] = {
        {"x none, y left from a player count lowered in the editor", [](auto& b) { PutU16(b, HEADER + 46 + 4 + 2, 40); }},
        {"outside the map", [](auto& b) { PutU16(b, HEADER + 46, 16); }},
        {"x inside, y none", [](auto& b) { PutU16(b, HEADER + 46 + 2, 0xFFFF); }},
    };
    WORLD_FILE good;
    MakeWorld(good);
    const std::vector<uint8_t> image = WrittenBytes(good, TestFileName("_good"));
    for (const DAMAGE& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = image;
        c.apply(bytes);
        const std::string name = TestFileName("_hq");
        WriteFileBytes(name, bytes);
        WORLD_FILE read;
        ASSERT_TRUE(ReadWorldFile(name.c_str(), read));
        // Rebuilt from the patched bytes, low byte first: 16 in the case outside the map, 3 in the
        // other two.
        EXPECT_EQ(+read.header.hq_x[0], bytes[HEADER + 46] | bytes[HEADER + 47] << 8);
        const std::string written = TestFileName("_hq_written");
        // The writer has to accept the same positions, or a map that was read could not be saved
        // again.
        EXPECT_NO_THROW(WriteWorldFile(written.c_str(), read));
    }
}

}  // namespace
