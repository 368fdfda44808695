// Wrapping, walking and distances of MAPPOS, and the map size values.
#include "world/map/map_pos.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Folds coordinates onto a map that wraps at both edges, walks it in six directions and measures
// distances on it. SetWrapped and Wrap accept coordinates far outside through WrapValue, while
// StepToggleWrap corrects only an overshoot of one node and so needs a position already on the
// map. Distance takes the shorter way round; StepDistance, EuclidDistance and DirectionBetween use
// plain differences.
int WrapValue(int v, int n)
{
    if (n <= 0)
        return 0;
    if (v >= n)
        return v % n;
    if (v < 0) {
        // With n = 64, -1 gives 64 - 1 = 63, but -128 gives 64 - 0 = 64, which lies outside and
        // becomes 0.
        const int w = n - ((-v) % n);
        return w == n ? 0 : w;
    }
    return v;
}

// The largest root whose square does not exceed the value (0 for a value
// below 1). Garrisons weigh every rival against each other on each pass, so
// the root starts from the floating-point one and is only corrected by one
// where rounding put it off, instead of counting up from 0.
int IntegerSquareRoot(int value)
{
    if (value <= 0)
        return 0;
    // 64 bits keep (root + 1) * (root + 1) from overflowing when the value is near the int limit.
    auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(value)));
    while (root * root > value)
        --root;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return static_cast<int>(root);
}

}  // namespace

MAP_SIZE_VALUE MAP_SIZE;
MAPPOS MAP_CURSOR;

void MAPPOS::SetWrapped(int new_x, int new_y)
{
    x_wrap_parity = 0;
    y_wrap_parity = 0;
    x = static_cast<int16_t>(WrapValue(new_x, width));
    y = static_cast<int16_t>(WrapValue(new_y, height));
}

void MAPPOS::SetSize(uint16_t new_width, uint16_t new_height)
{
    width = new_width;
    height = new_height;
    Wrap();
}

void MAPPOS::Wrap()
{
    x = static_cast<int16_t>(WrapValue(x, width));
    y = static_cast<int16_t>(WrapValue(y, height));
}

void MAPPOS::StepToggleWrap(int d)
{
    if (d < 0 || d > 5)
        return;
    // The column change depends on the row being left: south-east from (10, 10) keeps column 10,
    // from (10, 11) it goes to 11.
    int nx = x + map_pos_detail::STEP_DX[y & 1][d];
    int ny = y + map_pos_detail::STEP_DY[d];
    if (nx >= width) {
        nx = 0;
        x_wrap_parity ^= 1;
    } else if (nx < 0) {
        nx = width - 1;
        x_wrap_parity ^= 1;
    }
    if (ny >= height) {
        ny = 0;
        y_wrap_parity ^= 1;
    } else if (ny < 0) {
        ny = height - 1;
        y_wrap_parity ^= 1;
    }
    x = static_cast<int16_t>(nx);
    y = static_cast<int16_t>(ny);
}

int MAPPOS::DirectionTo(int tx, int ty) const
{
    // On a map so small that several directions reach the same node, the lowest one wins.
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        MAPPOS n = *this;
        n.Step(d);
        if (n.x == tx && n.y == ty)
            return d;
    }
    return NO_DIRECTION;
}

int MAPPOS::Distance(int tx, int ty) const
{
    int dx = std::abs(tx - x);
    // Exactly half is not folded: on width 64, 32 stays 32 and 33 becomes 31. A target off the map
    // could make the result negative.
    if (dx > width / 2)
        dx = width - dx;
    int dy = std::abs(ty - y);
    if (dy > height / 2)
        dy = height - dy;
    return dx + dy;
}

int MAPPOS::StepDistance(int tx, int ty) const
{
    return std::abs(tx - x) + std::abs(ty - y);
}

int MAPPOS::EuclidDistance(int tx, int ty) const
{
    const int dx = tx - x;
    const int dy = ty - y;
    return IntegerSquareRoot(dx * dx + dy * dy);
}

void MAPPOS::PushRing(uint16_t*& buffer)
{
    StepAndPush(DIR_NORTH_EAST, buffer);
    StepAndPush(DIR_SOUTH_EAST, buffer);
    StepAndPush(DIR_SOUTH_WEST, buffer);
    StepAndPush(DIR_WEST, buffer);
    StepAndPush(DIR_NORTH_WEST, buffer);
    StepAndPush(DIR_NORTH_EAST, buffer);
    Step(DIR_SOUTH_EAST);
}

int DirectionBetween(int x1, int y1, int x2, int y2)
{
    // Doubling the columns turns the half-column offset of odd rows into a whole number: (5, 4) to
    // (6, 5) gives gx = 13 - 10 = 3 and gy = 2, so east.
    const int16_t gx = static_cast<int16_t>((2 * x2 + (y2 & 1)) - (2 * x1 + (y1 & 1)));
    const int16_t gy = static_cast<int16_t>(2 * (y2 - y1));
    if (gx >= 0) {
        if (gy > gx)
            return DIR_SOUTH_EAST;
        if (gy < -gx)
            return DIR_NORTH_EAST;
        return DIR_EAST;
    }
    if (gy > -gx)
        return DIR_SOUTH_WEST;
    if (gy < gx)
        return DIR_NORTH_WEST;
    return DIR_WEST;
}

void SetMapSize(uint16_t width, uint16_t height)
{
    MAP_SIZE.width = width;
    MAP_SIZE.height = height;
    MAP_CURSOR.SetSize(width, height);
}
