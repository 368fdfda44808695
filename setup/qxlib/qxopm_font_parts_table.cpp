// Accent marks, accented letters and box-drawing lines of the two fonts.
#include <iterator>

#include "setup/qxlib/qxopm_font_art.h"

// These tables are the data from which the font builder derives accented letters and box lines.
// Accent marks are indexed by the value of Accent, so their rows must stay in the order of that
// enum. Each accented letter names a base glyph that must already be drawn when it is built, and
// each box entry only says which arms exist. The header's extern declarations give these constants
// external linkage, so it must stay included here.
const AccentArt kFont8Accents[kAccentCount] = {
    {{"...##...", "..##...."}, "....#..."},  // acute
    {{".##.....", "..##...."}, "..#....."},  // grave
    {{"..##....", ".#..#..."}, "..###..."},  // circumflex
    {{"##..##..", "........"}, ".#...#.."},  // diaeresis
    {{"..##....", "..##...."}, "...#...."},  // ring
    {{".##.#...", "#.##...."}, ".######."},  // tilde
    {{"..##....", nullptr}, "...##..."},    // cedilla, below
};

// The second small row is null because this font replaces only one row above a small letter.
const AccentArt kFont6Accents[kAccentCount] = {
    {{"...#..", nullptr}, "...#.."},  // acute
    {{".#....", nullptr}, ".#...."},  // grave
    {{".##...", nullptr}, ".###.."},  // circumflex
    {{"#..#..", nullptr}, ".#.#.."},  // diaeresis
    {{".#....", nullptr}, "..#..."},  // ring
    {{"####..", nullptr}, "#####."},  // tilde
    {{".#....", nullptr}, "..#..."},  // cedilla, below
};

// Codes left out of the run, such as 0x91 and 0x9B, are not composed here; they come from the
// drawn art or the fallback.
const AccentedLetter kAccentedLetters[] = {
    {0x80, 'C', Accent::Cedilla},   {0x81, 'u', Accent::Diaeresis}, {0x82, 'e', Accent::Acute},
    {0x83, 'a', Accent::Circumflex}, {0x84, 'a', Accent::Diaeresis}, {0x85, 'a', Accent::Grave},
    {0x86, 'a', Accent::Ring},       {0x87, 'c', Accent::Cedilla},   {0x88, 'e', Accent::Circumflex},
    {0x89, 'e', Accent::Diaeresis},  {0x8A, 'e', Accent::Grave},     {0x8B, 'i', Accent::Diaeresis},
    {0x8C, 'i', Accent::Circumflex}, {0x8D, 'i', Accent::Grave},     {0x8E, 'A', Accent::Diaeresis},
    {0x8F, 'A', Accent::Ring},       {0x90, 'E', Accent::Acute},     {0x93, 'o', Accent::Circumflex},
    {0x94, 'o', Accent::Diaeresis},  {0x95, 'o', Accent::Grave},     {0x96, 'u', Accent::Circumflex},
    {0x97, 'u', Accent::Grave},      {0x98, 'y', Accent::Diaeresis}, {0x99, 'O', Accent::Diaeresis},
    {0x9A, 'U', Accent::Diaeresis},  {0xA0, 'a', Accent::Acute},     {0xA1, 'i', Accent::Acute},
    {0xA2, 'o', Accent::Acute},      {0xA3, 'u', Accent::Acute},     {0xA4, 'n', Accent::Tilde},
    {0xA5, 'N', Accent::Tilde},
};
// The size is taken here because the header declares the array without a bound.
const size_t kAccentedLetterCount = std::size(kAccentedLetters);

// Covers each code from 0xB3 to 0xDA once. The columns are up, down, left, right: 0xD5 with 0, 1,
// 0, 2 has a single line down and a double line to the right.
const BoxLines kBoxLines[] = {
    {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0}, {0xB7, 0, 2, 1, 0},
    {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0}, {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0},
    {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0}, {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1},
    {0xC2, 0, 1, 1, 1}, {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
    {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2}, {0xCB, 0, 2, 2, 2},
    {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2}, {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1},
    {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1}, {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2},
    {0xD6, 0, 2, 0, 1}, {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
};
const size_t kBoxLineCount = std::size(kBoxLines);
