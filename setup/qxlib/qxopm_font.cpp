// Builds the two fonts once, from the drawn glyphs, the accent marks, the
// box-drawing lines and block patterns; the 6 x 6 font takes the symbols it
// does not draw itself from the 8 x 8 font, made smaller.
#include "setup/qxlib/qxopm_font.h"

#include <array>
#include <bitset>
#include <cctype>

#include "setup/qxlib/qxopm_font_art.h"

namespace {

// Both fonts are built on the first call that asks for either, and then kept for the life of the
// program. FontBuilder fills one table of 256 glyphs, eight bytes each whatever the font's height,
// and later steps read what earlier ones stored: drawn art comes first, then the letters and marks
// derived from it, then lines and blocks. The small font ends by filling its gaps from the
// finished large one. PackedFont then closes up the unused rows, and the public functions hand out
// references to the packed result.
constexpr int kGlyphs = 256;
constexpr int kMaxRows = 8;

struct FontShape {
  int width;
  int height;
  int capital_rows;     // rows of a capital letter, from the top
  // Rows at the top of a small letter that the accent replaces: two in the 8 x 8 font, one in the
  // 6 x 6 font.
  int small_accent_rows;
  int cedilla_row;
  int line_x;           // where single box lines run
  int line_y;
  const GlyphArt* art;
  size_t art_count;
  const AccentArt* accents;
};

class FontBuilder {
 public:
  explicit FontBuilder(const FontShape& shape) : shape_(shape) {}

  // The order matters: accented and flipped glyphs read table entries that the art must have
  // filled, and the fallback needs made_ to be complete. Where two steps set the same code, the
  // later one wins.
  void Build(const FontBuilder* larger) {
    // Storing a blank still marks the code as made, so the fallback cannot fill it from the larger
    // font.
    Set(0x00, {});
    Set(0xFF, {});
    for (size_t i = 0; i < shape_.art_count; ++i) Set(shape_.art[i].code, Parse(shape_.art[i]));
    for (size_t i = 0; i < kAccentedLetterCount; ++i) BuildAccented(kAccentedLetters[i]);
    Set(0xA8, Flipped('?'));
    Set(0xAD, Flipped('!'));
    for (size_t i = 0; i < kBoxLineCount; ++i) BuildBox(kBoxLines[i]);
    BuildBlocks();
    // Without a larger font, codes that nothing has set stay blank, as glyphs_ starts zeroed.
    if (larger == nullptr) return;
    for (int code = 0; code < kGlyphs; ++code) {
      if (!made_[code]) Set(code, Smaller(larger->glyphs_[code], larger->shape_));
    }
  }

  const uint8_t* glyphs() const { return glyphs_[0].data(); }

 private:
  using Glyph = std::array<uint8_t, kMaxRows>;

  // Column 0 goes to the highest bit, so "..##...." gives 0x30. A null row gives 0, which lets the
  // tables leave out rows.
  static uint8_t RowBits(const char* row) {
    uint8_t bits = 0;
    for (int c = 0; row != nullptr && row[c] != '\0' && c < 8; ++c) {
      if (row[c] == '#') bits |= static_cast<uint8_t>(0x80 >> c);
    }
    return bits;
  }

  Glyph Parse(const GlyphArt& art) const {
    Glyph glyph{};
    for (int r = 0; r < shape_.height; ++r) glyph[r] = RowBits(art.rows[r]);
    return glyph;
  }

  void Set(int code, const Glyph& glyph) {
    glyphs_[code] = glyph;
    made_[code] = true;
  }

  void BuildAccented(const AccentedLetter& letter) {
    const Glyph& base = glyphs_[static_cast<uint8_t>(letter.base)];
    const AccentArt& accent = shape_.accents[static_cast<int>(letter.accent)];
    // The copy is changed while base still refers to the stored letter, so moving rows below reads
    // the unchanged original.
    Glyph glyph = base;
    if (letter.accent == Accent::Cedilla) {
      bool capital = std::isupper(static_cast<unsigned char>(letter.base)) != 0;
      // The mark is added to the row, not put in its place, so a base letter that reaches this row
      // keeps its pixels.
      glyph[shape_.cedilla_row] |= RowBits(capital ? accent.capital : accent.small[0]);
    } else if (std::isupper(static_cast<unsigned char>(letter.base)) != 0) {
      // A capital gives up its second row to make room for the mark.
      glyph[0] = RowBits(accent.capital);
      // Old row 0 moves to row 1 and old row 1 is lost; from row 2 on nothing moves, so the letter
      // keeps its foot on the same line.
      for (int r = 1; r < shape_.capital_rows; ++r) glyph[r] = base[r == 1 ? 0 : r];
    } else {
      // These rows are overwritten, not merged; that is what removes the dot of an i.
      for (int r = 0; r < shape_.small_accent_rows; ++r) glyph[r] = RowBits(accent.small[r]);
    }
    Set(letter.code, glyph);
  }

  Glyph Flipped(char code) const {
    const Glyph& source = glyphs_[static_cast<uint8_t>(code)];
    Glyph glyph{};
    for (int r = 0; r < shape_.height; ++r) glyph[r] = source[shape_.height - 1 - r];
    return glyph;
  }

  void Plot(Glyph* glyph, int x, int y) const {
    if (x >= 0 && x < shape_.width && y >= 0 && y < shape_.height) (*glyph)[y] |= static_cast<uint8_t>(0x80 >> x);
  }

  // Both corners are included, and pixels outside the glyph are skipped, so callers may pass bands
  // that overhang the edge.
  void Fill(Glyph* glyph, int x0, int y0, int x1, int y1, bool on) const {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (x < 0 || x >= shape_.width || y < 0 || y >= shape_.height) continue;
        uint8_t bit = static_cast<uint8_t>(0x80 >> x);
        (*glyph)[y] = on ? ((*glyph)[y] | bit) : ((*glyph)[y] & ~bit);
      }
    }
  }

  // A double arm is a band three pixels wide with its middle cleared; it
  // reaches past the centre where it meets another double arm, so corners
  // and crossings join. A single line then ends at the double line it meets:
  // the near one where that double line runs through, the far one where it
  // ends here; two single arms opposite each other run straight through.
  void BuildBox(const BoxLines& lines) {
    Glyph glyph{};
    const int cx = shape_.line_x;
    const int cy = shape_.line_y;
    const int right_edge = shape_.width - 1;
    const int bottom_edge = shape_.height - 1;
    bool horizontal_double = lines.left == 2 || lines.right == 2;
    bool vertical_double = lines.up == 2 || lines.down == 2;
    // All bands are drawn before any middle is cleared; otherwise a later band would fill a gap
    // already cut. For 0xC9 in the 8 x 8 font (down and right double, centre 3,3) the bands share
    // the square 2..4. Clearing column 3 and row 3 from the centre outwards leaves the outer
    // corner at 2,2 and the inner one at 4,4.
    if (lines.up == 2) Fill(&glyph, cx - 1, 0, cx + 1, horizontal_double ? cy + 1 : cy, true);
    if (lines.down == 2) Fill(&glyph, cx - 1, horizontal_double ? cy - 1 : cy, cx + 1, bottom_edge, true);
    if (lines.left == 2) Fill(&glyph, 0, cy - 1, vertical_double ? cx + 1 : cx, cy + 1, true);
    if (lines.right == 2) Fill(&glyph, vertical_double ? cx - 1 : cx, cy - 1, right_edge, cy + 1, true);
    if (lines.up == 2) Fill(&glyph, cx, 0, cx, cy, false);
    if (lines.down == 2) Fill(&glyph, cx, cy, cx, bottom_edge, false);
    if (lines.left == 2) Fill(&glyph, 0, cy, cx, cy, false);
    if (lines.right == 2) Fill(&glyph, cx, cy, right_edge, cy, false);
    // How far short of the centre a lone single arm stops. In the 8 x 8 font the upward arm of
    // 0xCF meets a double line running through, gets 1 and ends at row 2; that of 0xBE meets one
    // that ends here, gets -1 and goes on to row 4.
    int near_y = lines.left == 2 && lines.right == 2 ? 1 : horizontal_double ? -1 : 0;
    int near_x = lines.up == 2 && lines.down == 2 ? 1 : vertical_double ? -1 : 0;
    if (lines.up == 1 && lines.down == 1) {
      Fill(&glyph, cx, 0, cx, bottom_edge, true);
    } else if (lines.up == 1) {
      Fill(&glyph, cx, 0, cx, cy - near_y, true);
    } else if (lines.down == 1) {
      Fill(&glyph, cx, cy + near_y, cx, bottom_edge, true);
    }
    if (lines.left == 1 && lines.right == 1) {
      Fill(&glyph, 0, cy, right_edge, cy, true);
    } else if (lines.left == 1) {
      Fill(&glyph, 0, cy, cx - near_x, cy, true);
    } else if (lines.right == 1) {
      Fill(&glyph, cx + near_x, cy, right_edge, cy, true);
    }
    Set(lines.code, glyph);
  }

  void BuildBlocks() {
    Glyph light{}, medium{}, dark{}, full{}, lower{}, left{}, right{}, upper{};
    for (int y = 0; y < shape_.height; ++y) {
      for (int x = 0; x < shape_.width; ++x) {
        // One dot in four along a row, moved by two on the next row; dark is the exact complement.
        // The pattern repeats every four columns, so it runs on unbroken between cells 8 wide but
        // not between cells 6 wide.
        bool light_dot = (x + 2 * y) % 4 == 0;
        if (light_dot) Plot(&light, x, y);
        if ((x + y) % 2 == 0) Plot(&medium, x, y);
        if (!light_dot) Plot(&dark, x, y);
        Plot(&full, x, y);
        if (y >= shape_.height / 2) Plot(&lower, x, y);
        if (y < shape_.height / 2) Plot(&upper, x, y);
        if (x < shape_.width / 2) Plot(&left, x, y);
        if (x >= shape_.width / 2) Plot(&right, x, y);
      }
    }
    Set(0xB0, light);
    Set(0xB1, medium);
    Set(0xB2, dark);
    Set(0xDB, full);
    Set(0xDC, lower);
    Set(0xDD, left);
    Set(0xDE, right);
    Set(0xDF, upper);
  }

  // Nearest-neighbour reduction of a larger font's glyph.
  Glyph Smaller(const Glyph& source, const FontShape& larger) const {
    Glyph glyph{};
    for (int y = 0; y < shape_.height; ++y) {
      // From 8 to 6 this picks rows 0, 1, 2, 4, 5 and 6; rows 3 and 7 are dropped, and columns
      // likewise.
      int sy = y * larger.height / shape_.height;
      for (int x = 0; x < shape_.width; ++x) {
        int sx = x * larger.width / shape_.width;
        if ((source[sy] & (0x80 >> sx)) != 0) Plot(&glyph, x, y);
      }
    }
    return glyph;
  }

  FontShape shape_;
  std::array<Glyph, kGlyphs> glyphs_{};
  std::bitset<kGlyphs> made_;
};

// Packs glyphs of the font's height into the stored form.
struct PackedFont {
  std::array<uint8_t, kGlyphs * kMaxRows> bytes{};
  QxFont font{};

  PackedFont(const FontBuilder& builder, int width, int height) {
    for (int code = 0; code < kGlyphs; ++code) {
      // The source step is always kMaxRows, the target step the font's height: row 0 of code 65 in
      // the 6 x 6 font moves from byte 520 to byte 390.
      for (int r = 0; r < height; ++r) bytes[code * height + r] = builder.glyphs()[code * kMaxRows + r];
    }
    // The font points into this object's own bytes, so a copied or moved PackedFont would still
    // point at the old one.
    font = QxFont{static_cast<uint16_t>(width), static_cast<uint16_t>(height), bytes.data()};
  }
};

const FontShape kShape8{8, 8, 7, 2, 7, 3, 3, kFont8Art, kFont8ArtCount, kFont8Accents};
const FontShape kShape6{6, 6, 5, 1, 5, 2, 2, kFont6Art, kFont6ArtCount, kFont6Accents};

// Members are initialised in the order declared: both builders first, then packed_large, whose
// initialiser builds the large font, and then packed_small, which reads it. Changing that order
// would break the fallback.
struct Fonts {
  FontBuilder large{kShape8};
  FontBuilder small{kShape6};
  PackedFont packed_large;
  PackedFont packed_small;

  Fonts() : packed_large(BuildLarge(), 8, 8), packed_small(BuildSmall(), 6, 6) {}

  const FontBuilder& BuildLarge() {
    large.Build(nullptr);
    return large;
  }
  const FontBuilder& BuildSmall() {
    small.Build(&large);
    return small;
  }
};

const Fonts& TheFonts() {
  static const Fonts fonts;
  return fonts;
}

}  // namespace

const QxFont& OPM_Font8x8() { return TheFonts().packed_large.font; }

const QxFont& OPM_Font6x6() { return TheFonts().packed_small.font; }

const QxFont& OPM_FontOfSlot(int slot) { return slot == 8 ? OPM_Font8x8() : OPM_Font6x6(); }
