// Sheets as PNG files.
#include "tools/sheets/sheet_png.h"

#include "engine/gfx/clip.h"
#include "platform/console.h"
#include "platform/host/png_writer.h"
#include "tools/mkdata/climate_palette.h"

// Copies 8-bit surfaces into pictures, gives them a climate's 256 colours and saves them as PNG
// files. A picture made from a clip starts with climate 0's palette, and a caller that wants
// another climate replaces it before saving.
HostPicture PictureOfClip(const CLIP& clip)
{
    HostPicture picture;
    picture.width = clip.Width();
    picture.height = clip.Height();
    // The clip's rows start Pitch() bytes apart but the picture's follow each other without a gap,
    // so each row is copied on its own.
    for (int y = 0; y < clip.Height(); ++y)
        picture.pixels.insert(picture.pixels.end(), clip.Pixels() + y * clip.Pitch(),
                              clip.Pixels() + y * clip.Pitch() + clip.Width());
    UseClimateColours(picture, 0);
    return picture;
}

void UseClimateColours(HostPicture& picture, int climate)
{
    const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
    for (size_t i = 0; i < 256; ++i)
        picture.palette[i] = {colours[i].red, colours[i].green, colours[i].blue};
}

bool SaveSheet(const HostPicture& picture, const std::filesystem::path& folder, const std::string& name)
{
    const std::filesystem::path path = folder / name;
    if (!WritePng(picture, path.string())) {
        ConsolePrintf("sheets: cannot write %s\n", path.string().c_str());
        return false;
    }
    ConsolePrintf("%s\n", path.string().c_str());
    return true;
}
