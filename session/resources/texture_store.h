// The two 64 KB blocks that the terrain filler reads: the texture page of
// the climate (every terrain, border and road texture in one 256 x 256
// picture) and the shading tables (a colour remap per brightness level).
// Both start on a 64 KB boundary, so that a texel or a shade is the block
// address with (row x 256 + column) in its low 16 bits.
#pragma once

#include <cstddef>
#include <cstdint>

class MEMORY;

inline constexpr size_t TEXTURE_PAGE_BYTES = 65536;
inline constexpr size_t SHADING_TABLE_BYTES = 65536;
inline constexpr int TEXTURE_PAGE_SIDE = 256;
/// Texture sets and shading files are numbered climate + 5.
inline constexpr int TEXTURE_SET_OF_CLIMATE_0 = 5;
/// The brightness level that shows a colour unchanged (8.8: 0x4000).
inline constexpr int NEUTRAL_SHADING_LEVEL = 64;

class TEXTURE_STORE {
public:
    /// Makes the block and loads the texture page and the shading tables of
    /// the climate. A missing or wrong file throws (the file error or the
    /// picture error) and leaves nothing published.
    explicit TEXTURE_STORE(uint8_t climate);
    /// Frees the block; CURRENT_TEXTURE_STORE no longer names it.
    virtual ~TEXTURE_STORE();
    TEXTURE_STORE(const TEXTURE_STORE&) = delete;
    TEXTURE_STORE& operator=(const TEXTURE_STORE&) = delete;

    /// Reads "gfx\textures\tex%1.1d.lbm" of texture set n into the page. The
    /// picture must be 256 x 256 (else the picture error, page unchanged).
    void LoadTextures(int texture_set);
    /// Reads the 65,536 bytes of "data\textures\gou%1.1d.dat" (digit
    /// climate + 5) into the shading tables; a file of another size throws
    /// the file error and leaves the tables unchanged.
    void LoadShadingTables(uint8_t climate);
    /// Both of a climate: what a game loaded with another climate needs.
    void LoadClimate(uint8_t climate);

    const uint8_t* TexturePage() const { return texture_page_; }
    const uint8_t* ShadingTables() const { return shading_tables_; }
    uint8_t* TexturePage() { return texture_page_; }
    uint8_t* ShadingTables() { return shading_tables_; }

protected:
    /// A store with the block made but nothing loaded (page and tables 0),
    /// for views built from pictures made in memory.
    struct UNLOADED {};
    explicit TEXTURE_STORE(UNLOADED);

private:
    void MakeBlock();

    MEMORY* memory_ = nullptr;
    uint8_t* texture_page_ = nullptr;
    uint8_t* shading_tables_ = nullptr;
};

/// The store of the game in play (the newest one made), or null; the
/// landscape painters and the minimap read it.
extern TEXTURE_STORE* CURRENT_TEXTURE_STORE;

/** The texture set number of a climate (its files' digit). */
inline int TextureSetOfClimate(uint8_t climate) { return TEXTURE_SET_OF_CLIMATE_0 + climate; }
