// Copies between maps (opaque, or skipping the source's transparent
// colour four pixels at a time), picture records and scaled copies.
#include <cstring>
#include <vector>

#include "setup/qxlib/qxerror_records.h"
#include "setup/qxlib/qxopm.h"
#include "setup/qxlib/qxopm_clip.h"
#include "setup/qxlib/qxsys.h"

namespace {

// Copies pixels into a map from another map, from a picture record or scaled to a new size. The
// copies first cut the target area to the clip rectangle and shift the source start by the same
// amount, then work row by row and mark the target changed. Map copies and picture records share
// one transparent row routine, while scaling writes the source pixels as they are.
constexpr int kMaxScaledSourceWidth = 800;
constexpr int kMaxScaledSourceHeight = 600;

// True when one of the four bytes of word equals the colour.
bool HoldsColour(uint32_t word, uint8_t colour) {
  // Bytes equal to the colour become zero, which turns the search into a test for a zero byte.
  uint32_t x = word ^ (0x01010101u * colour);
  // Subtracting 1 sets the top bit of a zero byte, and ~x rules out bytes that had it already. For
  // colour 5 and word 0x01020503, x is 0x04070006 and the result 0x00008000.
  return ((x - 0x01010101u) & ~x & 0x80808080u) != 0;
}

void CopyRowTransparent(const uint8_t* source, uint8_t* dest, int width, uint8_t transparent) {
  int i = 0;
  // Whole groups of four come first and the rest singly: a width of 10 takes two groups, then
  // pixels 8 and 9.
  for (; i + 4 <= width; i += 4) {
    uint32_t word;
    // A row may start at any address, so memcpy does the four-byte read without needing alignment.
    std::memcpy(&word, source + i, 4);
    if (!HoldsColour(word, transparent)) {
      std::memcpy(dest + i, &word, 4);
      continue;
    }
    for (int k = i; k < i + 4; ++k) {
      if (source[k] != transparent) dest[k] = source[k];
    }
  }
  for (; i < width; ++i) {
    if (source[i] != transparent) dest[i] = source[i];
  }
}

uint16_t ReadU16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

}  // namespace

void OPM_CopyOPMOPM(const OPM* source, OPM* dest, int sx, int sy, int width, int height, int dx, int dy) {
  sx += source->origin_x;
  sy += source->origin_y;
  dx += dest->origin_x;
  dy += dest->origin_y;
  OpmRect from = OpmClipBounds(source);
  OpmRect to = OpmClipBounds(dest);
  // Both starts move together so that pixels stay paired. With sx -3 and dx 0, the source cut
  // gives sx 0, dx 3 and a width 3 less. The target cut then only shrinks the run, so it stays
  // inside the source.
  OpmCutRun(&sx, &dx, &width, from.x, from.width);
  OpmCutRun(&dx, &sx, &width, to.x, to.width);
  OpmCutRun(&sy, &dy, &height, from.y, from.height);
  OpmCutRun(&dy, &sy, &height, to.y, to.height);
  if (width <= 0 || height <= 0) return;
  const uint8_t* source_row = OpmPixel(source, sx, sy);
  uint8_t* dest_row = OpmPixel(dest, dx, dy);
  bool transparent = (source->flags & kOpmTransparent) != 0;
  for (int line = 0; line < height; ++line, source_row += source->line_length, dest_row += dest->line_length) {
    if (transparent) {
      CopyRowTransparent(source_row, dest_row, width, source->transparent_colour);
    } else {
      std::memmove(dest_row, source_row, width);
    }
  }
  OPM_MarkChanged(dest);
}

bool OPM_CopyGFXOPM(OPM* map, const uint8_t* record, int x, int y) {
  if (record == nullptr || record[0] != 'I') {
    QxPushValuesError("QXOPM Library", "OPM_CopyGFXOPM: unbekanntes Bobformat ", x, y);
    return false;
  }
  uint8_t transparent = record[kPointerTransparentOffset];
  int width = ReadU16(record + kPointerWidthOffset);
  int height = ReadU16(record + kPointerHeightOffset);
  // The record's offsets are signed: 0xFFFC moves the picture 4 pixels left.
  int px = x + static_cast<int16_t>(ReadU16(record + kPointerXOffset)) + map->origin_x;
  int py = y + static_cast<int16_t>(ReadU16(record + kPointerYOffset)) + map->origin_y;
  int sx = 0;
  int sy = 0;
  int cut_width = width;
  int cut_height = height;
  OpmRect bounds = OpmClipBounds(map);
  OpmCutRun(&px, &sx, &cut_width, bounds.x, bounds.width);
  OpmCutRun(&py, &sy, &cut_height, bounds.y, bounds.height);
  // A picture wholly outside the clip is still a valid record, so this counts as success.
  if (cut_width <= 0 || cut_height <= 0) return true;
  // Rows in the record are packed at the full picture width, so the source steps by width even
  // when fewer columns are drawn.
  const uint8_t* source_row = record + kPointerPixelsOffset + sy * width + sx;
  uint8_t* dest_row = OpmPixel(map, px, py);
  for (int line = 0; line < cut_height; ++line, source_row += width, dest_row += map->line_length) {
    CopyRowTransparent(source_row, dest_row, cut_width, transparent);
  }
  OPM_MarkChanged(map);
  return true;
}

void OPM_CopyScaled(const OPM* source, OPM* dest, int x, int y, int width, int height) {
  if (source->width > kMaxScaledSourceWidth || source->height > kMaxScaledSourceHeight) return;
  if (width <= 0 || height <= 0 || source->width == 0 || source->height == 0) return;
  OpmRect rect = OpmClip(dest, x, y, width, height);
  if (rect.empty()) return;
  // The number of scaled columns cut off at the left: with x -10, no origin and a clip from 0,
  // drawing starts at column 10.
  int first_column = rect.x - (x + dest->origin_x);
  int first_row = rect.y - (y + dest->origin_y);
  // Nearest neighbour: destination pixel i shows source pixel i * source / size.
  std::vector<uint16_t> columns(rect.width);
  for (int i = 0; i < rect.width; ++i) {
    // Going from 320 to 640 pixels, column 101 reads 101 * 320 / 640 = 50. The column is below
    // width, so the result stays below the source width.
    columns[i] = static_cast<uint16_t>(uint32_t(first_column + i) * source->width / uint32_t(width));
  }
  uint8_t* dest_row = OpmPixel(dest, rect.x, rect.y);
  for (int line = 0; line < rect.height; ++line, dest_row += dest->line_length) {
    uint32_t source_y = uint32_t(first_row + line) * source->height / uint32_t(height);
    const uint8_t* source_row = OpmPixel(source, 0, static_cast<int>(source_y));
    for (int i = 0; i < rect.width; ++i) dest_row[i] = source_row[columns[i]];
  }
  OPM_MarkChanged(dest);
}
