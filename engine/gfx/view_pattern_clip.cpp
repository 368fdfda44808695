// The game's view pattern surface.
#include "engine/gfx/view_pattern_clip.h"

#include "engine/gfx/painter.h"

CLIP* VIEW_PATTERN_CLIP = nullptr;

namespace {

constexpr int16_t kPatternSide = 8;
constexpr uint8_t kPatternColour = 0;

}  // namespace

void CreateViewPatternClip()
{
    CLIP* pattern = new CLIP(kPatternSide, kPatternSide);
    PAINTER painter(pattern);
    RECT whole = pattern->Rect();
    painter.FillRect(whole, kPatternColour);
    // The new pattern is filled before the old one is deleted, so an exception above leaves the
    // old in place. Saved pointers to it dangle afterwards.
    DeleteAndClear(VIEW_PATTERN_CLIP);
    VIEW_PATTERN_CLIP = pattern;
}
