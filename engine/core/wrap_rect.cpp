// Rectangles on the wrapping world and their questions on two ring axes.
#include "engine/core/wrap_rect.h"

#include "engine/core/wrap_coordinate.h"
#include "platform/console.h"

WRAPRECT::WRAPRECT(int32_t x_, int32_t y_, int32_t w_, int32_t h_, int32_t xmax_, int32_t ymax_)
{
    Set(x_, y_, w_, h_, xmax_, ymax_);
}

void WRAPRECT::Set(int32_t x_, int32_t y_, int32_t w_, int32_t h_, int32_t xmax_, int32_t ymax_)
{
    LONGRECT::Set(x_, y_, w_, h_);
    xmax = xmax_;
    ymax = ymax_;
    // Folding comes last because it reads the world size just stored.
    WrapPosition();
}

void WRAPRECT::SetPos(int32_t x_, int32_t y_)
{
    LONGRECT::SetPos(x_, y_);
    WrapPosition();
}

// The step may lead out of the world on either side: in a world 64 wide, moving 5 from x 62 ends
// at 3.
void WRAPRECT::Move(int32_t dx, int32_t dy)
{
    LONGRECT::Move(dx, dy);
    WrapPosition();
}

// Only the position is folded; width and height stay, even when they exceed the new world.
void WRAPRECT::SetWorldSize(int32_t xmax_, int32_t ymax_)
{
    xmax = xmax_;
    ymax = ymax_;
    WrapPosition();
}

void WRAPRECT::Clear()
{
    LONGRECT::Clear();
    xmax = 0;
    ymax = 0;
}

void WRAPRECT::WrapPosition()
{
    // A world of no size (a cleared rectangle) has nothing to fold into.
    if (xmax > 0)
        x = WrapCoordinate(x, xmax);
    if (ymax > 0)
        y = WrapCoordinate(y, ymax);
}

int32_t WRAPRECT::WrappedRight() const
{
    // This is the last column covered, not the one after it: x 60, w 8 in a world of 64 gives 67,
    // folded to 3.
    return xmax > 0 ? WrapCoordinate(x + w - 1, xmax) : Right();
}

int32_t WRAPRECT::WrappedBottom() const
{
    return ymax > 0 ? WrapCoordinate(y + h - 1, ymax) : Bottom();
}

bool WRAPRECT::CrossesSeam() const
{
    // Ending exactly at the edge does not count: x 60 with w 4 reaches 64 and stays on one side.
    return x + w > xmax || y + h > ymax;
}

std::optional<RING_INTERVAL> WRAPRECT::Extent(int32_t pos, int32_t length, int32_t axis_size)
{
    // Empty lengths and worlds without size have no interval. Callers test for this before they
    // build a ring axis.
    if (length <= 0 || axis_size <= 0)
        return std::nullopt;
    return RING_AXIS(static_cast<uint32_t>(axis_size)).FromLength(pos, length);
}

bool WRAPRECT::Overlaps(const WRAPRECT& other) const
{
    const auto ax = XExtent(), ay = YExtent();
    // The other rectangle is measured on this one's world, and its own xmax and ymax are ignored.
    const auto ox = Extent(other.x, other.w, xmax), oy = Extent(other.y, other.h, ymax);
    if (!ax || !ay || !ox || !oy)
        return false;
    return RING_AXIS(xmax).Overlaps(*ax, *ox) && RING_AXIS(ymax).Overlaps(*ay, *oy);
}

bool WRAPRECT::OverlapsLong(const LONGRECT& other) const
{
    WRAPRECT folded;
    folded.Set(other.x, other.y, other.w, other.h, xmax, ymax);
    return Overlaps(folded);
}

// Returns 1, 2 or 4, and only that many pieces are set. The position must already be folded, and
// the size must not exceed the world, for the pieces to stay inside it.
int WRAPRECT::Split(LONGRECT (&pieces)[4]) const
{
    pieces[0] = LONGRECT(x, y, w, h);
    if (x + w <= xmax) {
        if (y + h <= ymax)
            return 1;
        // The copy is taken while the full height is still there; then each half gets its own
        // part.
        pieces[1] = pieces[0];
        pieces[0].h = ymax - y;
        pieces[1].y = 0;
        pieces[1].h = h - (ymax - y);
        return 2;
    }
    pieces[1] = pieces[0];
    // With x 60, w 8 and a world of 64, the first piece keeps 4 columns and the second gets the
    // other 4 from x 0.
    pieces[0].w = xmax - x;
    pieces[1].x = 0;
    pieces[1].w = w - (xmax - x);
    if (y + h <= ymax)
        return 2;
    // Copied after the widths are cut, so the lower pieces inherit the left and right parts and
    // only their rows need setting.
    pieces[2] = pieces[0];
    pieces[3] = pieces[1];
    pieces[0].h = pieces[1].h = ymax - y;
    pieces[2].y = pieces[3].y = 0;
    pieces[2].h = pieces[3].h = h - (ymax - y);
    return 4;
}

int WRAPRECT::Intersect(const WRAPRECT& other, WRAPRECT (&pieces)[MAX_INTERSECT_PIECES]) const
{
    const auto ax = XExtent(), ay = YExtent();
    const auto ox = Extent(other.x, other.w, xmax), oy = Extent(other.y, other.h, ymax);
    if (!ax || !ay || !ox || !oy)
        return 0;
    const RING_AXIS x_axis(xmax), y_axis(ymax);
    // Two intervals on a ring can meet in two separate places. On a ring of 64, 0 to 39 and a run
    // of 50 from 30 share 30 to 39 and 0 to 15. Each x part is therefore paired with each y part.
    const RING_INTERVALS xs = x_axis.Intersect(*ax, *ox);
    const RING_INTERVALS ys = y_axis.Intersect(*ay, *oy);
    int count = 0;
    for (int i = 0; i < xs.count; ++i) {
        for (int j = 0; j < ys.count; ++j) {
            pieces[count++] = WRAPRECT(xs.items[i].start, ys.items[j].start, x_axis.Length(xs.items[i]),
                                       y_axis.Length(ys.items[j]), xmax, ymax);
        }
    }
    return count;
}

bool WRAPRECT::IsInside(const WRAPRECT& outer) const
{
    WRAPRECT pieces[MAX_INTERSECT_PIECES];
    // Empty rectangles give no piece and so are never inside. A count of one also proves that both
    // extents exist, which the dereferences below rely on.
    if (Intersect(outer, pieces) != 1)
        return false;
    // The piece lies within this rectangle, so it equals this one when it is
    // as long on both axes. Comparing lengths rather than fields keeps a
    // rectangle that covers a whole axis (from any start) inside.
    return static_cast<uint32_t>(pieces[0].w) == RING_AXIS(xmax).Length(*XExtent()) &&
           static_cast<uint32_t>(pieces[0].h) == RING_AXIS(ymax).Length(*YExtent());
}

// Cuts in two steps so that no pieces overlap: first full-width bands from the rows the other does
// not touch, then the free columns of the shared rows. Taking 2 x 2 at (4, 4) from 10 x 10 at (0,
// 0) leaves two bands of 10 x 4 and two pieces of 4 x 2, together 96 of 100 cells.
int WRAPRECT::Subtract(const WRAPRECT& other, WRAPRECT (&pieces)[MAX_SUBTRACT_PIECES]) const
{
    const auto ax = XExtent(), ay = YExtent();
    if (!ax || !ay)
        return 0;
    // An empty other rectangle also ends here and leaves this one whole, so both extents below are
    // known to hold a value.
    if (!Overlaps(other)) {
        pieces[0] = *this;
        return 1;
    }
    const RING_INTERVAL ox = *Extent(other.x, other.w, xmax), oy = *Extent(other.y, other.h, ymax);
    const RING_AXIS x_axis(xmax), y_axis(ymax);
    int count = 0;
    const RING_INTERVALS y_rest = y_axis.Subtract(*ay, oy);
    for (int j = 0; j < y_rest.count; ++j)
        pieces[count++] = WRAPRECT(x, y_rest.items[j].start, w, y_axis.Length(y_rest.items[j]), xmax, ymax);
    const RING_INTERVALS y_common = y_axis.Intersect(*ay, oy);
    const RING_INTERVALS x_rest = x_axis.Subtract(*ax, ox);
    for (int j = 0; j < y_common.count; ++j) {
        for (int i = 0; i < x_rest.count; ++i) {
            pieces[count++] = WRAPRECT(x_rest.items[i].start, y_common.items[j].start, x_axis.Length(x_rest.items[i]),
                                       y_axis.Length(y_common.items[j]), xmax, ymax);
        }
    }
    return count;
}

void WRAPRECT::Dump() const
{
    // The casts match "%ld", since int32_t need not be as wide as long.
    ConsolePrintf("WRAPRECT: x %ld, y %ld, w %ld, h %ld, xmax %ld, ymax %ld.\n", static_cast<long>(x),
                  static_cast<long>(y), static_cast<long>(w), static_cast<long>(h), static_cast<long>(xmax),
                  static_cast<long>(ymax));
}
