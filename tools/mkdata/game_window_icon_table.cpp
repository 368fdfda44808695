// The icons of the building, demolish, menu, options, load and save and quit
// windows, as pixel designs. Each fits the face of the smallest button that
// shows it; 203 and 204 mark a storehouse cell's flags.
#include "tools/mkdata/gui_icons.h"

namespace {
// 019: options: a cogwheel.
const char* const kGameWindow019[] = {
    "..kk..kmmk..kk..",
    ".kmmkkkmmkkkmmk.",
    ".kmmkmmmmmmmmmk.",
    "..kkmmmmmmmmmk..",
    "..kmmmmmmmmmmmk.",
    ".kkmmmmmkmmmmmk.",
    "kmmmmmmk.kmmmmmk",
    "kmmmmmk...kmmmmk",
    ".kkmmmmk.kmmmmk.",
    "..kmmmmmkmmmmmk.",
    "..kmmmmmmmmmmmk.",
    ".kmmmmmmmmmmmmk.",
    ".kmmkmmmmmmmmmk.",
    "..kk.kkmmkkkkk..",
};

// 022: no: a red cross.
const char* const kGameWindow022[] = {
    "................",
    "...kk.......kk..",
    "..krrk.....krrk.",
    "..krrrk...krrrk.",
    "...krrrk.krrrk..",
    "....krrrkrrrk...",
    ".....krrrrrk....",
    "......krrrk.....",
    ".....krrrrrk....",
    "....krrrkrrrk...",
    "...krrrk.krrrk..",
    "..krrrk...krrrk.",
    "..krrk.....krrk.",
    "...kk.......kk..",
};

// 029: save: a blue disk.
const char* const kGameWindow029[] = {
    "..kkkkkkkkkkkk..",
    ".kbbWWWWWWWWbbk.",
    ".kbbWWWWWBBWbbk.",
    ".kbbWWWWWBBWbbk.",
    ".kbbWWWWWBBWbbk.",
    ".kbbWWWWWWWWbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbxxxxxxxxbbk.",
    ".kbbxxxxxxxxbbk.",
    ".kbbxxxxxxxxbbk.",
    ".kbbxxxxxxxxbbk.",
    ".kbbxxxxxxxxbbk.",
    "..kkkkkkkkkkkk..",
};

// 030: load: an opened box with an arrow out of it.
const char* const kGameWindow030[] = {
    "......kgk.......",
    ".....kgggk......",
    "....kgggggk.....",
    "...kgggggggk....",
    "....kkkggkk.....",
    "......kggk......",
    "..kkkkkggkkkkk..",
    ".kOOOOOggOOOOOk.",
    ".koooooggoooook.",
    ".koooooggoooook.",
    ".kooooooooooook.",
    ".kooooooooooook.",
    ".kooooooooooook.",
    "..kkkkkkkkkkkk..",
};

// 061: a text: a page with lines.
const char* const kGameWindow061[] = {
    "...kkkkkkkkkk...",
    "..kWWWWWWWWWWk..",
    "..kWWWWWWWWWWk..",
    "..kWWddddddWWk..",
    "..kWWWWWWWWWWk..",
    "..kWWddddddWWk..",
    "..kWWWWWWWWWWk..",
    "..kWWddddddWWk..",
    "..kWWWWWWWWWWk..",
    "..kWWddddddWWk..",
    "..kWWWWWWWWWWk..",
    "..kWWWWWWWWWWk..",
    "..kWWWWWWWWWWk..",
    "...kkkkkkkkkk...",
};

// 066: next page: a page and an arrow to the right.
const char* const kGameWindow066[] = {
    "................",
    ".kkkkkkk........",
    "kWWWWWWWk.......",
    "kWWWWWWWk..k....",
    "kWdddddWk.kgk...",
    "kWWWWWWWkkkggk..",
    "kWdddddWggggggk.",
    "kWWWWWWWggggggk.",
    "kWdddddWkkkggk..",
    "kWWWWWWWk.kgk...",
    "kWWWWWWWk..k....",
    "kWWWWWWWk.......",
    ".kkkkkkk........",
    "................",
};

// 096: sound effects on: a loudspeaker with waves.
const char* const kGameWindow096[] = {
    ".......k........",
    "......kmk...k...",
    ".....kmmk..kyk..",
    "....kmmmk.kkyk..",
    "..kkmmmmkkykyk..",
    ".kmmmmmmkkykyk..",
    ".kmmmmmmkkykyk..",
    ".kmmmmmmkkykyk..",
    ".kmmmmmmkkykyk..",
    "..kkkmmmkkykyk..",
    ".....kmmk.kkyk..",
    "......kmk..kyk..",
    ".......k....k...",
    "................",
};

// 097: sound effects off: the loudspeaker crossed out.
const char* const kGameWindow097[] = {
    ".......k........",
    "......kmk.......",
    ".....kmmk.......",
    "....kmmmkrr...rr",
    "..kkmmmmkrrr.rrr",
    ".kmmmmmmk.rr.rr.",
    ".kmmmmmmk.rrrrr.",
    ".kmmmmmmk..rrr..",
    ".kmmmmmmk.rrrrr.",
    "..kkkmmmk.rr.rr.",
    ".....kmmkrrr.rrr",
    "......kmkrr...rr",
    ".......k........",
    "................",
};

// 098: music on: a note.
const char* const kGameWindow098[] = {
    "................",
    ".......kkk......",
    "......kbbbk.....",
    "......kbbbbkkk..",
    "......kbkbbbbbk.",
    "......kbkkbbbbk.",
    "......kbk.kkkbk.",
    ".....kkbk...kbk.",
    "....kbkbk..kkbk.",
    "...kbbbbk.kbkbk.",
    "..kbbbbbkkbbbbk.",
    "...kbbbkkbbbbbk.",
    "....kbk..kbbbk..",
    ".....k....kbk...",
};

// 099: music off: the note crossed out.
const char* const kGameWindow099[] = {
    "................",
    ".......kkk......",
    "......kbbbk.....",
    "......kbbrrkk.rr",
    "......kbkrrrbrrr",
    "......kbkkrrbrr.",
    "......kbk.rrrrr.",
    ".....kkbk..rrr..",
    "....kbkbk.rrrrr.",
    "...kbbbbk.rr.rr.",
    "..kbbbbbkrrr.rrr",
    "...kbbbk.rr...rr",
    "....kbk.........",
    ".....k..........",
};

// 114: building count: two houses.
const char* const kGameWindow114[] = {
    "................",
    "..........k.....",
    "....k....kRk....",
    "...kRk..kRRRk...",
    "..kRRRkkRRRRRk..",
    ".kRRRRRRRRRRRRk.",
    "kRRRRRRRoooooook",
    ".koooooooooooook",
    ".koooooooooooook",
    ".kooooooookkoook",
    ".kooooooookkoook",
    ".kooooooookkoook",
    ".kooooooookkoook",
    "..kkkkkkkk..kkk.",
};

// 115: player parameters: a shield.
const char* const kGameWindow115[] = {
    "...kkkkkkkkkk...",
    "..kbbbbbbbbbbk..",
    "..kbbbbbybbbbk..",
    "..kbbbbbybbbbk..",
    "..kbbbbbybbbbk..",
    "..kbyyyyyyyyyk..",
    "..kbbbbbybbbbk..",
    "..kbbbbbybbbbk..",
    "...kbbbbybbbk...",
    "....kbbbybbk....",
    ".....kbbybk.....",
    "......kbyk......",
    ".......kk.......",
    "................",
};

// 116: distribution: one arrow that splits in three.
const char* const kGameWindow116[] = {
    "................",
    "............kk..",
    "..........kkggk.",
    "........kkggggk.",
    "......kkgggggk..",
    ".kkkkkgggggkkk..",
    "kgggggggggggggk.",
    "kgggggggggggggk.",
    ".kkkkggggkkkkk..",
    ".....kgggggkk...",
    "......kkgggggk..",
    "........kkggggk.",
    "..........kkggk.",
    "............kk..",
};

// 117: ware statistics: a bar chart.
const char* const kGameWindow117[] = {
    "................",
    "................",
    "................",
    "......kkk.......",
    ".....kgggk......",
    ".....kgggkkkk...",
    ".....kgggkrrrk..",
    "..kkkkgggkrrrk..",
    ".kbbbkgggkrrrk..",
    ".kbbbkgggkrrrk..",
    ".kbbbkgggkrrrk..",
    ".kbbbkgggkrrrk..",
    ".kkkkkkkkkkkkkk.",
    "................",
};

// 118: productivity: a gauge.
const char* const kGameWindow118[] = {
    "................",
    "................",
    "........k.......",
    ".....kkkWkkk....",
    "....kWWWWWWWk...",
    "...kWWWWWWWWrk..",
    "..kWWWWWWWWrWWk.",
    ".kWWWWWWWWrWWWWk",
    ".kWWWWWWWWrWWWWk",
    ".kWWWWWWWrWWWWWk",
    "kWWWWWWWrWWWWWWW",
    ".kkkkkkkkkkkkkkk",
    "................",
    "................",
};

// 119: tool shares: a hammer.
const char* const kGameWindow119[] = {
    "................",
    "...kkkkkkkkk....",
    "..kmmmmmmmmmk...",
    "..kmmmmmmmmmk...",
    "..kmmmmmmmmmk...",
    "..kmmmooommmk...",
    "...kkkoookkk....",
    ".....koook......",
    ".....koook......",
    ".....koook......",
    ".....koook......",
    ".....koook......",
    ".....koook......",
    "......kkk.......",
};

// 148: player statistics: a line chart.
const char* const kGameWindow148[] = {
    "................",
    ".k..............",
    ".k............r.",
    ".k...........r..",
    ".k..........r...",
    ".k..........r...",
    ".k....r....r....",
    ".k...r.rr.r..bb.",
    ".k..r....bbbb...",
    ".k.r..bbb.......",
    ".kr.bb..........",
    ".kbb............",
    ".kkkkkkkkkkkkkk.",
    "................",
};

// 157: the ship window: a ship.
const char* const kGameWindow157[] = {
    "........k.......",
    ".......kOk......",
    ".......kOWk.....",
    ".......kOWWk....",
    ".......kOWWWk...",
    ".......kOWWWWk..",
    ".......kOkkkk...",
    ".kkkkkkkOkkkkkk.",
    "koooooooOooooook",
    ".kooooooooooook.",
    "..kooooooooook..",
    "...kooooooook...",
    "....kkkkkkkk....",
    "................",
};

// 158: an expedition: a ship under a flag.
const char* const kGameWindow158[] = {
    "................",
    ".......kk.......",
    "......kOrkkk....",
    "...kkkkOrrrrk...",
    "..kWWWkOrrrrk...",
    "..kWWWkOrkkk....",
    "..kWWWkOk.......",
    "..kWWWkOk.......",
    ".kkkkkkOkkkkkkk.",
    "kooooooOoooooook",
    ".kooooooooooook.",
    "..kooooooooook..",
    "...kooooooook...",
    "....kkkkkkkk....",
};

// 178: production runs: a turning wheel.
const char* const kGameWindow178[] = {
    "................",
    "......kkkkk.....",
    ".....kgggggk....",
    "....kgggggggk...",
    "...kgggkgkgggk..",
    "..kgggkkgkkgggk.",
    "..kggkkkgkkkggk.",
    "..kgggggggggggk.",
    "..kggkkkgkkkggk.",
    "..kgggkkgkkgggk.",
    "...kgggkgkgggk..",
    "....kgggggggk...",
    ".....kgggggk....",
    "......kkkkk.....",
};

// 179: production stopped: a red stop sign.
const char* const kGameWindow179[] = {
    "....kkkkkk......",
    "...krrrrrrk.....",
    "..krrrrrrrrk....",
    ".krrrrrrrrrrk...",
    "krrrrrrrrrrrrk..",
    "krrrrrrrrrrrrrk.",
    "krrrWWWWWWWWrrk.",
    "krrrWWWWWWWWrrk.",
    "krrrrrrrrrrrrrk.",
    "krrrrrrrrrrrrk..",
    ".krrrrrrrrrrk...",
    "..krrrrrrrrk....",
    "...krrrrrrk.....",
    "....kkkkkk......",
};

// 180: transport order: a list with an arrow.
const char* const kGameWindow180[] = {
    "................",
    "..kk..kkkkkkkkk.",
    ".kggkkbbbbbbbbbk",
    ".kggkkbbbbbbbbbk",
    ".kggk.kkkkkkkkk.",
    ".kggk.kkkkkkkkk.",
    ".kggkkbbbbbbbbbk",
    ".kggkkbbbbbbbbbk",
    "kkggk.kkkkkkkkk.",
    "gggggkkkkkkkkkk.",
    "kgggkkbbbbbbbbbk",
    "kgggkkbbbbbbbbbk",
    ".kkk..kkkkkkkkk.",
    "................",
};

// 193: send-out flags: wares leaving a store.
const char* const kGameWindow193[] = {
    "................",
    "................",
    "................",
    ".kkkkkkkk.......",
    "kOOOOOOOOk.k....",
    "kooooooookkgk...",
    "kooooooookkggk..",
    "koooooooogggggk.",
    "koooooooogggggk.",
    "kooooooookkggk..",
    "kooooooookkgk...",
    "kooooooook.k....",
    "kooooooook......",
    ".kkkkkkkk.......",
};

// 194: stop flags: a store behind a bar.
const char* const kGameWindow194[] = {
    "...........kkk..",
    "..........krrrk.",
    "..........krrrk.",
    ".kkkkkkkk.krrrk.",
    "kOOOOOOOOkkrrrk.",
    "kooooooookkrrrk.",
    "kooooooookkrrrk.",
    "kooooooookkrrrk.",
    "kooooooookkrrrk.",
    "kooooooookkrrrk.",
    "kooooooookkrrrk.",
    "kooooooookkrrrk.",
    "kooooooookkrrrk.",
    ".kkkkkkkk..kkk..",
};

// 196: inventory: a crate.
const char* const kGameWindow196[] = {
    "................",
    "................",
    "..kkkkkkkkkkkk..",
    ".kOOOOOOOOOOOOk.",
    ".kOOooooooooOOk.",
    ".kOoOOooooOOoOk.",
    ".kOoooOooOoooOk.",
    ".kOooooOOooooOk.",
    ".kOooooOOooooOk.",
    ".kOoooOooOoooOk.",
    ".kOoOOooooOOoOk.",
    ".kOOooooooooOOk.",
    ".kOOOOOOOOOOOOk.",
    "..kkkkkkkkkkkk..",
};

// 200: the mission mode two: two bars.
const char* const kGameWindow200[] = {
    "................",
    "....kkk..kkk....",
    "...kbbbkkbbbk...",
    "...kbbbkkbbbk...",
    "...kbbbkkbbbk...",
    "...kbbbkkbbbk...",
    "...kbbbkkbbbk...",
    "...kbbbkkbbbk...",
    "...kbbbkkbbbk...",
    "...kbbbkkbbbk...",
    "...kbbbkkbbbk...",
    "...kbbbkkbbbk...",
    "....kkk..kkk....",
    "................",
};

// 201: the mission mode one: one bar.
const char* const kGameWindow201[] = {
    "................",
    ".......kkk......",
    "......kbbbk.....",
    "......kbbbk.....",
    "......kbbbk.....",
    "......kbbbk.....",
    "......kbbbk.....",
    "......kbbbk.....",
    "......kbbbk.....",
    "......kbbbk.....",
    "......kbbbk.....",
    "......kbbbk.....",
    ".......kkk......",
    "................",
};

// 203: a ware sent out (a store's cell marker).
const char* const kGameWindow203[] = {
    "...g....",
    "...gg...",
    "...ggg..",
    "ggggggg.",
    "ggggggg.",
    "...ggg..",
    "...gg...",
    "...g....",
};

// 204: a ware stopped (a store's cell marker).
const char* const kGameWindow204[] = {
    "rrrrrrrr",
    "rrrrrrrr",
    "rrrrrrrr",
    "rWWWWWWr",
    "rWWWWWWr",
    "rrrrrrrr",
    "rrrrrrrr",
    "rrrrrrrr",
};

// 205: all flags: a double tick.
const char* const kGameWindow205[] = {
    "................",
    ".........kk...kk",
    "........kggk.kgg",
    ".......kgggkkggg",
    ".......kggk.kggk",
    "......kgggkkgggk",
    ".kk..kgggk.kggk.",
    "kggk.kggk.kgggk.",
    "kgggkggggkgggk..",
    ".kggggggggggk...",
    "..kggggkggggk...",
    "...kggk.kggk....",
    "....kk...kk.....",
    "................",
};

// 207: help: a question mark.
const char* const kGameWindow207[] = {
    "........k.......",
    ".....kkkbkkk....",
    "....kbbbbbbbk...",
    "...kbbbWWWbbbk..",
    "..kbbbWbbbWbbbk.",
    "..kbbbbbbbWbbbk.",
    "..kbbbbbbWbbbbk.",
    ".kbbbbbbWbbbbbbk",
    "..kbbbbbWbbbbbk.",
    "..kbbbbbbbbbbbk.",
    "..kbbbbbWbbbbbk.",
    "...kbbbbbbbbbk..",
    "....kbbbbbbbk...",
    ".....kkkbkkk....",
};

// 300: coins refused: a coin crossed out.
const char* const kGameWindow300[] = {
    "................",
    "..rr....k....rr.",
    "..rrrkkkykkkrrr.",
    "...rrryyyyyrrr..",
    "...krrrYYYrrrk..",
    "...kyrrryrrryk..",
    "...kyYrrrrrYyk..",
    "..kyyYyrrryYyyk.",
    "...kyYrrrrrYyk..",
    "...kyrrryrrryk..",
    "...krrrYYYrrrk..",
    "...rrryyyyyrrr..",
    "..rrrkkkykkkrrr.",
    "..rr....k....rr.",
};

// 301: coins wanted: a gold coin.
const char* const kGameWindow301[] = {
    "................",
    "........k.......",
    ".....kkkykkk....",
    "....kyyyyyyyk...",
    "...kyyyYYYyyyk..",
    "...kyyYyyyYyyk..",
    "...kyYyyyyyYyk..",
    "..kyyYyyyyyYyyk.",
    "...kyYyyyyyYyk..",
    "...kyyYyyyYyyk..",
    "...kyyyYYYyyyk..",
    "....kyyyyyyyk...",
    ".....kkkykkk....",
    "........k.......",
};

}  // namespace

// Each entry pairs an icon id with its width, height and rows. The id is data, not a position: id
// 19 stands at index 0 and id 203 at index 27, so an icon has to be looked up by its id. The size
// is written by hand because the rows array is passed on without its length; it must equal the
// marks per string and the number of strings, as in 203 with eight strings of eight marks, hence
// {8, 8}. Ids ascend and none occurs twice; the digits in the array name repeat the id, which
// makes a wrong pairing easy to spot.
const GUI_ICON GAME_WINDOW_ICONS[] = {
    {19, {16, 14, kGameWindow019}},
    {22, {16, 14, kGameWindow022}},
    {29, {16, 14, kGameWindow029}},
    {30, {16, 14, kGameWindow030}},
    {61, {16, 14, kGameWindow061}},
    {66, {16, 14, kGameWindow066}},
    {96, {16, 14, kGameWindow096}},
    {97, {16, 14, kGameWindow097}},
    {98, {16, 14, kGameWindow098}},
    {99, {16, 14, kGameWindow099}},
    {114, {16, 14, kGameWindow114}},
    {115, {16, 14, kGameWindow115}},
    {116, {16, 14, kGameWindow116}},
    {117, {16, 14, kGameWindow117}},
    {118, {16, 14, kGameWindow118}},
    {119, {16, 14, kGameWindow119}},
    {148, {16, 14, kGameWindow148}},
    {157, {16, 14, kGameWindow157}},
    {158, {16, 14, kGameWindow158}},
    {178, {16, 14, kGameWindow178}},
    {179, {16, 14, kGameWindow179}},
    {180, {16, 14, kGameWindow180}},
    {193, {16, 14, kGameWindow193}},
    {194, {16, 14, kGameWindow194}},
    {196, {16, 14, kGameWindow196}},
    {200, {16, 14, kGameWindow200}},
    {201, {16, 14, kGameWindow201}},
    {203, {8, 8, kGameWindow203}},
    {204, {8, 8, kGameWindow204}},
    {205, {16, 14, kGameWindow205}},
    {207, {16, 14, kGameWindow207}},
    {300, {16, 14, kGameWindow300}},
    {301, {16, 14, kGameWindow301}},
};

// The array's bytes divided by the bytes of one entry give 33, so valid indexes run from 0 to 32.
// The count follows by itself when an entry is added or removed. It has to be worked out here,
// where the array's full size is known: sizeof does not compile on an array declared extern
// without a bound. Both constants need an extern declaration ahead of their definition, because a
// const at namespace scope is otherwise local to its own source file.
const size_t GAME_WINDOW_ICONS_COUNT = sizeof GAME_WINDOW_ICONS / sizeof GAME_WINDOW_ICONS[0];
