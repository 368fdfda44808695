// What the two fonts are built from: drawn glyphs, accent marks, the
// letters made of a base letter and an accent, and the box-drawing lines.
#pragma once

#include <cstddef>
#include <cstdint>

/// One drawn glyph: rows of '#' (set) and '.' (clear), as many as the font
/// is high.
struct GlyphArt {
  uint8_t code;
  const char* rows[8];
};

extern const GlyphArt kFont8Art[];
extern const size_t kFont8ArtCount;
extern const GlyphArt kFont6Art[];
extern const size_t kFont6ArtCount;

enum class Accent : uint8_t { Acute, Grave, Circumflex, Diaeresis, Ring, Tilde, Cedilla };
inline constexpr int kAccentCount = 7;

/// An accent mark of one font: the rows above a small letter, and the one
/// row above a capital (the cedilla: the row below either).
struct AccentArt {
  const char* small[2];
  const char* capital;
};

extern const AccentArt kFont8Accents[kAccentCount];
extern const AccentArt kFont6Accents[kAccentCount];

/// A letter built from a base letter (lower-case bases lose their dot) and
/// an accent.
struct AccentedLetter {
  uint8_t code;
  char base;
  Accent accent;
};

extern const AccentedLetter kAccentedLetters[];
extern const size_t kAccentedLetterCount;

/// A box-drawing character: its line going up, down, left and right, each
/// 0 none, 1 single, 2 double.
struct BoxLines {
  uint8_t code;
  uint8_t up;
  uint8_t down;
  uint8_t left;
  uint8_t right;
};

extern const BoxLines kBoxLines[];
extern const size_t kBoxLineCount;
