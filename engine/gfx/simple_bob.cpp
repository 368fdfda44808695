// SIMPLE_BOB: the copying run format, its encoder step and its blitters.
#include "engine/gfx/simple_bob.h"

#include <cstring>

#include "engine/core/object.h"
#include "engine/gfx/run_line.h"

// Stores opaque pixels inside the coded lines and copies them to the destination when drawing.
// Encode or Load fills the data during construction, when virtual calls already reach this class's
// EncodeLine and CheckLine. Each blitter then decodes one line per row, stepping dest by pitch and
// taking the start of the next coded line from the helper's return value.
SIMPLE_BOB::SIMPLE_BOB(CLIP* clip, uint8_t key, bool delete_clip, int16_t hot_x, int16_t hot_y)
{
    SetHotSpot(hot_x, hot_y);
    if (clip == nullptr) return;
    Encode(*clip, key, max_run);
    // The clip's pixels are the input of Encode, so it may be deleted only afterwards.
    if (delete_clip) clip->Delete();
}

SIMPLE_BOB::SIMPLE_BOB(engine::FILE& stream)
{
    Load(stream);
}

uint8_t* SIMPLE_BOB::EncodeLine(uint8_t* out, const uint8_t* source, int count, int max_run) const
{
    // A long run is split into full pieces, each followed by an empty skip.
    while (count > max_run) {
        *out++ = static_cast<uint8_t>(max_run);
        std::memcpy(out, source, static_cast<size_t>(max_run));
        out += max_run;
        *out++ = 0;
        source += max_run;
        count -= max_run;
    }
    *out++ = static_cast<uint8_t>(count);
    // A count of 600 ends here with 92 pixels after two pieces of 254. A count of 0 writes just
    // the zero byte and copies nothing.
    std::memcpy(out, source, static_cast<size_t>(count));
    return out + count;
}

const uint8_t* SIMPLE_BOB::CheckLine(const uint8_t* line, const uint8_t* end, int width) const
{
    return CheckRunLine(line, end, width, true);
}

void SIMPLE_BOB::BlitLines(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t lines) const
{
    // No column bounds are passed, so the whole row must fit at dest.
    for (; lines > 0; --lines, dest += pitch) line = BlitCopyRunLineWhole(line, dest);
}

void SIMPLE_BOB::BlitLinesSkip(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t lines) const
{
    for (const int32_t width = rect_.w; lines > 0; --lines, dest += pitch) {
        line = BlitCopyRunLine(line, dest, skip, width);
    }
}

void SIMPLE_BOB::BlitLinesWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t width, int32_t lines) const
{
    for (; lines > 0; --lines, dest += pitch) line = BlitCopyRunLine(line, dest, 0, width);
}

void SIMPLE_BOB::BlitLinesSkipWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t width,
                                    int32_t lines) const
{
    // The helper takes a right edge, not a width: skip 3 and width 5 end before column 8.
    for (; lines > 0; --lines, dest += pitch) line = BlitCopyRunLine(line, dest, skip, skip + width);
}
