// SHADOW_BOB: the remapping run format, its encoder step and its blitters.
#include "engine/gfx/shadow_bob.h"

#include "engine/core/object.h"
#include "engine/gfx/run_line.h"

// Draws a sprite whose data holds only run lengths, so the colours come from the pixels already at
// the destination. The constructors fill the data through Encode or Load, and virtual calls made
// from there reach this class's EncodeLine and CheckLine. The four BlitLines variants differ only
// in the column window they pass to Blit, which walks the coded lines.
SHADOW_BOB::SHADOW_BOB(CLIP* clip, const uint8_t* remap_table, uint8_t key, bool delete_clip, int16_t hot_x,
                       int16_t hot_y)
    : remap_table_(remap_table)
{
    SetHotSpot(hot_x, hot_y);
    if (clip == nullptr) return;
    Encode(*clip, key, max_run);
    if (delete_clip) clip->Delete();
}

SHADOW_BOB::SHADOW_BOB(engine::FILE& stream)
{
    Load(stream);
}

uint8_t* SHADOW_BOB::EncodeLine(uint8_t* out, const uint8_t*, int count, int max_run) const
{
    // With max_run 250, a count of 600 gives 250, 0, 250, 0, 100; a count of exactly 250 stays one
    // piece. The last piece's skip byte is left to the caller.
    while (count > max_run) {
        *out++ = static_cast<uint8_t>(max_run);
        *out++ = 0;
        count -= max_run;
    }
    *out++ = static_cast<uint8_t>(count);
    return out;
}

const uint8_t* SHADOW_BOB::CheckLine(const uint8_t* line, const uint8_t* end, int width) const
{
    return CheckRunLine(line, end, width, false);
}

void SHADOW_BOB::Blit(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t window_left, int32_t window_right,
                      int32_t lines) const
{
    if (remap_table_ == nullptr) return;
    for (; lines > 0; --lines, dest += pitch) {
        // Coded lines vary in length, so the returned pointer is the only way to find the next
        // one.
        line = BlitRemapRunLine(line, dest, window_left, window_right, remap_table_);
    }
}

void SHADOW_BOB::BlitLines(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t lines) const
{
    Blit(line, dest, pitch, 0, rect_.w, lines);
}

void SHADOW_BOB::BlitLinesSkip(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t lines) const
{
    Blit(line, dest, pitch, skip, rect_.w, lines);
}

void SHADOW_BOB::BlitLinesWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t width, int32_t lines) const
{
    Blit(line, dest, pitch, 0, width, lines);
}

void SHADOW_BOB::BlitLinesSkipWidth(const uint8_t* line, uint8_t* dest, int32_t pitch, int32_t skip, int32_t width,
                                    int32_t lines) const
{
    // The right bound is exclusive: skip 4 and width 10 cover columns 4 to 13.
    Blit(line, dest, pitch, skip, skip + width, lines);
}
