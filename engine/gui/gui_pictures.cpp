// Pictures of the GUI archive are fetched by name for one drawing and given
// back after it; the archive's reference counts keep them loaded meanwhile.
#include "engine/gui/gui_pictures.h"

#include <cstring>

#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/remap_table.h"
#include "engine/gfx/resource_archive.h"

// Set and cleared by the program or test that opens the archive. While it is null, fetching gives
// null and releasing does nothing.
RESOURCE_ARCHIVE* GUI_PICTURE_ARCHIVE = nullptr;

STORABLE* GetGuiPicture(const char* name)
{
    return GUI_PICTURE_ARCHIVE != nullptr ? GUI_PICTURE_ARCHIVE->Get(name) : nullptr;
}

void ReleaseGuiPicture(STORABLE* picture)
{
    if (picture != nullptr && GUI_PICTURE_ARCHIVE != nullptr) {
        GUI_PICTURE_ARCHIVE->Release(picture);
    }
}

CLIP* GetGuiClip(const char* name)
{
    STORABLE* picture = GetGuiPicture(name);
    // The cast gives null for a picture of another type as well. Such a picture is released at
    // once, since the caller gets no pointer with which to give it back.
    CLIP* clip = dynamic_cast<CLIP*>(picture);
    if (clip == nullptr) {
        ReleaseGuiPicture(picture);
    }
    return clip;
}

BOB* GetIconPicture(const char* name)
{
    char icon[] = "iocon_000";
    // Characters 2 to 4 of the name replace the three zeros, so "io123" fetches "iocon_123". A
    // name shorter than five characters keeps "iocon_000", as the copy would read past its end.
    if (strnlen(name, 5) == 5) {
        std::memcpy(icon + 6, name + 2, 3);
    }
    STORABLE* picture = GetGuiPicture(icon);
    BOB* bob = dynamic_cast<BOB*>(picture);
    if (bob == nullptr) {
        ReleaseGuiPicture(picture);
    }
    return bob;
}

void GetGuiPictures(GUI_PICTURE_RECORD* table)
{
    // A record with an empty name ends the table; without it the loop would run on past the array.
    for (GUI_PICTURE_RECORD* record = table; record->name[0] != 0; ++record) {
        record->picture = GetGuiPicture(record->name);
    }
}

void ReleaseGuiPictures(GUI_PICTURE_RECORD* table)
{
    for (GUI_PICTURE_RECORD* record = table; record->name[0] != 0; ++record) {
        ReleaseGuiPicture(record->picture);
        // Cleared so that a second call does not release the same reference twice.
        record->picture = nullptr;
    }
}

// Moves a rectangle from the surface's own coordinates to pixels: with the origin at (100, 50),
// (20, 30) becomes (120, 80). The size stays the same.
RECT PixelRect(const CLIP& surface, const RECT& rect)
{
    RECT pixels = rect;
    pixels.x = static_cast<int16_t>(rect.x + surface.OriginX());
    pixels.y = static_cast<int16_t>(rect.y + surface.OriginY());
    return pixels;
}

RECT RelativeTo(const RECT& rect, const RECT& clip)
{
    RECT relative = rect;
    relative.x = static_cast<int16_t>(rect.x - clip.x);
    relative.y = static_cast<int16_t>(rect.y - clip.y);
    return relative;
}

// Works like GetGuiClip but on the engine archive, so the result must go back through
// ReleaseEngineClip and not ReleaseGuiPicture.
CLIP* GetEngineClip(const char* name)
{
    if (ENGINE_ARCHIVE == nullptr) return nullptr;
    STORABLE* picture = ENGINE_ARCHIVE->Get(name);
    CLIP* clip = dynamic_cast<CLIP*>(picture);
    if (clip == nullptr) ENGINE_ARCHIVE->Release(picture);
    return clip;
}

void ReleaseEngineClip(CLIP* picture)
{
    if (picture != nullptr && ENGINE_ARCHIVE != nullptr) ENGINE_ARCHIVE->Release(picture);
}

void CopyPictureAt(const CLIP* picture, CLIP& surface, int x, int y)
{
    if (picture != nullptr) {
        picture->CopyTo(surface, static_cast<int16_t>(x + surface.OriginX()),
                        static_cast<int16_t>(y + surface.OriginY()));
    }
}

void TilePicture(CLIP& surface, const RECT& rect, const CLIP& picture)
{
    // The part covers just rect, so the tiles start at its corner and not at that of the surface.
    CLIP part(&surface, PixelRect(surface, rect));
    part.Tile(picture, 0, 0);
}

void TileGuiPicture(CLIP& surface, const RECT& rect, const char* name)
{
    CLIP* picture = GetGuiClip(name);
    if (picture != nullptr) {
        TilePicture(surface, rect, *picture);
        // Released only after the tiling, as the reference keeps the picture loaded while it is
        // drawn.
        ReleaseGuiPicture(picture);
    }
}

void FillSurfaceRect(CLIP& surface, const RECT& rect, uint8_t colour)
{
    CLIP part(&surface, PixelRect(surface, rect));
    part.Clear(colour);
}

void RemapSurfaceRect(CLIP& surface, const RECT& rect, const REMAP_TABLE* table)
{
    // The default hooks return null tables when no game runs; the pixels then stay as they are.
    if (table == nullptr) return;
    CLIP part(&surface, PixelRect(surface, rect));
    table->Apply(part);
}
