// Ids of the editor's table that no window names yet: each holds a plain label
// of the subject of its neighbours, numbered, in font 0 within the narrowest
// caption, so that every id of the table resolves.
#include "tools/mkdata/game_text_rows.h"

#include <iterator>

namespace {

// Fills the gaps in the editor's text ids with numbered placeholder rows. Each row gives an id, an
// English and a German text, the way it is shown, the font, a width and its format placeholders,
// which are empty throughout. The ids here are those that neither the worded window texts nor the
// tool windows' captions use. A reader finds a row by its id and takes the length of the table
// from the count at the end.
constexpr uint16_t kDecorationCaption = 107;  ///< the rock and decoration window's caption

// Spare rows are all plain labels, so none of them needs a title's or a report line's treatment.
constexpr TEXT_SHOWN kLabel = TEXT_SHOWN::label;
// The digit in the alias is the font's number in the editor's terms and differs from the one in
// the enumerator, font11.
constexpr TEXT_FONT kFont0 = TEXT_FONT::font11;

}  // namespace

// An id that gets real wording in EDITOR_TEXT_ROWS or EDITOR_CAPTION_ROWS must lose its row here:
// the text use test expects every shown id exactly once in the joined table. If a window were to
// show id 9, for example, its row would move out of this list. The escape in the German terrain
// label is a single byte, and it ends before the "n" because that is no hexadecimal digit.
const TEXT_ROW EDITOR_SPARE_TEXT_ROWS[] = {
    // Beside the editor's window texts.
    {0, "Editor entry 0", "Editoreintrag 0", kLabel, kFont0, kDecorationCaption, ""},
    {1, "Editor entry 1", "Editoreintrag 1", kLabel, kFont0, kDecorationCaption, ""},
    {5, "Editor entry 5", "Editoreintrag 5", kLabel, kFont0, kDecorationCaption, ""},
    {9, "Editor entry 9", "Editoreintrag 9", kLabel, kFont0, kDecorationCaption, ""},
    {11, "Editor entry 11", "Editoreintrag 11", kLabel, kFont0, kDecorationCaption, ""},
    {12, "Editor entry 12", "Editoreintrag 12", kLabel, kFont0, kDecorationCaption, ""},
    {13, "Editor entry 13", "Editoreintrag 13", kLabel, kFont0, kDecorationCaption, ""},
    {14, "Editor entry 14", "Editoreintrag 14", kLabel, kFont0, kDecorationCaption, ""},
    {15, "Editor entry 15", "Editoreintrag 15", kLabel, kFont0, kDecorationCaption, ""},
    {16, "Editor entry 16", "Editoreintrag 16", kLabel, kFont0, kDecorationCaption, ""},
    {17, "Editor entry 17", "Editoreintrag 17", kLabel, kFont0, kDecorationCaption, ""},
    {18, "Editor entry 18", "Editoreintrag 18", kLabel, kFont0, kDecorationCaption, ""},
    {19, "Editor entry 19", "Editoreintrag 19", kLabel, kFont0, kDecorationCaption, ""},
    {20, "Editor entry 20", "Editoreintrag 20", kLabel, kFont0, kDecorationCaption, ""},
    {21, "Editor entry 21", "Editoreintrag 21", kLabel, kFont0, kDecorationCaption, ""},
    {22, "Editor entry 22", "Editoreintrag 22", kLabel, kFont0, kDecorationCaption, ""},
    {23, "Editor entry 23", "Editoreintrag 23", kLabel, kFont0, kDecorationCaption, ""},
    {24, "Editor entry 24", "Editoreintrag 24", kLabel, kFont0, kDecorationCaption, ""},
    {25, "Editor entry 25", "Editoreintrag 25", kLabel, kFont0, kDecorationCaption, ""},
    {27, "Editor entry 27", "Editoreintrag 27", kLabel, kFont0, kDecorationCaption, ""},
    {28, "Editor entry 28", "Editoreintrag 28", kLabel, kFont0, kDecorationCaption, ""},
    {29, "Editor entry 29", "Editoreintrag 29", kLabel, kFont0, kDecorationCaption, ""},
    {36, "Editor entry 36", "Editoreintrag 36", kLabel, kFont0, kDecorationCaption, ""},
    {39, "Editor entry 39", "Editoreintrag 39", kLabel, kFont0, kDecorationCaption, ""},
    {40, "Editor entry 40", "Editoreintrag 40", kLabel, kFont0, kDecorationCaption, ""},
    {42, "Editor entry 42", "Editoreintrag 42", kLabel, kFont0, kDecorationCaption, ""},
    {50, "Editor entry 50", "Editoreintrag 50", kLabel, kFont0, kDecorationCaption, ""},
    {76, "Editor entry 76", "Editoreintrag 76", kLabel, kFont0, kDecorationCaption, ""},
    // The steppe has one terrain cell less.
    {113, "Terrain 113", "Gel\x84nde 113", kLabel, kFont0, kDecorationCaption, ""},
    // Tree cells that a climate leaves unused.
    {146, "Tree 146", "Baum 146", kLabel, kFont0, kDecorationCaption, ""},
    {147, "Tree 147", "Baum 147", kLabel, kFont0, kDecorationCaption, ""},
    {148, "Tree 148", "Baum 148", kLabel, kFont0, kDecorationCaption, ""},
    {149, "Tree 149", "Baum 149", kLabel, kFont0, kDecorationCaption, ""},
    {150, "Tree 150", "Baum 150", kLabel, kFont0, kDecorationCaption, ""},
    {151, "Tree 151", "Baum 151", kLabel, kFont0, kDecorationCaption, ""},
    {152, "Tree 152", "Baum 152", kLabel, kFont0, kDecorationCaption, ""},
    {158, "Tree 158", "Baum 158", kLabel, kFont0, kDecorationCaption, ""},
    {159, "Tree 159", "Baum 159", kLabel, kFont0, kDecorationCaption, ""},
    {160, "Tree 160", "Baum 160", kLabel, kFont0, kDecorationCaption, ""},
    {161, "Tree 161", "Baum 161", kLabel, kFont0, kDecorationCaption, ""},
    {162, "Tree 162", "Baum 162", kLabel, kFont0, kDecorationCaption, ""},
    {163, "Tree 163", "Baum 163", kLabel, kFont0, kDecorationCaption, ""},
    // Beside the decoration captions.
    {188, "Decoration 188", "Zierde 188", kLabel, kFont0, kDecorationCaption, ""},
    {189, "Decoration 189", "Zierde 189", kLabel, kFont0, kDecorationCaption, ""},
    {190, "Decoration 190", "Zierde 190", kLabel, kFont0, kDecorationCaption, ""},
};
// Taken from the array itself, so adding or removing a row needs no second edit. It has to stand
// in this file, where the initialiser fixes the array's length.
const size_t EDITOR_SPARE_TEXT_ROW_COUNT = std::size(EDITOR_SPARE_TEXT_ROWS);
