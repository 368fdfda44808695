/*
 * Wraps text by cutting it into pieces at blanks, "~" and line feeds, and placing each piece on
 * the current line or the next. Drawing goes along with measuring, so a false result can leave the
 * earlier pieces on the map.
 */
#include "setup/gui_text.h"

#include <cstring>
#include <string>

namespace {

struct Piece {
  std::string text;   // "_" already a blank
  bool syllable;      // followed by "~"
  bool line_end;      // followed by a line feed
};

// The next piece from p: up to a blank, "~", line feed or the end.
const char* NextPiece(const char* p, Piece* piece) {
  piece->text.clear();
  while (*p && *p != ' ' && *p != '~' && *p != '\n') {
    piece->text += *p == '_' ? ' ' : *p;
    ++p;
  }
  piece->syllable = *p == '~';
  piece->line_end = *p == '\n';
  // Staying on the terminator lets the caller's loop end.
  return *p ? p + 1 : p;
}

}  // namespace

int GUI_TextWidth(const char* text) { return kGuiCharSize * static_cast<int>(std::strlen(text)); }

bool GUI_WrapText(OPM* map, const char* text, uint8_t colour, int x0, int y0, int x1, int y1) {
  if (x0 >= x1 || y0 + kGuiCharSize >= y1) return false;
  int x = x0;
  int y = y0;
  bool line_start = true;
  bool after_syllable = false;
  auto new_line = [&] {
    // A hyphen appears only where a line really breaks after a syllable.
    if (after_syllable) OPM_Print(map, "-", x, y, colour);
    x = x0;
    y += kGuiCharSize;
    line_start = true;
    after_syllable = false;
    return y < y1 - kGuiCharSize;
  };
  const char* p = text;
  while (*p) {
    Piece piece;
    p = NextPiece(p, &piece);
    int width = GUI_TextWidth(piece.text.c_str());
    // Room for the hyphen is reserved before it is known whether the line breaks here.
    int needed = width + (piece.syllable ? kGuiCharSize : 0);
    if (needed > x1 - x0 - 1) return false;
    int blank = line_start || after_syllable ? 0 : kGuiCharSize;
    // With x0 = 0 and x1 = 50, "AB CD EF" keeps CD, ending at 40, but EF would end at 64 and
    // wraps.
    if (x + blank + needed > x1 - 1) {
      if (!new_line()) return false;
      blank = 0;
    }
    x += blank;
    OPM_Print(map, piece.text.c_str(), x, y, colour);
    x += width;
    line_start = false;
    after_syllable = piece.syllable;
    // Running out of lines is no failure when the line feed was the last character.
    if (piece.line_end && !new_line()) return *p == 0;
  }
  return true;
}

bool GUI_WrapTextCentred(OPM* map, const char* text, uint8_t colour, int x0, int y0, int x1, int y1) {
  // Wrapped lines start at this same x, not centred separately.
  return GUI_WrapText(map, text, colour, (x0 + x1) / 2 - GUI_TextWidth(text) / 2, y0, x1, y1);
}
