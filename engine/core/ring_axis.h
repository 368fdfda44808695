// Intervals on one axis of the wrapping world. An interval runs from start to
// end inclusive and wraps past the axis end when end < start; an interval
// whose end lies just before its start covers the whole axis.
#pragma once

#include <cstdint>

struct RING_INTERVAL {
    uint32_t start = 0;
    uint32_t end = 0;

    bool operator==(const RING_INTERVAL&) const = default;
};

/// Up to two intervals, the result of an intersection or a difference.
struct RING_INTERVALS {
    int count = 0;
    RING_INTERVAL items[2];

    void Add(RING_INTERVAL interval) { items[count++] = interval; }
};

/// One axis of `size` positions (size above 0); all interval operations are
/// circular on it.
class RING_AXIS {
public:
    explicit RING_AXIS(uint32_t size) : size_(size) {}

    uint32_t Size() const { return size_; }

    /// Number of positions covered, 1 to size.
    uint32_t Length(RING_INTERVAL a) const;
    /// True when the interval covers the whole axis.
    bool IsFull(RING_INTERVAL a) const;
    /// The interval starting at `start` (folded onto the axis) that covers
    /// `length` positions (1 to size; more is the full axis).
    RING_INTERVAL FromLength(int64_t start, int64_t length) const;

    bool Overlaps(RING_INTERVAL a, RING_INTERVAL c) const;
    /// Positions in both: none, one or two intervals (two in order [a.start,
    /// c.end], [c.start, a.end] when each interval starts inside the other).
    RING_INTERVALS Intersect(RING_INTERVAL a, RING_INTERVAL c) const;
    /// The covering interval when the two overlap or touch; false otherwise.
    /// When together they cover the axis the result is 0 .. size - 1.
    bool Unite(RING_INTERVAL a, RING_INTERVAL c, RING_INTERVAL& result) const;
    /// Positions of a that are not in c: the part before c's start first,
    /// then the part after c's end.
    RING_INTERVALS Subtract(RING_INTERVAL a, RING_INTERVAL c) const;

private:
    uint32_t Offset(uint32_t from, uint32_t to) const { return to >= from ? to - from : to + size_ - from; }
    uint32_t Fold(int64_t value) const;

    uint32_t size_;
};
