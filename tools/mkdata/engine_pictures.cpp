// Each picture entry of the engine archive is drawn by the maker of its
// group (desktop, window frame, pointer) and written in the format its
// source name gives; the rebuild path then reads it by its first byte.
#include "tools/mkdata/engine_pictures.h"

#include <string>

#include "engine/gfx/clip.h"
#include "engine/gfx/engine_archive_table.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/pcx_file.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/desktop_art.h"
#include "tools/mkdata/iff_writer.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/pointer_shapes.h"
#include "tools/mkdata/window_frame_art.h"

namespace {

// The interface pictures carry the temperate palette, the engine's default.
constexpr int kInterfaceClimate = 0;

bool EndsWith(const std::string& text, const char* tail)
{
    const std::string ending(tail);
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

PIXEL_ART DrawEnginePicture(const char* name)
{
    if (IsDesktopPicture(name)) return DrawDesktopPicture(name);
    if (IsWindowFramePiece(name)) return DrawWindowFramePiece(name);
    for (size_t i = 0; i < POINTER_SHAPES_COUNT; ++i) {
        if (std::string(name) == POINTER_SHAPES[i].name) return DrawPointerShape(POINTER_SHAPES[i]);
    }
    throw ART_ERROR("no engine picture of that name");
}

void WriteEnginePictureSources(const char* folder)
{
    OWNED<PALETTE> palette = NewClimatePalette(kInterfaceClimate);
    for (size_t i = 0; i < ENGINE_ARCHIVE_CONTENTS_COUNT; ++i) {
        const ENGINE_ARCHIVE_ENTRY& entry = ENGINE_ARCHIVE_CONTENTS[i];
        if (entry.kind == ENGINE_ENTRY_KIND::font || entry.kind == ENGINE_ENTRY_KIND::palette) continue;
        const OWNED<CLIP> clip(DrawEnginePicture(entry.name).MakeClip());
        const std::string path = std::string(folder) + entry.source;
        if (EndsWith(path, ".pcc")) PCX_FILE(clip.get(), palette.get()).Save(path.c_str());
        else WriteIffPicture(path.c_str(), *clip, *palette);
    }
}
