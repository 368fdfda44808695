// IFF pictures with one byte per pixel. The chunks are found by searching
// the data byte by byte for their names; every header, chunk, run and row
// is checked against the data and the map before it is used.
#include <algorithm>
#include <climits>
#include <cstring>

#include "setup/qxlib/qxbasmem.h"
#include "setup/qxlib/qxdos.h"
#include "setup/qxlib/qxopm.h"
#include "setup/qxlib/qxopm_clip.h"

namespace {

constexpr size_t kChunkHeaderBytes = 8;
constexpr uint32_t kBitmapHeaderBytes = 11;
constexpr uint32_t kColourMapBytes = 768;
constexpr int kCompressionByte = 10;
// Two bytes of byte runs give at most 128 pixels.
constexpr uint64_t kMaxPixelsPerRunByte = 64;

struct Chunk {
  const uint8_t* contents;
  uint32_t length;
};

uint32_t ReadBigEndian32(const uint8_t* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

uint16_t ReadBigEndian16(const uint8_t* bytes) { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }

// The first place where the name stands, as a chunk that lies wholly
// inside the data; false when there is none or it reaches past the end.
bool FindChunk(const uint8_t* data, size_t size, const char name[4], Chunk* chunk) {
  if (size < kChunkHeaderBytes) return false;
  for (size_t at = 0; at + 4 <= size; ++at) {
    if (std::memcmp(data + at, name, 4) != 0) continue;
    if (size - at < kChunkHeaderBytes) return false;
    uint32_t length = ReadBigEndian32(data + at + 4);
    if (length > size - at - kChunkHeaderBytes) return false;
    *chunk = Chunk{data + at + kChunkHeaderBytes, length};
    return true;
  }
  return false;
}

// Where decoded pixels go: rows of the picture's width, written only where
// the map has room, never more than width x height.
class PixelSink {
 public:
  PixelSink(OPM* map, int width, int height)
      : map_(map), width_(width), height_(height), visible_width_(width < map->width ? width : map->width) {}

  bool full() const { return row_ == height_; }

  void Put(const uint8_t* bytes, int count) {
    Emit(count, [&](uint8_t* dest, int offset, int visible) { std::memcpy(dest, bytes + offset, visible); });
  }

  void Repeat(uint8_t value, int count) {
    Emit(count, [&](uint8_t* dest, int, int visible) { std::memset(dest, value, visible); });
  }

 private:
  // Hands each piece of a row that the map can show to write(dest, offset
  // into the run, pixels); the rest of the run is passed over.
  template <typename Write>
  void Emit(int count, Write write) {
    int done = 0;
    while (done < count && !full()) {
      int take = std::min(count - done, width_ - column_);
      int visible = std::clamp(visible_width_ - column_, 0, take);
      if (visible > 0 && row_ < map_->height) write(OpmPixel(map_, column_, row_), done, visible);
      Advance(take);
      done += take;
    }
  }

  void Advance(int count) {
    column_ += count;
    if (column_ == width_) {
      column_ = 0;
      ++row_;
    }
  }

  OPM* map_;
  int width_;
  int height_;
  int visible_width_;
  int row_ = 0;
  int column_ = 0;
};

// Decodes the body; false when it ends before the picture is complete.
bool DecodeBody(const Chunk& body, uint8_t compression, int pixels, PixelSink* sink) {
  const uint8_t* at = body.contents;
  const uint8_t* end = body.contents + body.length;
  if (compression == 0) {
    sink->Put(at, pixels);
    return sink->full();
  }
  while (!sink->full() && at < end) {
    uint8_t control = *at++;
    if (control < 128) {
      int count = control + 1;
      if (end - at < count) return false;
      sink->Put(at, count);
      at += count;
    } else if (control > 128) {
      if (at == end) return false;
      sink->Repeat(*at++, 257 - control);
    }
  }
  return sink->full();
}

struct Geometry {
  uint16_t width;
  uint16_t height;
  uint16_t line_length;
  int16_t clip_x;
  int16_t clip_y;
  int16_t clip_width;
  int16_t clip_height;
};

Geometry GeometryOf(const OPM* map) {
  return Geometry{map->width, map->height, map->line_length, map->clip_x, map->clip_y, map->clip_width, map->clip_height};
}

void SetGeometry(OPM* map, const Geometry& geometry) {
  map->width = geometry.width;
  map->height = geometry.height;
  map->line_length = geometry.line_length;
  map->clip_x = geometry.clip_x;
  map->clip_y = geometry.clip_y;
  map->clip_width = geometry.clip_width;
  map->clip_height = geometry.clip_height;
}

bool LoadFromData(const uint8_t* data, size_t size, OPM* map, QxPalette* palette, uint32_t flags) {
  Chunk header{};
  Chunk body{};
  Chunk colours{};
  if (!FindChunk(data, size, "BMHD", &header) || !FindChunk(data, size, "BODY", &body) ||
      !FindChunk(data, size, "CMAP", &colours)) {
    return false;
  }
  if (header.length < kBitmapHeaderBytes || colours.length < kColourMapBytes) return false;
  uint16_t width = ReadBigEndian16(header.contents);
  uint16_t height = ReadBigEndian16(header.contents + 2);
  uint8_t compression = header.contents[kCompressionByte];
  uint64_t pixels = uint64_t{width} * height;
  if (pixels == 0) return false;
  uint64_t most_pixels = compression == 0 ? body.length : uint64_t{body.length} * kMaxPixelsPerRunByte;
  if (pixels > most_pixels || pixels > INT32_MAX) return false;

  Geometry old_geometry = GeometryOf(map);
  if ((flags & kOpmLoadNewMap) != 0) {
    if (!OPM_New(width, height, 1, map, nullptr)) return false;
  } else if ((flags & kOpmLoadResizeMap) != 0) {
    if ((map->flags & kOpmWindow) != 0 || pixels > map->size) return false;
    SetGeometry(map, Geometry{width, height, width, 0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)});
  }
  PixelSink sink(map, width, height);
  if (!DecodeBody(body, compression, static_cast<int>(pixels), &sink)) {
    if ((flags & kOpmLoadNewMap) != 0) {
      OPM_Del(map);
    } else {
      SetGeometry(map, old_geometry);
    }
    return false;
  }
  OPM_MarkChanged(map);
  if (palette != nullptr) {
    palette->count = 256;
    for (int i = 0; i < 256; ++i) {
      const uint8_t* rgb = colours.contents + i * 3;
      palette->entries[i] = QxPaletteEntry{rgb[0], rgb[1], rgb[2], 0};
    }
  }
  return true;
}

}  // namespace

bool OPM_LoadIFF(const char* name, OPM* map, QxPalette* palette, uint32_t flags, size_t size) {
  if (name == nullptr || map == nullptr) return false;
  if ((flags & kOpmLoadFromMemory) != 0) return LoadFromData(reinterpret_cast<const uint8_t*>(name), size, map, palette, flags);
  int32_t length = DOS_GetFileLength(name);
  if (length <= 0) return false;
  uint8_t* data = DOS_ReadFile(name, nullptr);
  if (data == nullptr) return false;
  bool loaded = LoadFromData(data, static_cast<size_t>(length), map, palette, flags);
  BASEMEM_Free(BASEMEM_Address(data));
  return loaded;
}
