// One coded line of the run format that SIMPLE_BOB and SHADOW_BOB share:
// groups [n][n pixel bytes][s] (SIMPLE_BOB) or [n][s] (SHADOW_BOB) ended by
// 255 where the next n would stand. Drawing into a window of a row, and the
// check that a stored line decodes inside its block.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/gfx/pixel_runs.h"

constexpr uint8_t kRunLineEnd = 255;

/// Draws one whole SIMPLE_BOB line into row (position 0); returns the byte
/// behind the end mark. The line must fit its sprite's width (stored lines
/// are checked when they are loaded).
inline const uint8_t* BlitCopyRunLineWhole(const uint8_t* p, uint8_t* row)
{
    for (;;) {
        const int opaque = *p++;
        if (opaque == kRunLineEnd) return p;
        CopyPixelRun(row, p, opaque);
        p += opaque;
        row += opaque + *p++;
    }
}

/// Draws one SIMPLE_BOB line: opaque pixels whose position lies in
/// [window_left, window_right) are copied to row, which points at the
/// destination of position window_left. Returns the byte behind the end mark.
inline const uint8_t* BlitCopyRunLine(const uint8_t* p, uint8_t* row, int window_left, int window_right)
{
    int x = 0;
    for (;;) {
        const int opaque = *p++;
        if (opaque == kRunLineEnd) return p;
        const int lo = std::max(x, window_left);
        const int hi = std::min(x + opaque, window_right);
        if (lo < hi) CopyPixelRun(row + (lo - window_left), p + (lo - x), hi - lo);
        p += opaque;
        x += opaque + *p++;
    }
}

/// Draws one SHADOW_BOB line: the background pixels under its runs that lie
/// in the window are replaced through the 256-byte remap table.
inline const uint8_t* BlitRemapRunLine(const uint8_t* p, uint8_t* row, int window_left, int window_right,
                                       const uint8_t* remap)
{
    int x = 0;
    for (;;) {
        const int covered = *p++;
        if (covered == kRunLineEnd) return p;
        const int lo = std::max(x, window_left);
        const int hi = std::min(x + covered, window_right);
        if (lo < hi) {
            for (uint8_t *d = row + (lo - window_left), *stop = row + (hi - window_left); d < stop; ++d) *d = remap[*d];
        }
        x += covered + *p++;
    }
}

/// Walks one stored run line of line_width pixels from p, which must end
/// before end; with_pixels says whether each run carries its bytes. Returns
/// the byte behind the end mark, or null when the line runs past end or its
/// counts do not add up to line_width.
inline const uint8_t* CheckRunLine(const uint8_t* p, const uint8_t* end, int line_width, bool with_pixels)
{
    int x = 0;
    for (;;) {
        if (p >= end) return nullptr;
        const int opaque = *p++;
        if (opaque == kRunLineEnd) return x == line_width ? p : nullptr;
        if (x + opaque > line_width) return nullptr;
        if (with_pixels) {
            if (end - p < opaque) return nullptr;
            p += opaque;
        }
        if (p >= end) return nullptr;
        x += opaque + *p++;
        if (x > line_width) return nullptr;
    }
}
