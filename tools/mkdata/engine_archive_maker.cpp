// The engine archive from staged sources through the engine's own rebuild
// path, so that the archive holds exactly what the engine makes of its
// files.
#include "tools/mkdata/engine_archive_maker.h"

#include "engine/core/file.h"
#include "engine/core/storable.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/pcx_file.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/engine_pictures.h"
#include "tools/mkdata/font_maker.h"
#include "tools/mkdata/owned_object.h"

namespace {

/// The temperate climate's colours are the engine's default palette.
constexpr int kDefaultPaletteClimate = 0;
/// "roemer.pal" shows its palette as 16 x 16 pixels, pixel i in colour i.
constexpr int16_t kPaletteSwatchSide = 16;

void WriteFontSource(const std::string& path, FONT* made)
{
    OWNED<FONT> font(made);
    engine::FILE file(path.c_str());
    file.Rewrite();
    SAVEOBJECT(font.get(), file);
    file.Close();
}

/// The rebuild path takes the palette of a picture file, so the default
/// palette is staged as a picture.
void WritePaletteSource(const std::string& path)
{
    OWNED<PALETTE> palette = NewClimatePalette(kDefaultPaletteClimate);
    OWNED<CLIP> swatch(new CLIP(kPaletteSwatchSide, kPaletteSwatchSide));
    uint8_t* pixels = swatch->Pixels();
    for (int16_t y = 0; y < kPaletteSwatchSide; ++y) {
        for (int16_t x = 0; x < kPaletteSwatchSide; ++x)
            pixels[y * swatch->Pitch() + x] = static_cast<uint8_t>(y * kPaletteSwatchSide + x);
    }
    OWNED<PCX_FILE> picture(new PCX_FILE(swatch.get(), palette.get()));
    picture->Save(path.c_str());
}

}  // namespace

void MakeEngineArchive(const std::string& game_root, const std::string& staging)
{
    WriteFontSource(staging + "font11.fnt", MakeFont11());
    WriteFontSource(staging + "font09.fnt", MakeFont09());
    WriteFontSource(staging + "font14.fnt", MakeFont14());
    WritePaletteSource(staging + "roemer.pal");
    WriteEnginePictureSources(staging.c_str());

    // Built under the staging folder and copied, so that the game tree
    // gets the upper-case names every file of the data set has.
    BuildEngineArchive((staging + "RESOURCE").c_str(), staging.c_str());
    CopyDosFile(staging + "RESOURCE.idx", game_root + "DATA\\RESOURCE.IDX");
    CopyDosFile(staging + "RESOURCE.dat", game_root + "DATA\\RESOURCE.DAT");
    CopyDosFile(staging + "font14.fnt", game_root + "DATA\\IO\\FONT14.FNT");
}
