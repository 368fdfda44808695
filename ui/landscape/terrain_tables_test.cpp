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

}  // namespace
