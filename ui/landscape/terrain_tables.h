// The constant tables that tie terrain types to the texture page: which
// square of the page each type shows, how its triangles are shaded, the
// soft strip drawn where it meets another type, and the minimap colour.
#pragma once

#include <cstdint>

inline constexpr int TERRAIN_TYPE_ENTRIES = 23;
inline constexpr int TERRAIN_TEXTURE_ENTRIES = 24;
inline constexpr int BORDER_CLASS_COUNT = 14;
/// Climates with a column of their own in the border tables.
inline constexpr int BORDER_CLIMATES = 3;
/// Drawn in place of a type the tables do not hold (a damaged map): meadow.
inline constexpr uint8_t FALLBACK_TERRAIN_TYPE = 8;

struct TERRAIN_TYPE_RECORD {
    uint8_t terrain_class;                   ///< 0-13, row and column of BORDER_RULES
    uint16_t texture;                        ///< index into TERRAIN_TEXTURES
    uint16_t border_kind[BORDER_CLIMATES];   ///< strip row 0-4 by climate; 4 is drawn unshaded
};

/// A texel position in 8.8 fixed point (high byte column or row).
struct TEXEL {
    uint16_t u;
    uint16_t v;
};

struct TERRAIN_TEXTURE_RECORD {
    TEXEL lower[3];      ///< lower triangle: node, lower right, lower left
    TEXEL right[3];      ///< right triangle: node, right, lower right
    uint16_t unshaded;   ///< non-zero: drawn at the neutral brightness
    uint8_t minimap;     ///< 0 the texel at lower[0], 255 colour 61, else this colour
};

extern const TERRAIN_TYPE_RECORD TERRAIN_TYPES[TERRAIN_TYPE_ENTRIES];
extern const TERRAIN_TEXTURE_RECORD TERRAIN_TEXTURES[TERRAIN_TEXTURE_ENTRIES];
/// [own class][climate][neighbour class]: 1 means no border strip.
extern const uint8_t BORDER_RULES[BORDER_CLASS_COUNT][BORDER_CLIMATES][BORDER_CLASS_COUNT];

/** The terrain type of a triangle's terrain byte (its low 6 bits), or the
 *  fallback type when the tables do not hold it. */
inline uint8_t PaintableTerrainType(uint8_t terrain_byte)
{
    const uint8_t type = terrain_byte & 0x3F;
    return type < TERRAIN_TYPE_ENTRIES ? type : FALLBACK_TERRAIN_TYPE;
}

/** The border column of a climate: climate 3 has the steppe's look (1);
 *  anything beyond the known climates is taken as the last column. */
inline int BorderClimate(int climate)
{
    if (climate == 3)
        return 1;
    if (climate < 0)
        return 0;
    return climate < BORDER_CLIMATES ? climate : BORDER_CLIMATES - 1;
}

/** The texture record of a terrain byte (fallback type for unknown ones). */
inline const TERRAIN_TEXTURE_RECORD& TerrainTextureOf(uint8_t terrain_byte)
{
    return TERRAIN_TEXTURES[TERRAIN_TYPES[PaintableTerrainType(terrain_byte)].texture];
}

/// Whole texels of the page, both corners included.
struct TEXEL_BOX {
    int left, top, right, bottom;
};

/** The texels a terrain byte's two triangles read: the box around the six
 *  corners of its texture record. */
TEXEL_BOX TerrainTextureBox(uint8_t terrain_byte);
