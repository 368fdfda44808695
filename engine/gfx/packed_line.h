// One coded line of the control-byte sprite format that PACKED_BOB and ABOB
// share: drawing it into a window of a destination row, and checking that a
// stored line decodes inside its block.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/gfx/pixel_runs.h"

/// Top two bits of a control byte: what the low six bits count.
enum class PackedRun : uint8_t {
    kSkip = 0x00,     ///< count pixels left untouched
    kLiteral = 0x40,  ///< count pixel bytes follow
    kPlayer = 0x80,   ///< one byte follows, drawn shifted by the colour offset
    kRepeat = 0xC0,   ///< one byte follows, drawn count times
};
constexpr uint8_t kPackedKindMask = 0xC0;
constexpr uint8_t kPackedCountMask = 0x3F;
constexpr int kPackedMaxCount = 63;

/// Draws one whole coded line of line_width pixels into row (position 0)
/// and returns the first byte behind the line. Writes never pass the line's
/// width, whatever the counts say.
inline const uint8_t* BlitPackedLineWhole(const uint8_t* p, uint8_t* row, int line_width, uint8_t colour_offset)
{
    int x = 0;
    while (x < line_width) {
        const uint8_t control = *p++;
        const int count = control & kPackedCountMask;
        const int fit = std::min(count, line_width - x);
        switch (static_cast<PackedRun>(control & kPackedKindMask)) {
            case PackedRun::kSkip:
                break;
            case PackedRun::kLiteral:
                CopyPixelRun(row + x, p, fit);
                p += count;
                break;
            case PackedRun::kPlayer:
                FillPixelRun(row + x, static_cast<uint8_t>(*p++ + colour_offset), fit);
                break;
            case PackedRun::kRepeat:
                FillPixelRun(row + x, *p++, fit);
                break;
        }
        x += count;
    }
    return p;
}

/// Draws the pixels of one coded line of line_width pixels whose position
/// lies in [window_left, window_right); row points at the destination of
/// position window_left. Returns the first byte behind the line. With
/// kStopAtWindowEnd the walk ends at the window's right edge and the result
/// is meaningless (for callers that address each line themselves). Writes
/// never leave the window, whatever the counts say.
template <bool kStopAtWindowEnd>
inline const uint8_t* BlitPackedLine(const uint8_t* p, uint8_t* row, int line_width, int window_left, int window_right,
                                     uint8_t colour_offset)
{
    int x = 0;
    while (x < line_width) {
        const uint8_t control = *p++;
        const int count = control & kPackedCountMask;
        const int lo = std::max(x, window_left);
        const int hi = std::min(x + count, window_right);
        switch (static_cast<PackedRun>(control & kPackedKindMask)) {
            case PackedRun::kSkip:
                break;
            case PackedRun::kLiteral:
                if (lo < hi) CopyPixelRun(row + (lo - window_left), p + (lo - x), hi - lo);
                p += count;
                break;
            case PackedRun::kPlayer: {
                const uint8_t value = static_cast<uint8_t>(*p++ + colour_offset);
                if (lo < hi) FillPixelRun(row + (lo - window_left), value, hi - lo);
                break;
            }
            case PackedRun::kRepeat: {
                const uint8_t value = *p++;
                if (lo < hi) FillPixelRun(row + (lo - window_left), value, hi - lo);
                break;
            }
        }
        x += count;
        if (kStopAtWindowEnd && x >= window_right) break;
    }
    return p;
}

/// Walks one stored line of line_width pixels that starts at p and must end
/// before end. Returns the first byte behind the line, or null when the line
/// runs past end or its counts pass line_width.
inline const uint8_t* CheckPackedLine(const uint8_t* p, const uint8_t* end, int line_width)
{
    int x = 0;
    while (x < line_width) {
        if (p >= end) return nullptr;
        const uint8_t control = *p++;
        const int count = control & kPackedCountMask;
        if (x + count > line_width) return nullptr;
        switch (static_cast<PackedRun>(control & kPackedKindMask)) {
            case PackedRun::kSkip:
                break;
            case PackedRun::kLiteral:
                if (end - p < count) return nullptr;
                p += count;
                break;
            case PackedRun::kPlayer:
            case PackedRun::kRepeat:
                if (p >= end) return nullptr;
                ++p;
                break;
        }
        x += count;
    }
    return p;
}
