// The editor's build quality on small fixtures: the byte of the centre node
// for each surrounding, headquarters marks leaving the ground as it is, and
// the harbour-site bit cleared by every update.
#include "mapedit/world/editor_build_quality.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/random.h"
#include "mapedit/world/editor_world_test_fixture.h"
#include "world/map/build_quality.h"
#include "world/map/map_objects.h"

namespace {

// The map is 32 by 32, so the nodes that the cases shape, up to two rings from here, lie clear of
// the edges and no result depends on folding.
constexpr MAP_NODE CENTRE{16, 16};

class EditorBuildQualityTest : public EDITOR_WORLD_TEST {
protected:
    // Builds a fresh holder, so objects, heights and quality bytes of an earlier case are gone.
    // The paint then covers both triangles of the whole map, the water band included. The ground
    // lies at height 10, which is why the cases write 11 for a flag place 1 higher.
    void MakeLand(uint8_t terrain)
    {
        MakeHolder(32, 32);
        PaintAll(terrain);
    }
    static MAP_NODE Beside(int d) { return NeighbourNode(CENTRE, d); }
};

TEST_F(EditorBuildQualityTest, CentreByteForEachSurrounding)
{
    const MAP_NODE flag_place = NeighbourNode(CENTRE, DIR_SOUTH_EAST);
    struct CASE {
        const char* name;
        uint8_t terrain;
        std::function<void()> shape;
        uint8_t byte;
    };
    // The low three bits of the expected byte are the building class, and 4 there means a large
    // building. So 0x04 and 0x0C both count as large sites, while 0x0D gives 5 and 0x68 gives 0.
    // The limit for the flag place differs by ground: a meadow loses the large site at 2 higher, a
    // mine changes at 4 higher.
    const CASE cases[] = {
        {"flat meadow: large, nothing forbidden", editor_terrain::MEADOW, [] {}, 0x04},
        {"flat building land that is no meadow: no planting", 6, [] {}, 0x0C},
        {"flag place 1 higher", editor_terrain::MEADOW, [&] { SetHeight(flag_place, 11); }, 0x04},
        {"flag place 2 higher", editor_terrain::MEADOW, [&] { SetHeight(flag_place, 12); }, 0x01},
        {"a tree on it", editor_terrain::MEADOW, [] { SetNodeObject(CENTRE.x, CENTRE.y, 0xC430); }, 0x68},
        {"a tree beside", editor_terrain::MEADOW,
         [] { SetNodeObject(Beside(DIR_WEST).x, Beside(DIR_WEST).y, 0xC430); }, 0x02},
        {"a rock beside", editor_terrain::MEADOW,
         [] { SetRockAt(Beside(DIR_WEST).x, Beside(DIR_WEST).y, 0, 4); }, 0x09},
        {"a headquarters mark on it", editor_terrain::MEADOW,
         [] { SetNodeObject(CENTRE.x, CENTRE.y, 0x8001); }, 0x04},
        {"a headquarters mark beside", editor_terrain::MEADOW,
         [] { SetNodeObject(Beside(DIR_NORTH_EAST).x, Beside(DIR_NORTH_EAST).y, 0x8002); }, 0x04},
        {"a headquarters mark on the flag place", editor_terrain::MEADOW,
         [&] { SetNodeObject(flag_place.x, flag_place.y, 0x8000); }, 0x04},
        {"a hill two rings away", editor_terrain::MEADOW,
         [] { SetNodeHeight(CENTRE.x, static_cast<int16_t>(CENTRE.y - 2), 13); }, 0x02},
        {"mine, flag place 3 higher", editor_terrain::MOUNTAIN, [&] { SetHeight(flag_place, 13); }, 0x0D},
        {"mine, flag place 4 higher", editor_terrain::MOUNTAIN, [&] { SetHeight(flag_place, 14); }, 0x09},
        {"water", editor_terrain::WATER, [] {}, 0x78},
        {"bit 7 kept and stops", editor_terrain::MEADOW, [] { SetBuildQuality(CENTRE.x, CENTRE.y, 0x80); }, 0xF8},
    };
    for (const CASE& c : cases) {
        // The map must be rebuilt before the shape is applied, since MakeLand would wipe it out
        // again.
        MakeLand(c.terrain);
        c.shape();
        ComputeBuildQuality(CENTRE.x, CENTRE.y);
        EXPECT_EQ(GetBuildQuality(CENTRE.x, CENTRE.y), c.byte) << c.name;
        EXPECT_EQ(mapedit::IsLargeBuildingSite(CENTRE.x, CENTRE.y), (c.byte & 7) == 4) << c.name;
    }
}

// A game's flag codes are flags: the same mark beside the node takes room
// that a large building needs. The editor's rules end with the holder.
TEST_F(EditorBuildQualityTest, GameRulesReturnWithoutAHolder)
{
    MakeLand(editor_terrain::MEADOW);
    SetNodeObject(Beside(DIR_NORTH_EAST).x, Beside(DIR_NORTH_EAST).y, 0x8002);
    EXPECT_EQ(GetBuildQualityRules(), BuildQualityRules::Editor);
    // The layers belong to the holder's landscape, so they are copied while it still exists, 32 *
    // 32 bytes for each layer.
    LANDSCAPE kept(32, 32);
    for (int i = 0; i < MAP_LAYER_COUNT; ++i)
        std::memcpy(kept.layers[i]->Bytes(), holder->Landscape()->layers[i]->Bytes(), 32 * 32);
    // The editor's rules end here, together with the holder's own map. Publishing the copy
    // afterwards gives the node functions a map to work on again, with the mark still in place.
    holder.reset();
    kept.PublishLayers();
    EXPECT_EQ(GetBuildQualityRules(), BuildQualityRules::Game);
    ComputeBuildQuality(CENTRE.x, CENTRE.y);
    EXPECT_EQ(GetBuildQuality(CENTRE.x, CENTRE.y) & 7, 3) << "the flag takes room a large building needs";
}

TEST_F(EditorBuildQualityTest, UpdatesClearTheHarbourSiteBit)
{
    MakeLand(editor_terrain::MEADOW);
    const MAP_NODE far{4, 4};
    // The three nodes start at 0x48. The update around the centre brings the centre and its east
    // neighbour to 0x08 but does not reach node 4, 4, which keeps 0x48 until the update of the
    // whole map.
    for (MAP_NODE n : {CENTRE, Beside(DIR_EAST), far})
        SetTerrainB(n.x, n.y, 0x40 | editor_terrain::MEADOW);
    UpdateBuildQualityAround(CENTRE.x, CENTRE.y);
    EXPECT_EQ(GetTerrainB(CENTRE.x, CENTRE.y), editor_terrain::MEADOW);
    EXPECT_EQ(GetTerrainB(Beside(DIR_EAST).x, Beside(DIR_EAST).y), editor_terrain::MEADOW);
    EXPECT_EQ(GetTerrainB(far.x, far.y), 0x40 | editor_terrain::MEADOW) << "not visited";
    UpdateBuildQualityAll();
    EXPECT_EQ(GetTerrainB(far.x, far.y), editor_terrain::MEADOW);
}

// Resource icons show where the resources byte says mining ground is: an
// update keeps a mining node's kind and amount under its ground class and
// takes them from any other ground at once, not only at the next save.
TEST_F(EditorBuildQualityTest, UpdatesKeepTheResourcesByteInStepWithTheGround)
{
    struct CASE {
        const char* name;
        uint8_t terrain;
        uint8_t before;
        uint8_t after;
    };
    // In the first case 0x93 keeps its kind and amount, 0x13, and the old class 0x80 gives way to
    // 0x40, the class of mining ground, which makes 0x53. On meadow and water the whole byte goes
    // to 0.
    const CASE cases[] = {
        {"mountain: kind and amount kept, ground class set", editor_terrain::MOUNTAIN, 0x93, 0x53},
        {"mountain without resources", editor_terrain::MOUNTAIN, 0x00, 0x40},
        {"meadow painted over a mountain", editor_terrain::MEADOW, 0x4B, 0x00},
        {"water painted over a mountain", editor_terrain::WATER, 0x4B, 0x00},
        {"meadow with a ground class of the last save", editor_terrain::MEADOW, 0x21, 0x00},
    };
    for (const CASE& c : cases) {
        MakeLand(c.terrain);
        SetNodeResources(CENTRE.x, CENTRE.y, c.before);
        const MAP_NODE beside = Beside(DIR_WEST);
        // The neighbour gets the same byte, to show that the update around a node covers the ring
        // and not just the node itself.
        SetNodeResources(beside.x, beside.y, c.before);
        UpdateBuildQualityAround(CENTRE.x, CENTRE.y);
        EXPECT_EQ(GetNodeResources(CENTRE.x, CENTRE.y), c.after) << c.name;
        EXPECT_EQ(GetNodeResources(beside.x, beside.y), c.after) << c.name << ", the neighbour";
    }
}

TEST_F(EditorBuildQualityTest, PlantedTreeLimitsItsNeighbours)
{
    MakeLand(editor_terrain::MEADOW);
    UpdateBuildQualityAll();
    RANDOM random(5);
    mapedit::PlantTree(CENTRE.x, CENTRE.y, 3, true, random);
    // The mask drops the low three bits, which hold the variant drawn from the generator, so the
    // check does not depend on the seed. The expected code is 0xC400 + 0xC0 + 0x30 = 0xC4F0.
    EXPECT_EQ(GetNodeObject(CENTRE.x, CENTRE.y) & 0xFFF8, 0xC400 | 3 << 6 | 0x30) << "species 3, grown";
    EXPECT_EQ(GetBuildQuality(CENTRE.x, CENTRE.y), 0x68);
    const MAP_NODE west = Beside(DIR_WEST);
    EXPECT_EQ(GetBuildQuality(west.x, west.y), 0x02) << "small beside a tree";
}

TEST_F(EditorBuildQualityTest, MaxHeightStepAroundIsTheSteepestNeighbour)
{
    MakeLand(editor_terrain::MEADOW);
    // Without bit 7 the centre is 12 high: 5 above the south-west, 3 below the east and 2 above
    // the untouched neighbours at 10. Counting bit 7 as height would give 140 - 7 = 133 instead.
    SetHeight(CENTRE, 0x80 | 12);
    SetHeight(Beside(DIR_SOUTH_WEST), 7);
    SetHeight(Beside(DIR_EAST), 15);
    EXPECT_EQ(mapedit::MaxHeightStepAround(CENTRE.x, CENTRE.y), 5) << "downhill beats uphill; bit 7 ignored";
}

}  // namespace
