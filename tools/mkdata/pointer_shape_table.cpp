// Pixel designs of the mouse pointers: a gold arrow at rest, an orange one
// while the left button is held, a four-way arrow while the right button
// scrolls, an hourglass while the game waits, and a sight for road building
// (filled while the left button lays the road).
#include "tools/mkdata/pointer_shapes.h"

namespace {

// Holds the pointer drawings as rows of letters and a table that ties each to its archive name,
// size and recolouring. Six entries share four drawings, so a change to the arrow or the sight
// alters two pointers. DrawPointerShape passes an entry's design to ArtFromDesign, which checks
// the length of each row; the number of rows is not checked and must match the height in the
// table.
const char* const kArrow[] = {
    "k.............",
    "kk............",
    "kwk...........",
    "klyk..........",
    "klyyk.........",
    "klyyyk........",
    "klyyyyk.......",
    "klyyyyyk......",
    "klyyyyyyk.....",
    "klyyyyyyyk....",
    "klyyyyyyyyk...",
    "klyyyyyyyyyk..",
    "klyyyykkkkkkk.",
    "klyykyyk......",
    "klykkyyk......",
    "kyk..kyyk.....",
    "kk...kyyk.....",
    "k.....kyyk....",
    "......kyyk....",
    ".......kk.....",
};

// Symmetrical about pixel (9, 9), half of 18 each way, which is why row 0 and column 0 stay empty.
const char* const kMoveArrows[] = {
    "..................",
    ".........k........",
    "........kyk.......",
    ".......kyyyk......",
    "......kyyyyyk.....",
    "......kkyyykk.....",
    "....kk.kyyyk.kk...",
    "...kykkkyyykkkyk..",
    "..kyyyyyyyyyyyyyk.",
    ".kyyyyyyyyyyyyyyyk",
    "..kyyyyyyyyyyyyyk.",
    "...kykkkyyykkkyk..",
    "....kk.kyyyk.kk...",
    "......kkyyykk.....",
    "......kyyyyyk.....",
    ".......kyyyk......",
    "........kyk.......",
    ".........k........",
};

const char* const kHourglass[] = {
    "..............",
    ".kkkkkkkkkkkk.",
    ".kOOOOOOOOOOk.",
    ".kkkkkkkkkkkk.",
    "..kwwwwwwwwk..",
    "..kwllllllwk..",
    "..kwyyyyyywk..",
    "...kwyyyywk...",
    "....kwyywk....",
    ".....kwyk.....",
    ".....kwyk.....",
    "....kwwywk....",
    "...kwwwywwk...",
    "..kwwwyyywwk..",
    "..kwwyyyyywk..",
    "..kwyyyyyyyk..",
    ".kkkkkkkkkkkk.",
    ".kOOOOOOOOOOk.",
    ".kkkkkkkkkkkk.",
    "..............",
};

// The single y lies at (9, 9), the centre pixel by width / 2 and height / 2. Keep it there when
// the ring is redrawn.
const char* const kRoadSight[] = {
    "..................",
    "........kkk.......",
    "........kWk.......",
    "........kWk.......",
    "......kkkWkkk.....",
    ".....kWWkWkWWk....",
    "....kWkk...kkWk...",
    "....kWk.....kWk...",
    ".kkkkkk..k..kkkkkk",
    ".kWWWWk.kyk.kWWWWk",
    ".kkkkkk..k..kkkkkk",
    "....kWk.....kWk...",
    "....kWkk...kkWk...",
    ".....kWWkWkWWk....",
    "......kkkWkkk.....",
    "........kWk.......",
    "........kWk.......",
    "........kkk.......",
};

constexpr PIXEL_DESIGN Design(const char* const* rows, int width, int height)
{
    // Only the pointer is stored, so the rows must outlive the design, as these static arrays do.
    return PIXEL_DESIGN{width, height, rows};
}

}  // namespace

// A '.' as the first letter means no recolouring. For "handb" the y body becomes o while the k
// outline stays.
const POINTER_SHAPE POINTER_SHAPES[] = {
    {"handa", Design(kArrow, 14, 20), '.', '.'},
    {"handb", Design(kArrow, 14, 20), 'y', 'o'},
    {"handc", Design(kMoveArrows, 18, 18), '.', '.'},
    {"handw", Design(kHourglass, 14, 20), '.', '.'},
    {"handk", Design(kRoadSight, 18, 18), '.', '.'},
    {"handl", Design(kRoadSight, 18, 18), 'W', 'l'},
};

// Counted here, where the array's size is known; the header declares it without one.
const size_t POINTER_SHAPES_COUNT = sizeof POINTER_SHAPES / sizeof POINTER_SHAPES[0];
