// Off-screen pixel maps of the installer: 8-bit colour indexes in memory
// with an origin and a clip rectangle; lines, boxes, copies, picture
// records, text in two bitmap fonts, and IFF pictures.
#pragma once

#include <cstddef>
#include <cstdint>

/// Flag bits of a map.
enum OpmFlags : uint32_t {
  kOpmOwnsPixels = 1,
  kOpmChanged = 2,
  kOpmSetUp = 4,
  kOpmWindow = 8,
  kOpmTransparent = 16,  // copies from this map skip its transparent colour
};

struct OPM {
  uint32_t flags;
  uint16_t width;
  uint16_t height;
  uint16_t depth;
  uint8_t* pixels;
  uint32_t size;
  uint16_t depth_copy;
  uint16_t line_length;
  int16_t origin_x;
  int16_t origin_y;
  int16_t clip_x;
  int16_t clip_y;
  int16_t clip_width;
  int16_t clip_height;
  uint8_t transparent_colour;
  int16_t window_x;
  int16_t window_y;
  OPM* parent;
};

/// Palette record filled by the picture loader: 256 entries of 8-bit
/// components.
struct QxPaletteEntry {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t unused;
};

struct QxPalette {
  uint16_t count;
  QxPaletteEntry entries[256];
};

/// Flag bits of OPM_LoadIFF.
enum OpmLoadFlags : uint32_t {
  kOpmLoadNewMap = 1,        // create a map of the picture's size
  kOpmLoadResizeMap = 2,     // the given map takes the picture's size on its memory
  kOpmLoadFromMemory = 65536,  // the name is the file's data
};

bool OPM_New(uint16_t width, uint16_t height, uint16_t depth, OPM* map, uint8_t* pixels);
void OPM_Del(OPM* map);
void OPM_NewVirtual(OPM* parent, OPM* window, int x, int y, int width, int height);
void OPM_SetVirtualPos(OPM* window, int x, int y);
void OPM_SetPixel(OPM* map, int x, int y, uint8_t colour);
uint8_t OPM_GetPixel(const OPM* map, int x, int y);
void OPM_HorLine(OPM* map, int x, int y, int length, uint8_t colour);
void OPM_VerLine(OPM* map, int x, int y, int length, uint8_t colour);
void OPM_Box(OPM* map, int x, int y, int width, int height, uint8_t colour);
void OPM_FillBox(OPM* map, int x, int y, int width, int height, uint8_t colour);
void OPM_CopyOPMOPM(const OPM* source, OPM* dest, int sx, int sy, int width, int height, int dx, int dy);
/// Draws a picture record (the system library's pointer format); false with
/// an error pushed when the record does not begin with "I".
bool OPM_CopyGFXOPM(OPM* map, const uint8_t* record, int x, int y);
/// Prints with the 8 x 8 font at map coordinates, cut at the map's edges.
void OPM_Print(OPM* map, const char* text, int x, int y, uint8_t colour);
void OPM_Printf(OPM* map, int x, int y, uint8_t colour, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void OPM_Remap(OPM* map, const uint8_t table[256]);
void OPM_CopyScaled(const OPM* source, OPM* dest, int x, int y, int width, int height);
/// Loads an IFF picture from a file, or from memory of size bytes with
/// flag 65536; false for a missing or damaged picture (nothing is written
/// outside the map, memory read here is freed).
bool OPM_LoadIFF(const char* name, OPM* map, QxPalette* palette, uint32_t flags, size_t size = 0);

/// Marks a map (and the map a window looks into) changed.
void OPM_MarkChanged(OPM* map);
