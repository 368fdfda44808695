// The terrain tables agree with the world's classes and keep their
// references inside each other.
#include "ui/landscape/terrain_tables.h"

#include <gtest/gtest.h>

#include "world/map/terrain_table.h"

namespace {

TEST(TerrainTables, ClassesAreTheWorldsAndTexturesExist)
{
    for (int type = 0; type < TERRAIN_TYPE_ENTRIES; ++type) {
        EXPECT_EQ(TERRAIN_TYPES[type].terrain_class, TERRAIN_TYPE_CLASS[type]) << "type " << type;
        EXPECT_LT(TERRAIN_TYPES[type].texture, TERRAIN_TEXTURE_ENTRIES);
        for (uint16_t kind : TERRAIN_TYPES[type].border_kind) EXPECT_LE(kind, 4);
    }
    for (const auto& own : BORDER_RULES)
        for (const auto& climate : own)
            for (uint8_t rule : climate) EXPECT_LE(rule, 1);
}

TEST(TerrainTables, TypesBeyondTheTablesAreDrawnAsTheFallback)
{
    EXPECT_EQ(PaintableTerrainType(22), 22);
    EXPECT_EQ(PaintableTerrainType(22 | 0x40), 22);
    for (uint8_t byte : {uint8_t{23}, uint8_t{63}, uint8_t{0x40 | 30}, uint8_t{0xFF}})
        EXPECT_EQ(PaintableTerrainType(byte), FALLBACK_TERRAIN_TYPE) << int(byte);
    EXPECT_EQ(&TerrainTextureOf(50), &TERRAIN_TEXTURES[TERRAIN_TYPES[FALLBACK_TERRAIN_TYPE].texture]);
}

TEST(TerrainTables, TheTextureBoxHoldsTheCornersOfBothTriangles)
{
    struct CASE {
        uint8_t type;
        TEXEL_BOX box;
    };
    const CASE cases[] = {
        {8, {0x30, 0x60, 0x4F, 0x7F}},   // meadow: a 32 x 32 square
        {1, {0x00, 0x30, 0x1F, 0x4F}},   // mountain, the square at the page's left edge
        {5, {0xC1, 0x31, 0xF5, 0x66}},   // water: the lower triangle reaches higher than the right one
        {16, {0xC1, 0x69, 0xF5, 0x9E}},  // lava
        {50, {0x30, 0x60, 0x4F, 0x7F}},  // beyond the tables: the fallback's
    };
    for (const CASE& c : cases) {
        const TEXEL_BOX box = TerrainTextureBox(c.type);
        EXPECT_EQ(box.left, c.box.left) << int(c.type);
        EXPECT_EQ(box.top, c.box.top) << int(c.type);
        EXPECT_EQ(box.right, c.box.right) << int(c.type);
        EXPECT_EQ(box.bottom, c.box.bottom) << int(c.type);
    }
}

}  // namespace
