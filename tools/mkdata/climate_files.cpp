// Every climate's files come from its palette: the picture files carry it
// as their colour map, and the shading tables are remaps of it.
#include "tools/mkdata/climate_files.h"

#include <algorithm>
#include <vector>

#include "engine/core/file.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/palette.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/iff_writer.h"
#include "tools/mkdata/shading_tables.h"
#include "tools/mkdata/texture_layout.h"
#include "tools/mkdata/texture_page.h"

namespace {

// 16 x 16 gives 256 pixels, one for each colour index.
constexpr int kPaletteSide = 16;
// Parents stand before their children, so that "GFX" is there when "GFX\PALETTE" is made; keep
// that order when adding a folder.
constexpr const char* kFolders[] = {"GFX", "GFX\\PALETTE", "GFX\\TEXTURES", "DATA", "DATA\\TEXTURES"};

// The digit is computed as a character: climate 0 gives '5' and climate 3 gives '8'. The range is
// not checked here, and from climate 5 on the result would no longer be a digit.
std::string Numbered(const char* stem, int climate, const char* extension)
{
    return std::string(stem) + char('5' + climate) + extension;
}

void WritePaletteFile(int climate, const PALETTE& palette)
{
    CLIP picture(kPaletteSide, kPaletteSide);
    // Rows are addressed through Pitch because a clip's row may be longer than its width. Index 35
    // lands in row 2, column 3.
    for (int i = 0; i < kPaletteSide * kPaletteSide; ++i)
        picture.Pixels()[(i / kPaletteSide) * picture.Pitch() + i % kPaletteSide] = uint8_t(i);
    WriteIffPicture(ClimatePaletteFile(climate).c_str(), picture, palette);
}

void WriteTextureFile(int climate, const PALETTE& palette)
{
    const int side = texture_layout::page_side;
    const std::vector<uint8_t> page = MakeTexturePage(climate);
    CLIP picture{int16_t(side), int16_t(side)};
    // The page is packed at exactly `side` bytes a row while the clip advances by its pitch, so
    // the rows are copied one by one rather than as a single block.
    for (int y = 0; y < side; ++y)
        std::copy_n(page.begin() + ptrdiff_t{y} * side, side, picture.Pixels() + ptrdiff_t{y} * picture.Pitch());
    WriteIffPicture(ClimateTextureFile(climate).c_str(), picture, palette);
}

// The tables go out raw, without header or length, so the file size is exactly the size of the
// vector.
void WriteShadingFile(int climate, const PALETTE& palette)
{
    const std::vector<uint8_t> tables = MakeShadingTables(palette);
    engine::FILE file(ClimateShadingFile(climate).c_str());
    file.Rewrite();
    file.Write(tables.data(), tables.size());
    file.Close();
}

}  // namespace

std::string ClimatePaletteFile(int climate) { return Numbered("GFX\\PALETTE\\PAL", climate, ".BBM"); }
std::string ClimateTextureFile(int climate) { return Numbered("GFX\\TEXTURES\\TEX", climate, ".LBM"); }
std::string ClimateShadingFile(int climate) { return Numbered("DATA\\TEXTURES\\GOU", climate, ".DAT"); }

void MakeClimateFiles()
{
    for (const char* folder : kFolders) MakeDosFolder(folder);
    // One palette object serves all three writers, which keeps the colour maps and the shading
    // tables of a climate in step.
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const OWNED<PALETTE> palette = NewClimatePalette(climate);
        WritePaletteFile(climate, *palette);
        WriteTextureFile(climate, *palette);
        WriteShadingFile(climate, *palette);
    }
}
