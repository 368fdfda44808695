/*
 * Checks what one application of a tool does to a node's object, figure and resources. A parameter
 * table runs ApplyToolToCell once per row on node 16, 16 and compares the node, and its neighbour
 * at 17, 16, with the expected state. Tests with random choices apply the tool to a band of nodes
 * and compare the set of codes that appear. All of them steer the tool through EDITOR_TOOLS, which
 * the fixture resets for each test, so a test sets only what differs from the start values.
 */
#include "mapedit/tools/tool_cell.h"

#include <set>

#include "mapedit/tools/tool_test_fixture.h"
#include "world/map/headquarters_rule.h"
#include "world/map/map_object_type.h"

namespace {

// The high byte of the offset is the variant, 1, and the low three bits are the stones, 3, in the
// layout that the rock test below expects.
constexpr uint16_t ROCK = map_object::ROCK + 0x0103;
constexpr uint16_t GROWN_TREE = map_object::TREE + 0x30;
// The mark of the second player, as players count from 0.
constexpr uint16_t MARK = HEADQUARTERS_MARK + 1;
constexpr uint16_t ANY_ROCK = map_object::ROCK;
constexpr uint16_t KIND = map_object::KIND_MASK;
// A grown tree of species 3 with any picture variant.
constexpr uint16_t SPECIES_3 = map_object::TREE + (3 << map_object::TREE_SPECIES_SHIFT) + 0x30;
// Clears the low three bits, where the randomly drawn picture variant lies, so that species and
// growth are still compared exactly.
constexpr uint16_t TREE_BUT_VARIANT = 0xFFF8;

// One row of the table: the settings, the node before and the node after. The object is masked
// before the comparison, so object_after must not have bits outside object_mask.
struct CELL_CASE {
    const char* name;
    uint16_t mode;
    uint16_t reverse;
    uint16_t overwrite;
    uint16_t erase;
    uint16_t object_before;
    uint16_t figure_before;
    uint16_t object_mask;  // the bits of the object compared
    uint16_t object_after;
    uint16_t figure_after;
};

class CELL_TEST : public TOOL_TEST, public ::testing::WithParamInterface<CELL_CASE> {};

TEST_P(CELL_TEST, ChangesTheNodeAsItsModeSays)
{
    const CELL_CASE c = GetParam();
    EDITOR_TOOLS.toolMode = c.mode;
    EDITOR_TOOLS.reverse = c.reverse;
    EDITOR_TOOLS.overwrite = c.overwrite;
    EDITOR_TOOLS.eraseMode = c.erase;
    // With climate 0, tree choice 3 gives species 3. The animal choice is the kind minus 1, so
    // choice 2 places figure 3, the value the animal rows expect.
    EDITOR_TOOLS.treeChoice = 3;
    EDITOR_TOOLS.animalChoice = 2;
    SetNodeObject(16, 16, c.object_before);
    SetNodeFigure(16, 16, c.figure_before);
    ApplyToolToCell(world, 16, 16);
    EXPECT_EQ(GetNodeObject(16, 16) & c.object_mask, c.object_after) << c.name;
    EXPECT_EQ(GetNodeFigure(16, 16), c.figure_after) << c.name;
    // The tools work on the one node only.
    EXPECT_EQ(GetNodeObject(17, 16), 0) << c.name;
    EXPECT_EQ(GetNodeFigure(17, 16), 0) << c.name;
}

// After the name and mode, the three flags are reverse, overwrite and erase. Objects and animals
// are independent when placing: an animal goes under a tree without overwrite, and removing a rock
// leaves figure 4 in place. Erasing clears both, but on a headquarters mark it leaves the figure
// too, so that row expects 3 before and after.
INSTANTIATE_TEST_SUITE_P(
    Tools, CELL_TEST,
    ::testing::Values(
        CELL_CASE{"tree on a free node", TOOL_MODE_TREES, 0, 0, 0, 0, 0, TREE_BUT_VARIANT, SPECIES_3, 0},
        CELL_CASE{"tree beside a rock", TOOL_MODE_TREES, 0, 0, 0, ROCK, 0, 0xFFFF, ROCK, 0},
        CELL_CASE{"tree over a rock", TOOL_MODE_TREES, 0, 1, 0, ROCK, 0, TREE_BUT_VARIANT, SPECIES_3, 0},
        CELL_CASE{"tree over a mark", TOOL_MODE_TREES, 0, 1, 0, MARK, 0, 0xFFFF, MARK, 0},
        CELL_CASE{"remove any object", TOOL_MODE_TREES, 1, 0, 0, ROCK, 4, 0xFFFF, 0, 4},
        CELL_CASE{"remove keeps a mark", TOOL_MODE_TREES, 1, 0, 0, MARK, 0, 0xFFFF, MARK, 0},
        CELL_CASE{"rock on a free node", TOOL_MODE_ROCKS, 0, 0, 0, 0, 0, KIND, ANY_ROCK, 0},
        CELL_CASE{"rock beside a tree", TOOL_MODE_ROCKS, 0, 0, 0, GROWN_TREE, 0, 0xFFFF, GROWN_TREE, 0},
        CELL_CASE{"rock over a mark", TOOL_MODE_ROCKS, 0, 1, 0, MARK, 0, 0xFFFF, MARK, 0},
        CELL_CASE{"remove a tree", TOOL_MODE_ROCKS, 1, 0, 0, GROWN_TREE, 0, 0xFFFF, 0, 0},
        CELL_CASE{"erase object and animal", TOOL_MODE_HEIGHTS, 0, 0, 1, GROWN_TREE, 3, 0xFFFF, 0, 0},
        CELL_CASE{"erase keeps a mark", TOOL_MODE_TREES, 0, 0, 1, MARK, 3, 0xFFFF, MARK, 3},
        CELL_CASE{"animal on a free node", TOOL_MODE_ANIMALS, 0, 0, 0, 0, 0, 0xFFFF, 0, 3},
        CELL_CASE{"animal under a tree", TOOL_MODE_ANIMALS, 0, 0, 0, GROWN_TREE, 0, 0xFFFF, GROWN_TREE, 3},
        CELL_CASE{"animal beside an animal", TOOL_MODE_ANIMALS, 0, 0, 0, 0, 5, 0xFFFF, 0, 5},
        CELL_CASE{"animal over an animal", TOOL_MODE_ANIMALS, 0, 1, 0, 0, 5, 0xFFFF, 0, 3},
        CELL_CASE{"remove an animal", TOOL_MODE_ANIMALS, 1, 0, 0, GROWN_TREE, 5, 0xFFFF, GROWN_TREE, 0},
        CELL_CASE{"mode without action", TOOL_MODE_UNUSED, 0, 1, 0, ROCK, 5, 0xFFFF, ROCK, 5},
        CELL_CASE{"headquarters is the brush's", TOOL_MODE_HEADQUARTERS, 0, 0, 0, 0, 0, 0xFFFF, 0, 0}));

TEST_F(TOOL_TEST, DecorationsAndTreesOverwriteAnythingButAMark)
{
    EDITOR_TOOLS.overwrite = 1;
    // Any group other than 0 makes the rocks mode place decorations, so the loop covers trees and
    // decorations.
    EDITOR_TOOLS.decorGroup = 2;
    for (const uint16_t mode : {TOOL_MODE_TREES, TOOL_MODE_ROCKS}) {
        EDITOR_TOOLS.toolMode = mode;
        for (uint8_t player = 0; player < MAP_HEADER_PLAYERS; ++player) {
            SetNodeObject(10, 10, HEADQUARTERS_MARK + player);
            ApplyToolToCell(world, 10, 10);
            EXPECT_EQ(GetNodeObject(10, 10), HEADQUARTERS_MARK + player) << "mode " << mode;
        }
    }
}

// Random choices over many nodes: the set of results tells the table row
// and the drawing range apart.
std::set<uint16_t> PlaceOnRow(const TOOL_WORLD& world, uint16_t mask)
{
    std::set<uint16_t> seen;
    // 32 columns by 3 rows give 96 draws, enough for each expected code to turn up. The generator
    // starts from a fixed seed, so the result is repeatable.
    for (int x = 0; x < TOOL_MAP_SIDE; ++x) {
        for (int y = 6; y < 9; ++y) {
            ApplyToolToCell(world, x, y);
            seen.insert(GetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y)) & mask);
        }
    }
    return seen;
}

TEST_F(TOOL_TEST, RocksTakeTwoVariantsAndOneToSixStones)
{
    EDITOR_TOOLS.toolMode = TOOL_MODE_ROCKS;
    // The mask keeps the high byte with the variant and the low three bits with the stones; 2
    // variants by 6 counts make the 12 codes. The decoration group stays at its start value 0,
    // which means rocks.
    EXPECT_EQ(PlaceOnRow(world, 0xFF07),
              (std::set<uint16_t>{0xCC01, 0xCC02, 0xCC03, 0xCC04, 0xCC05, 0xCC06, 0xCD01, 0xCD02, 0xCD03, 0xCD04,
                                  0xCD05, 0xCD06}));
}

TEST_F(TOOL_TEST, DecorationsComeFromTheGroupOfTheClimate)
{
    EDITOR_TOOLS.toolMode = TOOL_MODE_ROCKS;
    EDITOR_TOOLS.decorGroup = 3;
    // Same header and generator as the fixture's world, but climate 1, so another row of the
    // decoration table is used.
    const TOOL_WORLD winter{header, 1, random};
    EXPECT_EQ(PlaceOnRow(winter, 0xFFFF),
              (std::set<uint16_t>{0xC800 + 24, 0xC800 + 25, 0xC800 + 26, 0xC800 + 27, 0xC800 + 28, 0xC800 + 29,
                                  0xC800 + 30}));
    // The nodes still hold the winter decorations. Without overwrite the second pass would leave
    // them and collect the winter codes again.
    EDITOR_TOOLS.overwrite = 1;
    EXPECT_EQ(PlaceOnRow(world, 0xFFFF), (std::set<uint16_t>{0xC800 + 12, 0xC800 + 13}));
}

TEST_F(TOOL_TEST, MixedTreeChoicesDrawTheirSpecies)
{
    EDITOR_TOOLS.toolMode = TOOL_MODE_TREES;
    // The three passes below use the same nodes, so each must be able to replace the trees of the
    // one before.
    EDITOR_TOOLS.overwrite = 1;
    const auto species = [](const std::set<uint16_t>& codes) {
        std::set<int> s;
        for (const uint16_t code : codes)
            s.insert((code >> map_object::TREE_SPECIES_SHIFT) & 15);
        return s;
    };
    // Choices 9 and 10 are the two mixes in climate 0: one draws species 0 to 2, the other 3 or 4.
    EDITOR_TOOLS.treeChoice = 9;
    EXPECT_EQ(species(PlaceOnRow(world, 0xFFC0)), (std::set<int>{0, 1, 2}));
    EDITOR_TOOLS.treeChoice = 10;
    EXPECT_EQ(species(PlaceOnRow(world, 0xFFC0)), (std::set<int>{3, 4}));
    // In climate 2 the same kind of choice leads to another species: choice 2 gives species 6,
    // which shows that the climate selects the table row.
    const TOOL_WORLD steppe{header, 2, random};
    EDITOR_TOOLS.treeChoice = 2;
    EXPECT_EQ(species(PlaceOnRow(steppe, 0xFFC0)), (std::set<int>{6}));
}

TEST_F(TOOL_TEST, ResourceChoiceNamesTheKind)
{
    for (int y = 0; y < TOOL_MAP_SIDE; ++y) {
        for (int x = 0; x < TOOL_MAP_SIDE; ++x) {
            // Replaces the fixture's meadow over the whole map, so the node under test has nothing
            // but mountain around it.
            SetTerrainA(X(x), X(y), test_terrain::MOUNTAIN);
            SetTerrainB(X(x), X(y), test_terrain::MOUNTAIN);
        }
    }
    EDITOR_TOOLS.toolMode = TOOL_MODE_RESOURCES;
    const struct {
        uint8_t choice;
        uint8_t kind;
    } cases[] = {{0, 0x10}, {1, 0x08}, {2, 0x00}, {3, 0x18}};
    for (const auto& c : cases) {
        EDITOR_TOOLS.resourceChoice = c.choice;
        // 0x47 is ground 2 in the top three bits and amount 7; flipping bit 3 of the kind makes it
        // differ from the chosen one. For choice 0 the byte starts as 0x5F and must end as 0x52:
        // the new kind with amount 2 after two applications, none of the old 7 carried over.
        SetNodeResources(12, 12, static_cast<uint8_t>(0x47 | (c.kind ^ 0x08)));  // another kind, full
        ApplyToolToCell(world, 12, 12);
        ApplyToolToCell(world, 12, 12);
        EXPECT_EQ(GetNodeResources(12, 12), 0x40 | c.kind | 2) << int{c.choice};
    }
    EDITOR_TOOLS.reverse = 1;
    // The last case left 0x5A, kind 3 with amount 2; one reversed application takes a single unit
    // and gives 0x59.
    ApplyToolToCell(world, 12, 12);
    EXPECT_EQ(GetNodeResources(12, 12), 0x40 | 0x18 | 1);
}

}  // namespace
