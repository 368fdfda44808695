// The icons as pixel designs, one per number (a few numbers share one).
// Each fits inside the face of the smallest button that shows it: 015-017
// the text viewer's 30 x 30 buttons, 020 and 021 the arrows of spin
// controls and 20 x 20 buttons, the action popup's 36 x 36 and its attack
// panel's 30 x 32.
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

// 000 and 051: build, and the large buildings (a large house).
const char* const kBuild[] = {
    "................",
    ".......kk.......",
    "......kRRk......",
    ".....kRRRRk.....",
    "....kRRRRRRk....",
    "...kRRRRRRRRk...",
    "..kkkkkkkkkkkk..",
    "...kyyyyyyyyk...",
    "...kyykkkyyyk...",
    "...kyykWkyyyk...",
    "...kyykWkyyyk...",
    "...kyykWkyyyk...",
    "...kkkkkkkkkk...",
    "gggggggggggggggg",
};

// 001: a road (a path between two flags).
const char* const kRoad[] = {
    "................",
    ".kR..........kR.",
    ".kRR.........kRR",
    ".kRRR........kRR",
    ".kR..........kR.",
    ".kR..........kR.",
    ".kR...dddd...kR.",
    ".k..dddddddd..k.",
    ".kdddd....dddd..",
    "gddgggggggggddgg",
    "ggggggggggggggdd",
    "gggggggggggggggg",
    "gggggggggggggggg",
    "gggggggggggggggg",
};

// 002: a geologist (a hammer over rock).
const char* const kGeologist[] = {
    "................",
    "...kkkkkk.......",
    "...kmmmmmk......",
    "...kkkkkmk......",
    ".......kmk......",
    ".......kok......",
    ".......kok......",
    ".......kok......",
    ".......kok......",
    ".....dddddd.....",
    "...dddmmmmddd...",
    "..ddmmmmmmmmdd..",
    ".dddddddddddddd.",
    "................",
};

// 005: a building (its tab).
const char* const kBuilding[] = {
    "................",
    "......kkkk......",
    ".....kRRRRk.....",
    "....kRRRRRRk....",
    "...kRRRRRRRRk...",
    "..kkkkkkkkkkkk..",
    "...kwwwwwwwwk...",
    "...kwkkwwkkwk...",
    "...kwkbwwkbwk...",
    "...kwwwwwwwwk...",
    "...kwwwkkwwwk...",
    "...kwwwkWkwwk...",
    "...kkkkkkkkkk...",
    "................",
};

// 007: attack (two crossed swords).
const char* const kAttack[] = {
    ".k............k.",
    ".kWk........kWk.",
    "..kWk......kWk..",
    "...kWk....kWk...",
    "....kWk..kWk....",
    ".....kWkkWk.....",
    "......kWWk......",
    "......kWWk......",
    ".....kWkkWk.....",
    "...kkWk..kWkk...",
    "...kok....kok...",
    "..kok......kok..",
    ".kok........kok.",
    ".kk..........kk.",
};

// 012: the strongest soldiers first (three stripes).
const char* const kStrongFirst[] = {
    "................",
    "......kkkk......",
    ".....kyyyyk.....",
    "....kyyyyyyk....",
    "...kkkkkkkkkk...",
    "....kyyyyyyk....",
    "...kkkkkkkkkk...",
    "....kyyyyyyk....",
    "...kkkkkkkkkk...",
    "....kyyyyyyk....",
    ".....kyyyyk.....",
    "......kkkk......",
    "................",
    "................",
};

// 013: the weakest soldiers first (one stripe).
const char* const kWeakFirst[] = {
    "................",
    "......kkkk......",
    ".....kmmmmk.....",
    "....kmmmmmmk....",
    "....kmmmmmmk....",
    "....kmmmmmmk....",
    "...kkkkkkkkkk...",
    "....kmmmmmmk....",
    "....kmmmmmmk....",
    "....kmmmmmmk....",
    ".....kmmmmk.....",
    "......kkkk......",
    "................",
    "................",
};

// 014: demolish or remove (a red cross).
const char* const kDemolish[] = {
    "................",
    ".kk..........kk.",
    ".kRk........kRk.",
    "..kRk......kRk..",
    "...kRk....kRk...",
    "....kRk..kRk....",
    ".....kRkkRk.....",
    ".....kRkkRk.....",
    "....kRk..kRk....",
    "...kRk....kRk...",
    "..kRk......kRk..",
    ".kRk........kRk.",
    ".kk..........kk.",
    "................",
};

// 018: zoom (a magnifying glass).
const char* const kZoom[] = {
    "................",
    "....kkkkk.......",
    "...kbbbbbk......",
    "..kbbWbbbbk.....",
    "..kbWbbbbbk.....",
    "..kbbbbbbbk.....",
    "..kbbbbbbbk.....",
    "...kbbbbbk......",
    "....kkkkkkk.....",
    ".........kok....",
    "..........kok...",
    "...........kok..",
    "............kk..",
    "................",
};

// 025: follow a figure (an eye).
const char* const kFollow[] = {
    "................",
    "................",
    "................",
    ".....kkkkkk.....",
    "...kkWWWWWWkk...",
    "..kWWWkkkkWWWk..",
    ".kWWWkbbbbkWWWk.",
    ".kWWWkbkkbkWWWk.",
    ".kWWWkbbbbkWWWk.",
    "..kWWWkkkkWWWk..",
    "...kkWWWWWWkk...",
    ".....kkkkkk.....",
    "................",
    "................",
};

// 047: build a road from the flag (a flag and a path).
const char* const kBuildRoad[] = {
    "................",
    ".kk.............",
    ".kRRRR..........",
    ".kRRRRRR........",
    ".kRRRR..........",
    ".k..............",
    ".k..............",
    ".k....d.........",
    ".k...ddd........",
    ".kk.ddddd.ddd...",
    "gggddggdddddddgg",
    "ggdggggggggggddg",
    "gggggggggggggggd",
    "gggggggggggggggg",
};

// 049: small buildings.
const char* const kSmallBuilding[] = {
    "................",
    "................",
    "................",
    "................",
    ".......kk.......",
    "......kRRk......",
    ".....kRRRRk.....",
    "....kkkkkkkk....",
    ".....kyyyyk.....",
    ".....kykkyk.....",
    ".....kykWyk.....",
    ".....kkkkkk.....",
    "................",
    "gggggggggggggggg",
};

// 050: medium buildings.
const char* const kMediumBuilding[] = {
    "................",
    "................",
    ".......kk.......",
    "......kRRk......",
    ".....kRRRRk.....",
    "....kRRRRRRk....",
    "...kkkkkkkkkk...",
    "....kyyyyyyk....",
    "....kyykkyyk....",
    "....kyykWyyk....",
    "....kyykWyyk....",
    "....kkkkkkkk....",
    "................",
    "gggggggggggggggg",
};

// 027 and 052: a flag.
const char* const kFlag[] = {
    "................",
    "....kk..........",
    "....kRRRR.......",
    "....kRRRRRR.....",
    "....kRRRRRRRR...",
    "....kRRRRRR.....",
    "....kRRRR.......",
    "....k...........",
    "....k...........",
    "....k...........",
    "....k...........",
    "...kkk..........",
    "..kkkkk.........",
    "gggggggggggggggg",
};

// 057: cheat mode (a star).
const char* const kCheat[] = {
    ".......kk.......",
    ".......ky.......",
    "......kyyk......",
    "......kyyk......",
    "kkkkkkyyyykkkkkk",
    ".kyyyyyyyyyyyyk.",
    "...kyyyyyyyyk...",
    "....kyyyyyyk....",
    "....kyyyyyyk....",
    "...kyyykkyyyk...",
    "...kyyk..kyyk...",
    "..kyyk....kyyk..",
    "..kyk......kyk..",
    "..kk........kk..",
};

// 058: mines (a pick in a mountain).
const char* const kMine[] = {
    "................",
    ".......dd.......",
    "......dddd......",
    ".....ddmmdd.....",
    "....ddmkkmdd....",
    "...ddmkkkkmdd...",
    "..ddmmkkkkmmdd..",
    ".ddmmmkkkkmmmdd.",
    "ddmmmmmmmmmmmmdd",
    "................",
    "..kmmmmmmk......",
    "......kok.......",
    "......kok.......",
    "......kok.......",
};

// 067: territory (a checkerboard of land and colour).
const char* const kTerritory[] = {
    "kkkkkkkkkkkkkkkk",
    "kggRRggRRggRRggk",
    "kggRRggRRggRRggk",
    "kRRggRRggRRggRRk",
    "kRRggRRggRRggRRk",
    "kggRRggRRggRRggk",
    "kggRRggRRggRRggk",
    "kRRggRRggRRggRRk",
    "kRRggRRggRRggRRk",
    "kggRRggRRggRRggk",
    "kggRRggRRggRRggk",
    "kRRggRRggRRggRRk",
    "kRRggRRggRRggRRk",
    "kkkkkkkkkkkkkkkk",
};

// 068: buildings on the map (white dots).
const char* const kShowBuildings[] = {
    "kkkkkkkkkkkkkkkk",
    "kggggggggggggggk",
    "kggWWgggggggWWgk",
    "kggWWgggggggWWgk",
    "kggggggggggggggk",
    "kggggggWWggggggk",
    "kggggggWWggggggk",
    "kggggggggggggggk",
    "kgWWggggggWWgggk",
    "kgWWggggggWWgggk",
    "kggggggggggggggk",
    "kggggggggggggWWk",
    "kggggggggggggWWk",
    "kkkkkkkkkkkkkkkk",
};

// 069: roads on the map (brown lines).
const char* const kShowRoads[] = {
    "kkkkkkkkkkkkkkkk",
    "kggggggggggggggk",
    "kgoggggggggggggk",
    "kggooggggggggggk",
    "kggggoooggggggok",
    "kggggggoogggoogk",
    "kggggggggooogggg",
    "kgggggggoggggggk",
    "kggggggogggggggg",
    "kgggggoggggggggk",
    "kggggogggggggggg",
    "kgggoggggggggggk",
    "kggggggggggggggk",
    "kkkkkkkkkkkkkkkk",
};

// 076: a flag by the water.
const char* const kWaterFlag[] = {
    "................",
    "....kk..........",
    "....kRRRR.......",
    "....kRRRRRR.....",
    "....kRRRRRRRR...",
    "....kRRRR.......",
    "....k...........",
    "....k...........",
    "...kkk..........",
    "gggggggggggggggg",
    "bbbbbbbbbbbbbbbb",
    "bBbbbBbbbBbbbBbb",
    "bbbbbbbbbbbbbbbb",
    "BBBBBBBBBBBBBBBB",
};

// 077: a route over water (a boat).
const char* const kWaterRoute[] = {
    "................",
    ".......k........",
    ".......kW.......",
    ".......kWW......",
    ".......kWWW.....",
    ".......kWWWW....",
    ".......k........",
    "..kkkkkkkkkkkk..",
    "...koooooooook..",
    "....kkkkkkkkk...",
    "bbbbbbbbbbbbbbbb",
    "bBbbbBbbbBbbbBbb",
    "bbbbbbbbbbbbbbbb",
    "BBBBBBBBBBBBBBBB",
};

// 078: a scout (a spyglass).
const char* const kScout[] = {
    "................",
    "................",
    "..........kkk...",
    "........kkmmk...",
    "......kkmmmmk...",
    "....kkmmmmmkk...",
    "..kkmmmmmkk.....",
    ".kbmmmmkk.......",
    ".kbbmkk.........",
    "..kkk...........",
    "................",
    "................",
    "................",
    "................",
};

// 089: show this place in the main view (an arrow into a frame).
const char* const kShowInMainView[] = {
    "kkkkkkkkkk......",
    "kWWWWWWWWk......",
    "kW......Wk......",
    "kW......Wk......",
    "kW..kk..Wk......",
    "kW..kyk.Wk......",
    "kWWWkyykWkkkkk..",
    "kkkkkyyykyyyyk..",
    "....kyyyyyyyyk..",
    "....kyyyyyyyyk..",
    ".....kyyykyyyk..",
    "......kyk.kkkk..",
    ".......k........",
    "................",
};

// 090: a view window (a framed landscape).
const char* const kViewWindow[] = {
    "kkkkkkkkkkkkkkkk",
    "kbbbbbbbbbbbbbbk",
    "kkkkkkkkkkkkkkkk",
    "kcccccccccccccck",
    "kccccccWWcccccck",
    "kcccccWWWWccccck",
    "kccggcccccccgggk",
    "kcggggggcccggggk",
    "kggggGGggggggggk",
    "kgggGGGGgggggGgk",
    "kggggggggggggggk",
    "kggggggggggggggk",
    "kggggggggggggggk",
    "kkkkkkkkkkkkkkkk",
};

// 091: the window size (two frames, small and large).
const char* const kWindowSize[] = {
    "kkkkkkkkkkkkkkkk",
    "kWWWWWWWWWWWWWWk",
    "kW............Wk",
    "kW............Wk",
    "kW............Wk",
    "kW...kkkkkk...Wk",
    "kW...kWWWWk...Wk",
    "kW...kW..Wk...Wk",
    "kW...kWWWWk...Wk",
    "kW...kkkkkk...Wk",
    "kW............Wk",
    "kW............Wk",
    "kWWWWWWWWWWWWWWk",
    "kkkkkkkkkkkkkkkk",
};

// 092: stop building the road (a crossed-out path).
const char* const kCancelRoad[] = {
    "................",
    ".kk..........kk.",
    ".kRk........kRk.",
    "..kRk......kRk..",
    "...kRk....kRk...",
    "....kRk..kRk....",
    ".....kRkkRk.....",
    "ddddddkRRkdddddd",
    ".....kRkkRk.....",
    "....kRk..kRk....",
    "...kRk....kRk...",
    "..kRk......kRk..",
    ".kRk........kRk.",
    ".kk..........kk.",
};

// 100: remove the flag (a flag struck through).
const char* const kRemoveFlag[] = {
    "k...............",
    ".k..kk..........",
    "..k.kRRRR.......",
    "...kkRRRRRR.....",
    "....kkRRRRRRR...",
    "....kRkRRRR.....",
    "....kRRkR.......",
    "....k...k.......",
    "....k....k......",
    "....k.....k.....",
    "....k......k....",
    "...kkk......k...",
    "..kkkkk......k..",
    "gggggggggggggkgg",
};

// 120: one more (a plus).
const char* const kMore[] = {
    "................",
    "................",
    "......kkkk......",
    "......kWWk......",
    "......kWWk......",
    "..kkkkkWWkkkkk..",
    "..kWWWWWWWWWWk..",
    "..kWWWWWWWWWWk..",
    "..kkkkkWWkkkkk..",
    "......kWWk......",
    "......kWWk......",
    "......kkkk......",
    "................",
    "................",
};

// 121: one fewer (a minus).
const char* const kFewer[] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "..kkkkkkkkkkkk..",
    "..kWWWWWWWWWWk..",
    "..kWWWWWWWWWWk..",
    "..kkkkkkkkkkkk..",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// 146: the game runs fast (two arrows).
const char* const kFastSpeed[] = {
    "................",
    "................",
    "..kk......kk....",
    "..kyk.....kyk...",
    "..kyyk....kyyk..",
    "..kyyyk...kyyyk.",
    "..kyyyyk..kyyyyk",
    "..kyyyyk..kyyyyk",
    "..kyyyk...kyyyk.",
    "..kyyk....kyyk..",
    "..kyk.....kyk...",
    "..kk......kk....",
    "................",
    "................",
};

// 162: go to the headquarters (a castle).
const char* const kHeadquarters[] = {
    "................",
    "..k.k.k..k.k.k..",
    "..kkkkk..kkkkk..",
    "..kwwwk..kwwwk..",
    "..kwwwkkkkwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwkwwwwkwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwkkwwwwk..",
    "..kwwwkWWkwwwk..",
    "..kwwwkWWkwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
    "gggggggggggggggg",
};

// 186: attack with the first preset (one soldier).
const char* const kOneSoldier[] = {
    "................",
    "................",
    "................",
    "................",
    ".......kk.......",
    "......kyyk......",
    ".......kk.......",
    "......krrk......",
    "......krrk......",
    ".......kk.......",
    "......k..k......",
    "................",
    "................",
    "................",
};

// 187: the second preset (two soldiers).
const char* const kTwoSoldiers[] = {
    "................",
    "................",
    "................",
    "................",
    "....kk....kk....",
    "...kyyk..kyyk...",
    "....kk....kk....",
    "...krrk..krrk...",
    "...krrk..krrk...",
    "....kk....kk....",
    "...k..k..k..k...",
    "................",
    "................",
    "................",
};

// 188: the third preset (three soldiers).
const char* const kThreeSoldiers[] = {
    "................",
    "................",
    "................",
    "................",
    "..kk...kk...kk..",
    ".kyyk.kyyk.kyyk.",
    "..kk...kk...kk..",
    ".krrk.krrk.krrk.",
    ".krrk.krrk.krrk.",
    "..kk...kk...kk..",
    ".k..k.k..k.k..k.",
    "................",
    "................",
    "................",
};

// 189: the fourth preset (four soldiers).
const char* const kFourSoldiers[] = {
    "................",
    "................",
    "................",
    "................",
    ".kk..kk..kk..kk.",
    "kyykkyykkyykkyyk",
    ".kk..kk..kk..kk.",
    "krrkkrrkkrrkkrrk",
    "krrkkrrkkrrkkrrk",
    ".kk..kk..kk..kk.",
    "k..kk..kk..kk..k",
    "................",
    "................",
    "................",
};

// 206: building names and states (a label over a house).
const char* const kLabels[] = {
    "kkkkkkkkkkkkkkkk",
    "kWWWWWWWWWWWWWWk",
    "kWkkWkkkWkkWkkWk",
    "kWWWWWWWWWWWWWWk",
    "kkkkkkkkkkkkkkkk",
    ".......kk.......",
    "......kRRk......",
    ".....kRRRRk.....",
    "....kkkkkkkk....",
    ".....kyyyyk.....",
    ".....kykkyk.....",
    ".....kykWyk.....",
    ".....kkkkkk.....",
    "gggggggggggggggg",
};

}  // namespace

// Each row holds the icon's number, then the width, height and pixel rows of its design. The size
// is written by hand and must match the strings: 16 x 14 needs 14 strings of 16 characters, while
// kClear has 16 rows and the two step arrows are 10 x 12. The rows are reached through a plain
// pointer that carries no length, so too large a size would read past the design. Numbers must be
// distinct and rising; they become the archive names, and the rows are added in this order. A new
// number also needs an entry in the test's kIconLimits.
const GUI_ICON GUI_ICONS[] = {
    {0, {16, 14, kBuild}},
    {1, {16, 14, kRoad}},
    {2, {16, 14, kGeologist}},
    {5, {16, 14, kBuilding}},
    {7, {16, 14, kAttack}},
    {12, {16, 14, kStrongFirst}},
    {13, {16, 14, kWeakFirst}},
    {14, {16, 14, kDemolish}},
    {15, {16, 14, kScrollUp}},
    {16, {16, 14, kScrollDown}},
    {17, {16, 16, kClear}},
    {18, {16, 14, kZoom}},
    {20, {10, 12, kStepDown}},
    {21, {10, 12, kStepUp}},
    {25, {16, 14, kFollow}},
    {27, {16, 14, kFlag}},
    {32, {16, 14, kMinimap}},
    {41, {16, 14, kLetterNews}},
    {44, {16, 14, kLetter}},
    {47, {16, 14, kBuildRoad}},
    {49, {16, 14, kSmallBuilding}},
    {50, {16, 14, kMediumBuilding}},
    {51, {16, 14, kBuild}},
    {52, {16, 14, kFlag}},
    {57, {16, 14, kCheat}},
    {58, {16, 14, kMine}},
    {65, {16, 14, kBuildMarkers}},
    {67, {16, 14, kTerritory}},
    {68, {16, 14, kShowBuildings}},
    {69, {16, 14, kShowRoads}},
    {76, {16, 14, kWaterFlag}},
    {77, {16, 14, kWaterRoute}},
    {78, {16, 14, kScout}},
    {89, {16, 14, kShowInMainView}},
    {90, {16, 14, kViewWindow}},
    {91, {16, 14, kWindowSize}},
    {92, {16, 14, kCancelRoad}},
    {100, {16, 14, kRemoveFlag}},
    {120, {16, 14, kMore}},
    {121, {16, 14, kFewer}},
    {146, {16, 14, kFastSpeed}},
    {162, {16, 14, kHeadquarters}},
    {174, {16, 14, kMenu}},
    {186, {16, 14, kOneSoldier}},
    {187, {16, 14, kTwoSoldiers}},
    {188, {16, 14, kThreeSoldiers}},
    {189, {16, 14, kFourSoldiers}},
    {206, {16, 14, kLabels}},
};

// Worked out from the table, so adding or removing a row needs no change here. The division has to
// stand in this file, where the initialiser gives the array its length; code that sees just an
// array of unknown size cannot take its sizeof and must loop up to this count.
const size_t GUI_ICONS_COUNT = sizeof GUI_ICONS / sizeof GUI_ICONS[0];

