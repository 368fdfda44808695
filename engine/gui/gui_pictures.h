// The GUI picture archive ("data\io\io" in the game): button faces
// "back_NN", bevel sources "rahm_NN" and icons "iocon_NNN", and the helpers
// that tile and fill rectangles of a surface with them.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"

class BOB;
class CLIP;
class REMAP_TABLE;
class RESOURCE_ARCHIVE;
class STORABLE;

/// The GUI picture archive; the game's resource set opens it.
extern RESOURCE_ARCHIVE* GUI_PICTURE_ARCHIVE;

/// One record of a picture table, ended by a record with an empty name.
struct GUI_PICTURE_RECORD {
    char name[10];
    STORABLE* picture;
};

/// The picture of that name (fatal when the archive lacks it); null while
/// no GUI archive is open.
STORABLE* GetGuiPicture(const char* name);
void ReleaseGuiPicture(STORABLE* picture);
/// A tile picture of the archive; null when the entry is not a CLIP.
CLIP* GetGuiClip(const char* name);
/// The icon of a picture named "io" and three digits: "iocon_" and the
/// same digits; null when the entry is not a sprite. Release it after use.
BOB* GetIconPicture(const char* name);
/// Fetches, resp. releases, the picture of every record up to the empty name.
void GetGuiPictures(GUI_PICTURE_RECORD* table);
void ReleaseGuiPictures(GUI_PICTURE_RECORD* table);

/// Every drawing call takes rectangles in its surface's own coordinates, in
/// which a sub-CLIP cut at the left or top keeps its origin; this is the
/// same rectangle in the surface's pixels, for cutting a sub-CLIP from it.
RECT PixelRect(const CLIP& surface, const RECT& rect);

/// `rect` relative to the top-left corner of `clip` (both in one system):
/// where an element lies in the sub-CLIP made for the clip rectangle.
RECT RelativeTo(const RECT& rect, const RECT& clip);

/// A picture of the engine archive (frames, title bars, icons); null when
/// the entry is not a CLIP or no engine archive is open. Give it back with ReleaseEngineClip.
CLIP* GetEngineClip(const char* name);
void ReleaseEngineClip(CLIP* picture);

/// Copies `picture` to (x, y) of the surface's own coordinates (nothing
/// for null).
void CopyPictureAt(const CLIP* picture, CLIP& surface, int x, int y);

/// Repeats `picture` over the part of the surface inside `rect`, starting
/// at the rectangle's top-left corner.
void TilePicture(CLIP& surface, const RECT& rect, const CLIP& picture);
/// The same with a GUI picture fetched by name and released afterwards.
void TileGuiPicture(CLIP& surface, const RECT& rect, const char* name);
/// Fills the part of the surface inside `rect`.
void FillSurfaceRect(CLIP& surface, const RECT& rect, uint8_t colour);
/// Passes the part of the surface inside `rect` through the remap table
/// (nothing for a null table).
void RemapSurfaceRect(CLIP& surface, const RECT& rect, const REMAP_TABLE* table);
