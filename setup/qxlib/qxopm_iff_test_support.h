// IFF pictures with one byte per pixel, made by the tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Builds whole IFF pictures in memory: IffPicture puts a BMHD, an optional CMAP and a BODY chunk
// behind the type "PBM " and wraps them in a FORM with its length. IffChunk turns bare contents
// into a chunk, with AppendBigEndian32 writing the length. The body goes in exactly as given,
// because the compression argument only sets a header byte; a caller who asks for compression must
// pass bytes that are already packed.
inline void AppendBigEndian32(std::vector<uint8_t>* out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(value >> shift));
}

inline std::vector<uint8_t> IffChunk(const char* name, const std::vector<uint8_t>& contents) {
  std::vector<uint8_t> chunk(name, name + 4);
  AppendBigEndian32(&chunk, static_cast<uint32_t>(contents.size()));
  chunk.insert(chunk.end(), contents.begin(), contents.end());
  // The pad byte keeps the next chunk on an even offset and is not counted in the length: 3 bytes
  // of contents give length 3 but a chunk of 12 bytes.
  if (contents.size() % 2 != 0) chunk.push_back(0);
  return chunk;
}

inline std::vector<uint8_t> IffHeader(uint16_t width, uint16_t height, uint8_t compression) {
  std::vector<uint8_t> header(20, 0);
  header[0] = static_cast<uint8_t>(width >> 8);
  header[1] = static_cast<uint8_t>(width);
  header[2] = static_cast<uint8_t>(height >> 8);
  header[3] = static_cast<uint8_t>(height);
  // Eight planes, which in a PBM picture means one byte per pixel.
  header[8] = 8;
  header[10] = compression;
  return header;
}

/// A colour map whose entry i is (i, 255 - i, i / 2).
inline std::vector<uint8_t> IffColours() {
  std::vector<uint8_t> colours;
  for (int i = 0; i < 256; ++i) {
    colours.push_back(static_cast<uint8_t>(i));
    colours.push_back(static_cast<uint8_t>(255 - i));
    colours.push_back(static_cast<uint8_t>(i / 2));
  }
  return colours;
}

/// FORM PBM with BMHD, CMAP (unless colours is empty) and BODY.
inline std::vector<uint8_t> IffPicture(uint16_t width, uint16_t height, uint8_t compression,
                                       const std::vector<uint8_t>& body,
                                       const std::vector<uint8_t>& colours = IffColours()) {
  std::vector<uint8_t> inner = {'P', 'B', 'M', ' '};
  for (const std::vector<uint8_t>& chunk :
       {IffChunk("BMHD", IffHeader(width, height, compression)),
        colours.empty() ? std::vector<uint8_t>() : IffChunk("CMAP", colours), IffChunk("BODY", body)}) {
    inner.insert(inner.end(), chunk.begin(), chunk.end());
  }
  std::vector<uint8_t> form = {'F', 'O', 'R', 'M'};
  AppendBigEndian32(&form, static_cast<uint32_t>(inner.size()));
  form.insert(form.end(), inner.begin(), inner.end());
  return form;
}
