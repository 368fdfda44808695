// Writes a PNG of both fonts' 256 glyphs, 16 to a row, for a person to look
// at: qxlib_font_sheet FILE.png.
#include <cstdio>
#include <vector>

#include "platform/host/png_writer.h"
#include "setup/qxlib/qxopm.h"
#include "setup/qxlib/qxopm_font.h"

namespace {

// Draws both fonts side by side on one byte-per-pixel map, then enlarges it three times into a
// picture with three colours and writes that as PNG. The map draws into the pixels vector, which
// the scaling loop reads back afterwards. The exit code is 2 for wrong usage and 1 when writing
// fails.
constexpr int kScale = 3;
constexpr int kGap = 2;
constexpr int kMargin = 4;

void DrawGrid(OPM* map, const QxFont& font, int left) {
  int cell_w = font.glyph_width + kGap;
  int cell_h = font.glyph_height + kGap;
  for (int code = 0; code < 256; ++code) {
    int x = left + (code % 16) * cell_w;
    int y = kMargin + (code / 16) * cell_h;
    // Starting one pixel up and left, with the cell's full size, makes the boxes touch and leaves
    // a one-pixel border around each glyph.
    OPM_FillBox(map, x - 1, y - 1, cell_w, cell_h, 1);
    // Code 0 would end the string, so a space stands in for it.
    char text[2] = {static_cast<char>(code == 0 ? ' ' : code), '\0'};
    OPM_PrintWithFont(map, font, text, x, y, 2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  const QxFont& large = OPM_Font8x8();
  const QxFont& small = OPM_Font6x6();
  int large_width = 16 * (large.glyph_width + kGap);
  // With fonts of 8 and 6 pixels this is 12 + 160 + 128 = 300; the height follows the taller font.
  int width = kMargin * 3 + large_width + 16 * (small.glyph_width + kGap);
  int height = kMargin * 2 + 16 * (large.glyph_height + kGap);
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height), 0);
  OPM map;
  OPM_New(static_cast<uint16_t>(width), static_cast<uint16_t>(height), 1, &map, pixels.data());
  DrawGrid(&map, large, kMargin);
  DrawGrid(&map, small, kMargin * 2 + large_width);

  HostPicture picture;
  picture.width = width * kScale;
  picture.height = height * kScale;
  picture.pixels.resize(static_cast<size_t>(picture.width * picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) picture.pixels[y * picture.width + x] = pixels[(y / kScale) * width + x / kScale];
  }
  picture.palette[0] = HostColour{40, 40, 48};
  picture.palette[1] = HostColour{0, 0, 96};
  picture.palette[2] = HostColour{255, 255, 255};
  if (!WritePng(picture, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
