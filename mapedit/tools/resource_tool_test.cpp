/*
 * Runs the resource tool once on node (12, 12) and compares the whole resources byte. The table
 * cases rebuild the map in a single terrain, so that all triangles around the node agree; the last
 * test mixes terrains instead. Expected bytes combine ground class, kind and amount, as in 0x51 =
 * 0x40 | 0x10 | 1.
 */
#include "mapedit/tools/resource_tool.h"

#include "mapedit/tools/tool_test_fixture.h"

namespace {

struct RESOURCE_CASE {
    const char* name;
    uint8_t terrain;
    uint8_t before;
    // Given as it sits in the byte: 0x00, 0x08, 0x10 or 0x18, not 0 to 3.
    uint8_t kind;
    bool add;
    uint8_t after;
};

class RESOURCE_TEST : public TOOL_TEST, public ::testing::WithParamInterface<RESOURCE_CASE> {};

TEST_P(RESOURCE_TEST, SetsGroundClassAndAmount)
{
    const RESOURCE_CASE c = GetParam();
    MakeMap(TOOL_MAP_SIDE, TOOL_MAP_SIDE, c.terrain, 0);
    SetNodeResources(12, 12, c.before);
    ApplyResourceTool(12, 12, c.kind, c.add);
    EXPECT_EQ(GetNodeResources(12, 12), c.after) << c.name;
}

// In the mended case 0x23 first turns into 0x43, then gains a unit to 0x44. Removal ignores the
// kind: 0x5A holds kind 0x18, yet a call with 0x10 takes one off.
INSTANTIATE_TEST_SUITE_P(
    Grounds, RESOURCE_TEST,
    ::testing::Values(
        RESOURCE_CASE{"first unit", test_terrain::MOUNTAIN, 0x00, 0x10, true, 0x51},
        RESOURCE_CASE{"one more", test_terrain::MOUNTAIN, 0x53, 0x10, true, 0x54},
        RESOURCE_CASE{"stops at seven", test_terrain::MOUNTAIN, 0x57, 0x10, true, 0x57},
        RESOURCE_CASE{"other kind starts at one", test_terrain::MOUNTAIN, 0x55, 0x08, true, 0x49},
        RESOURCE_CASE{"kind zero counts too", test_terrain::MOUNTAIN, 0x43, 0x00, true, 0x44},
        RESOURCE_CASE{"remove one", test_terrain::MOUNTAIN, 0x53, 0x10, false, 0x52},
        RESOURCE_CASE{"remove stops at zero", test_terrain::MOUNTAIN, 0x58, 0x18, false, 0x58},
        RESOURCE_CASE{"remove any kind", test_terrain::MOUNTAIN, 0x5A, 0x10, false, 0x59},
        RESOURCE_CASE{"ground class mended first", test_terrain::MOUNTAIN, 0x23, 0x00, true, 0x44},
        RESOURCE_CASE{"meadow gets its class only", test_terrain::MEADOW, 0x85, 0x10, true, 0x25},
        RESOURCE_CASE{"water gets its class only", test_terrain::WATER, 0x03, 0x10, false, 0x83},
        RESOURCE_CASE{"other ground unchanged", test_terrain::CLASS_6, 0x37, 0x10, true, 0x37}));

TEST_F(TOOL_TEST, NodeOfMixedGroundKeepsItsByte)
{
    // Only one of the two triangles stored with each node turns to mountain, so the ground around
    // (12, 12) is mixed and no class applies to all of it.
    for (int y = 0; y < TOOL_MAP_SIDE; ++y) {
        for (int x = 0; x < TOOL_MAP_SIDE; ++x)
            SetTerrainA(X(x), X(y), test_terrain::MOUNTAIN);
    }
    // Kind 0x18 with amount 3: on pure mining ground the same call would give 0x5C.
    SetNodeResources(12, 12, 0x5B);
    ApplyResourceTool(12, 12, 0x18, true);
    EXPECT_EQ(GetNodeResources(12, 12), 0x5B);
}

}  // namespace
