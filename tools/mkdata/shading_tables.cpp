// Shading levels are built with the engine's own nearest-colour remap, so
// the game's view shades exactly as the engine would compute it. Black,
// the player ramps and the cycled ranges are kept out of the candidates:
// shaded ground must never turn into a player's colour or start to cycle.
#include "tools/mkdata/shading_tables.h"

#include <algorithm>
#include <cstring>

#include "engine/gfx/colour_transform.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/remap_table.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/palette_layout.h"

namespace {

constexpr int kLevelBytes = 256;

std::vector<uint8_t> ExcludedColours()
{
    using namespace palette_layout;
    std::vector<uint8_t> excluded(kLevelBytes, 0);
    excluded[black_key] = 1;
    excluded[unseen_black] = 1;
    for (int i = player_first; i <= player_last; ++i) excluded[size_t(i)] = 1;
    for (int i = water_cycle_first; i <= fire_cycle_last; ++i) excluded[size_t(i)] = 1;
    return excluded;
}

}  // namespace

int ShadingFactor(int level)
{
    return std::max(0, 256 + 9 * (level - SHADING_NEUTRAL_LEVEL) / 4);
}

std::vector<uint8_t> MakeShadingTables(const PALETTE& palette)
{
    if (palette.Count() != kLevelBytes)
        throw ART_ERROR("shading tables need a palette of 256 colours");
    const std::vector<uint8_t> excluded = ExcludedColours();
    std::vector<uint8_t> tables(SHADING_TABLES_BYTES);
    for (int level = 0; level <= SHADING_TOP_LEVEL; ++level) {
        uint8_t* table = tables.data() + size_t(level) * kLevelBytes;
        if (level == SHADING_NEUTRAL_LEVEL) {
            for (int c = 0; c < kLevelBytes; ++c) table[c] = uint8_t(c);
            continue;
        }
        const int16_t factor = int16_t(ShadingFactor(level));
        const REMAP_TABLE remap(palette, colour_scale, factor, factor, factor, excluded.data());
        std::memcpy(table, remap.Entries(), kLevelBytes);
    }
    for (int level = SHADING_TOP_LEVEL + 1; level < 256; ++level)
        std::memcpy(tables.data() + size_t(level) * kLevelBytes,
                    tables.data() + size_t(SHADING_TOP_LEVEL) * kLevelBytes, kLevelBytes);
    return tables;
}
