// Circular interval arithmetic on one axis of the wrapping world.
#include "engine/core/ring_axis.h"

#include <algorithm>

// The % operator keeps the sign of a negative value, hence the added m: on an axis of 64, -1
// becomes 63. Working in 64 bits keeps the sum from overflowing for any 32-bit size.
uint32_t RING_AXIS::Fold(int64_t value) const
{
    const int64_t m = size_;
    return static_cast<uint32_t>(((value % m) + m) % m);
}

// A wrapping interval adds one turn: {62, 1} on 64 gives 1 + 64 - 62 + 1 = 4.
uint32_t RING_AXIS::Length(RING_INTERVAL a) const
{
    return a.end >= a.start ? a.end - a.start + 1 : a.end + size_ - a.start + 1;
}

// Folding the position behind the end makes {0, size - 1} count as full just like {5, 4}.
bool RING_AXIS::IsFull(RING_INTERVAL a) const
{
    return Fold(static_cast<int64_t>(a.end) + 1) == a.start;
}

RING_INTERVAL RING_AXIS::FromLength(int64_t start, int64_t length) const
{
    const uint32_t first = Fold(start);
    // A longer length would wrap more than once and end at an arbitrary place. The length must be
    // at least 1: with 0 the end would fall just before the start, which means the full axis.
    if (length >= static_cast<int64_t>(size_))
        return {first, Fold(static_cast<int64_t>(first) - 1)};
    return {first, Fold(static_cast<int64_t>(first) + length - 1)};
}

bool RING_AXIS::Overlaps(RING_INTERVAL a, RING_INTERVAL c) const
{
    const bool a_wraps = a.end < a.start;
    const bool c_wraps = c.end < c.start;
    if (!a_wraps && !c_wraps)
        return c.start <= a.end && a.start <= c.end;
    // A wrapping interval leaves one gap, from a.end + 1 to a.start - 1. The other one misses it
    // only by lying wholly in that gap.
    if (a_wraps && !c_wraps)
        return !(a.end < c.start && c.end < a.start);
    if (!a_wraps && c_wraps)
        return !(c.end < a.start && a.end < c.start);
    // Two wrapping intervals both contain position 0.
    return true;
}

RING_INTERVALS RING_AXIS::Intersect(RING_INTERVAL a, RING_INTERVAL c) const
{
    RING_INTERVALS result;
    if (!Overlaps(a, c))
        return result;
    // A full interval may start anywhere, and that start would split the answer in two: {5, 4}
    // with {2, 8} would give {5, 8} and {2, 4}.
    if (IsFull(a)) {
        result.Add(c);
        return result;
    }
    if (IsFull(c)) {
        result.Add(a);
        return result;
    }
    const bool a_wraps = a.end < a.start;
    const bool c_wraps = c.end < c.start;
    const bool each_starts_inside_other =
        (a_wraps && !c_wraps && c.start <= a.end && a.start <= c.end) ||
        (!a_wraps && c_wraps && a.start <= c.end && c.start <= a.end) ||
        (a_wraps && c_wraps && (a.start <= c.end || c.start <= a.end));
    if (each_starts_inside_other) {
        result.Add({a.start, c.end});
        result.Add({c.start, a.end});
        return result;
    }
    // One common piece is left. It lies in the wrapping interval's part up to the axis end when
    // the plain one starts behind a.end, otherwise in the part from 0.
    if (a_wraps && !c_wraps) {
        if (a.end < c.start)
            result.Add({std::max(a.start, c.start), c.end});
        else
            result.Add({c.start, std::min(a.end, c.end)});
    } else if (!a_wraps && c_wraps) {
        if (c.end < a.start)
            result.Add({std::max(a.start, c.start), a.end});
        else
            result.Add({a.start, std::min(a.end, c.end)});
    } else {
        // Works for two wrapping intervals as well, the result then wrapping too: {60, 3} and {62,
        // 10} give {62, 3}.
        result.Add({std::max(a.start, c.start), std::min(a.end, c.end)});
    }
    return result;
}

bool RING_AXIS::Unite(RING_INTERVAL a, RING_INTERVAL c, RING_INTERVAL& result) const
{
    // Signed 64 bits, because offset plus length can exceed both the axis and 32 bits.
    const int64_t length_a = Length(a);
    const int64_t length_c = Length(c);
    int64_t start;
    int64_t length;
    // The union is one interval when either one starts inside the other or
    // right behind its end; it then starts where that other one starts.
    if (const int64_t c_from_a = Offset(a.start, c.start); c_from_a <= length_a) {
        start = a.start;
        // An offset equal to length_a means c starts right behind a: {10, 20} and {21, 30} give
        // max(11, 11 + 10) = 21 positions. The maximum matters when c ends inside a.
        length = std::max(length_a, c_from_a + length_c);
    } else if (const int64_t a_from_c = Offset(c.start, a.start); a_from_c <= length_c) {
        start = c.start;
        length = std::max(length_c, a_from_c + length_a);
    } else {
        return false;
    }
    if (length >= static_cast<int64_t>(size_))
        result = {0, size_ - 1};
    else
        result = FromLength(start, length);
    return true;
}

RING_INTERVALS RING_AXIS::Subtract(RING_INTERVAL a, RING_INTERVAL c) const
{
    RING_INTERVALS result;
    // Must come before the test of a: the complement formula below would turn a full c into a full
    // interval instead of nothing.
    if (IsFull(c))
        return result;
    if (IsFull(a)) {
        result.Add({Fold(static_cast<int64_t>(c.end) + 1), Fold(static_cast<int64_t>(c.start) - 1)});
        return result;
    }
    if (!Overlaps(a, c)) {
        result.Add(a);
        return result;
    }
    // Measured from a's start, a covers offsets 0 .. length_a - 1 without
    // wrapping; c covers c_first .. c_first + length_c - 1, which may pass
    // the axis end and come round into a's front.
    const int64_t length_a = Length(a);
    const int64_t length_c = Length(c);
    const int64_t c_first = Offset(a.start, c.start);
    const int64_t c_past = c_first + length_c;
    // c ends before coming round to a's start, so a piece may remain on either side. For {10, 30}
    // minus {15, 20}, c_first is 5 and c_past 11, which keeps offsets 0 to 4 and 11 to 20.
    if (c_past <= static_cast<int64_t>(size_)) {
        if (c_first > 0)
            result.Add(FromLength(a.start, std::min(c_first, length_a)));
        if (c_past < length_a)
            result.Add(FromLength(static_cast<int64_t>(a.start) + c_past, length_a - c_past));
    } else {
        // c runs past a's start and covers its front, so one piece at most is left. On 64, {10,
        // 30} minus {25, 12} has c_past 67: offsets 3 to 14 remain, which is {13, 24}.
        const int64_t covered_front = c_past - size_;
        const int64_t kept_end = std::min(c_first, length_a);
        if (covered_front < kept_end)
            result.Add(FromLength(static_cast<int64_t>(a.start) + covered_front, kept_end - covered_front));
    }
    return result;
}
