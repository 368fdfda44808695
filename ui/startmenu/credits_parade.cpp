// The credits parade.
#include "ui/startmenu/credits_parade.h"

#include "engine/core/storable.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/walker.h"
#include "engine/gui/gui_pictures.h"
#include "ui/landscape/object_drawing.h"
#include "world/data_layout.h"

namespace {

// Speeds are in 1/256 pixel a frame, so the base of 192 is three quarters of a pixel.
constexpr int16_t kBaseSpeed = 192;
constexpr uint16_t kSpeedSpread = 128;
constexpr int16_t kTopRow = 30;
constexpr uint16_t kJobs = 29;
constexpr uint16_t kNations = 3;
constexpr uint16_t kCarrierFigures = 30;
constexpr uint16_t kDirectionRight = 0;
constexpr uint16_t kDirectionLeft = 3;
constexpr uint16_t kSecondVariantAbove = 75;
constexpr uint16_t kDelaySpread = 8000;

// The caller owns the result. A file that holds another kind of object gives null, and that object
// is deleted here because nobody else has a pointer to it.
WALKER* LoadWalker(const char* name)
{
    STORABLE* loaded = LoadObjectFile(name);
    WALKER* walker = dynamic_cast<WALKER*>(loaded);
    if (walker == nullptr && loaded != nullptr) loaded->Delete();
    return walker;
}

}  // namespace

CREDITS_PARADE::CREDITS_PARADE(const RECT& rect, int32_t seed) : GUI_ELEMENT(rect), random_(seed)
{
    carriers_ = LoadWalker("DATA\\BOBS\\CARRIER.BOB");
    workers_ = LoadWalker("DATA\\BOBS\\JOBS.BOB");
    for (int i = 0; i < walker_count; ++i) {
        PARADE_WALKER& walker = walkers_[i];
        walker.x = -1;
        walker.direction = kDirectionRight;
        walker.speed = NewSpeed();
        // Multiplying before dividing keeps the rows evenly spread. In a strip 430 high, walker 0
        // stands at 30, walker 200 at 230 and walker 399 at 429. As y grows with the index, Draw
        // paints lower walkers over higher ones.
        walker.y = int16_t(kTopRow + i * (rect.h - kTopRow) / walker_count);
        walker.step = random_.Get(7);
        NewFigure(walker);
        walker.colour = uint8_t(128 + 4 * random_.Get(7));
        walker.delay = random_.Get(kDelaySpread);
    }
}

void CREDITS_PARADE::Done()
{
    // Done can be called before the destructor calls it again, so the pointers are cleared as well
    // as deleted.
    DeleteAndClear(carriers_);
    DeleteAndClear(workers_);
}

uint16_t CREDITS_PARADE::NewSpeed() { return uint16_t(kBaseSpeed + random_.Get(kSpeedSpread)); }

void CREDITS_PARADE::NewFigure(PARADE_WALKER& walker)
{
    walker.kind = random_.Get(1);
    if (walker.kind == 1) {
        // The order of the random calls is part of the result: kind, then job, then nation.
        // Swapping them gives another parade from the same seed.
        const uint16_t job = random_.Get(kJobs);
        const uint16_t nation = random_.Get(kNations);
        const data_layout::JOB_DRAWING& drawing = data_layout::JOB_DRAWINGS[nation][job];
        walker.figure = drawing.walker_row;
        walker.variant = drawing.variant;
        // A job drawn with the carrier's walker walks as a carrier.
        if (drawing.walker_set == data_layout::carrier_walker) walker.kind = 0;
    } else {
        walker.figure = random_.Get(kCarrierFigures);
        walker.variant = random_.Get(100) > kSecondVariantAbove ? 1 : 0;
    }
}

void CREDITS_PARADE::Step()
{
    for (PARADE_WALKER& walker : walkers_) {
        // A delay of 1 falls to 0 in this call without a move; the walker is drawn from then on
        // and moves in the next call.
        if (walker.delay > 0) {
            --walker.delay;
            continue;
        }
        if (walker.direction == kDirectionRight) {
            walker.x += walker.speed;
            // 166400 is pixel 650, and the left turn at -2560 is pixel -10. Each direction tests
            // only its own edge, so a walker that overshoots is not turned back at once.
            if (walker.x > right_turn) {
                walker.direction = kDirectionLeft;
                walker.speed = NewSpeed();
                NewFigure(walker);
            }
        } else {
            walker.x -= walker.speed;
            if (walker.x < left_turn) {
                walker.direction = kDirectionRight;
                walker.speed = NewSpeed();
                NewFigure(walker);
            }
        }
        walker.step = uint16_t((walker.step + 1) % 8);
    }
    InvalidateAll();
}

void CREDITS_PARADE::Draw(CLIP& surface, const RECT& clip)
{
    CLIP part(&surface, PixelRect(surface, clip));
    for (const PARADE_WALKER& walker : walkers_) {
        if (walker.delay > 0) continue;
        const FIGURE_LOOK look{walker.kind == 0 ? carriers_ : workers_, uint8_t(walker.figure),
                               uint8_t(walker.variant)};
        // The part's origin is the corner of the clip, hence the subtraction of clip.x and clip.y.
        DrawWalker(look, uint8_t(walker.direction), uint8_t(walker.step), part, rect_.x + walker.x / 256 - clip.x,
                   rect_.y + walker.y - clip.y, walker.colour);
    }
}
