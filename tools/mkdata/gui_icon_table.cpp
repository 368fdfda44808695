// The icons as pixel designs, one per number. Each fits inside the face of
// the smallest button that shows it: 015-017 the text viewer's 30 x 30
// buttons, 020 and 021 the arrows of spin controls and 20 x 20 buttons.
#include "tools/mkdata/gui_icons.h"

namespace {

// 015: scroll up.
const char* const kScrollUp[] = {
    ".......kk.......",
    "......klyk......",
    ".....klyyyk.....",
    "....klyyyyyk....",
    "...klyyyyyyyk...",
    "..klyyyyyyyyyk..",
    ".klyyyyyyyyyyyk.",
    "kkkkklyyyyykkkkk",
    "....klyyyyyk....",
    "....klyyyyyk....",
    "....klyyyyyk....",
    "....klyyyyyk....",
    "....klyyyyyk....",
    "....kkkkkkkk....",
};

// 016: scroll down.
const char* const kScrollDown[] = {
    "....kkkkkkkk....",
    "....klyyyyyk....",
    "....klyyyyyk....",
    "....klyyyyyk....",
    "....klyyyyyk....",
    "....klyyyyyk....",
    "kkkkklyyyyykkkkk",
    ".klyyyyyyyyyyyk.",
    "..klyyyyyyyyyk..",
    "...klyyyyyyyk...",
    "....klyyyyyk....",
    ".....klyyyk.....",
    "......klyk......",
    ".......kk.......",
};

// 017: clear the page.
const char* const kClear[] = {
    ".kk..........kk.",
    "krrk........krrk",
    "krrrk......krrrk",
    ".krrrk....krrrk.",
    "..krrrk..krrrk..",
    "...krrrkkrrrk...",
    "....krrrrrrk....",
    ".....krrrrk.....",
    ".....krrrrk.....",
    "....krrrrrrk....",
    "...krrrkkrrrk...",
    "..krrrk..krrrk..",
    ".krrrk....krrrk.",
    "krrrk......krrrk",
    "krrk........krrk",
    ".kk..........kk.",
};

// 020: step down (points left).
const char* const kStepDown[] = {
    "......kk..",
    ".....kyk..",
    "....klyk..",
    "...klyyk..",
    "..klyyyk..",
    ".klyyyyk..",
    ".kyyyyyk..",
    "..kyyyyk..",
    "...kyyyk..",
    "....kyyk..",
    ".....kyk..",
    "......kk..",
};

// 021: step up (points right).
const char* const kStepUp[] = {
    "..kk......",
    "..kyk.....",
    "..klyk....",
    "..klyyk...",
    "..klyyyk..",
    "..klyyyyk.",
    "..kyyyyyk.",
    "..kyyyyk..",
    "..kyyyk...",
    "..kyyk....",
    "..kyk.....",
    "..kk......",
};


// 032: the minimap (a framed map of land and water).
const char* const kMinimap[] = {
    "kkkkkkkkkkkkkkkk",
    "kbbbbbggggggbbbk",
    "kbbbgggGGgggbbbk",
    "kbbggGGGGGggggbk",
    "kbgggGGggggggbbk",
    "kbggggggmmggggbk",
    "kbgggggmmmmgggbk",
    "kbbgggggmmgggbbk",
    "kbbgggggggggbbbk",
    "kbbbggggGGggbbbk",
    "kbbbbgggGGgbbbbk",
    "kbbbbbbgggbbbbbk",
    "kbbbbbbbbbbbbbbk",
    "kkkkkkkkkkkkkkkk",
};

// 041: a letter with news (the envelope with a red seal).
const char* const kLetterNews[] = {
    "kkkkkkkkkkkkkkkk",
    "kWkWWWWWWWWWWkWk",
    "kWWkWWWWWWWWkWWk",
    "kWWWkWWWWWWkWWWk",
    "kWWWWkWWWWkWWWWk",
    "kWWWWWkRRkWWWWWk",
    "kWWWWWRrrRWWWWWk",
    "kWWWWWRrrRWWWWWk",
    "kWWWWkWRRWkWWWWk",
    "kWWWkWWWWWWkWWWk",
    "kWWkWWWWWWWWkWWk",
    "kWkWWWWWWWWWWkWk",
    "kkWWWWWWWWWWWWkk",
    "kkkkkkkkkkkkkkkk",
};

// 044: a letter (the messages).
const char* const kLetter[] = {
    "kkkkkkkkkkkkkkkk",
    "kWkWWWWWWWWWWkWk",
    "kWWkWWWWWWWWkWWk",
    "kWWWkWWWWWWkWWWk",
    "kWWWWkWWWWkWWWWk",
    "kWWWWWkWWkWWWWWk",
    "kWWWWWWkkWWWWWWk",
    "kWWWWWWWWWWWWWWk",
    "kWWWWWkWWkWWWWWk",
    "kWWWkkWWWWkkWWWk",
    "kWWkWWWWWWWWkWWk",
    "kWkWWWWWWWWWWkWk",
    "kkWWWWWWWWWWWWkk",
    "kkkkkkkkkkkkkkkk",
};

// 065: the build-quality markers (a small house and a flag over ground).
const char* const kBuildMarkers[] = {
    "...k............",
    "...kRR.....kk...",
    "...kRRR...kyyk..",
    "...kRR...kyyyyk.",
    "...k....kyyyyyyk",
    "...k.....kyyyyk.",
    "...k.....kyYYyk.",
    "...k.....kyYYyk.",
    "...k.....kkkkkk.",
    "..kkk...........",
    "gggggggggggggggg",
    "gGgggGgggGgggGgg",
    "gggggggggggggggg",
    "GGGGGGGGGGGGGGGG",
};

// 174: the main menu (a page of lines).
const char* const kMenu[] = {
    "..kkkkkkkkkkkk..",
    "..kWWWWWWWWWWk..",
    "..kWkkkkkkkkWk..",
    "..kWWWWWWWWWWk..",
    "..kWkkkkkkWWWk..",
    "..kWWWWWWWWWWk..",
    "..kWkkkkkkkkWk..",
    "..kWWWWWWWWWWk..",
    "..kWkkkkkWWWWk..",
    "..kWWWWWWWWWWk..",
    "..kWkkkkkkkkWk..",
    "..kWWWWWWWWWWk..",
    "..kkkkkkkkkkkk..",
    "................",
};

}  // namespace

const GUI_ICON GUI_ICONS[] = {
    {15, {16, 14, kScrollUp}},
    {16, {16, 14, kScrollDown}},
    {17, {16, 16, kClear}},
    {20, {10, 12, kStepDown}},
    {21, {10, 12, kStepUp}},
    {32, {16, 14, kMinimap}},
    {41, {16, 14, kLetterNews}},
    {44, {16, 14, kLetter}},
    {65, {16, 14, kBuildMarkers}},
    {174, {16, 14, kMenu}},
};

const size_t GUI_ICONS_COUNT = sizeof GUI_ICONS / sizeof GUI_ICONS[0];

