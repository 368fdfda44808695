// The built-in pointers: '#' black, 'o' white, '.' the transparent colour.
#include "setup/qxlib/qxsys_pointer_table.h"

// Supplies the drawings that RecordOf turns into pointer records, each led by its width, height
// and hot spot; the arrow's 0, 0 puts its tip on the mouse position.
const PointerArt kArrowPointerArt = {
    11, 11, 0, 0,
    {"#..........", "##.........", "#o#........", "#oo#.......", "#ooo#......", "#oooo#.....", "#ooooo#....",
     "#oooooo#...", "#ooo####...", "#o##.......", "##........."},
};

// Hot spot 8, 8: the picture starts eight pixels left of and above the mouse.
const PointerArt kBusyPointerArt = {
    16, 16, 8, 8,
    {".....######.....", "...##oooooo##...", "..#oooo#ooooo#..", ".#ooooo#oooooo#.", ".#ooooo#oooooo#.",
     "#oooooo#ooooooo#", "#oooooo#ooooooo#", "#oooooo#######o#", "#oooooooooooooo#", "#oooooooooooooo#",
     ".#oooooooooooo#.", ".#oooooooooooo#.", "..#oooooooooo#..", "...##oooooo##...", ".....######.....",
     "................"},
};
