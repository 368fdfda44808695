// Placing the decoration pictures inside the desktop margins of the current
// screen size.
#include "engine/gfx/desktop_decoration.h"

#include "engine/gfx/engine_resources.h"
#include "engine/gfx/frame_metrics.h"
#include "engine/gfx/screen_size.h"

namespace {

// The desktop margin used while no frame metrics exist yet.
constexpr int kDefaultMargin = 12;

// Fills the shared decoration records with pictures from the engine archive and with positions for
// the current screen. LoadDesktopDecoration gives back the old pictures, picks the resolution
// index from the screen width, fetches the new pictures and then places them, since most positions
// depend on picture sizes. ReleaseDesktopDecoration returns the pictures and clears the pointers,
// so it has to run while ENGINE_ARCHIVE is still open.
SIMPLE_BOB* FetchSprite(const char* name)
{
    return static_cast<SIMPLE_BOB*>(ENGINE_ARCHIVE->GetOfClass(name, class_id_simple_bob));
}

void ResolutionFromWidth(int width)
{
    switch (width) {
    case 640: DESKTOP_RESOLUTION_INDEX = 0; break;
    case 800: DESKTOP_RESOLUTION_INDEX = 1; break;
    case 1024: DESKTOP_RESOLUTION_INDEX = 2; break;
    case 1280: DESKTOP_RESOLUTION_INDEX = 3; break;
    default: break;
    }
}

}  // namespace

void LoadDesktopDecoration()
{
    if (ENGINE_ARCHIVE == nullptr)
        return;
    // Without this a second load, as after a change of screen size, would hold two references to a
    // picture.
    ReleaseDesktopDecoration();
    const RECT screen = CurrentScreenArea();
    const int w_screen = screen.w;
    const int h_screen = screen.h;
    ResolutionFromWidth(w_screen);

    DESKTOP_DECORATION* d = DESKTOP_DECORATIONS;
    for (int i = decoration_top_left; i <= decoration_bottom_centre; ++i)
        d[i].picture = FetchSprite(d[i].name);
    // The index selects the name record: at 1024 wide it is 2, so the left overlay takes its name
    // from record 7 + 2 = 9 and the right one from 11 + 2 = 13.
    d[decoration_left_overlay].picture = FetchSprite(d[decoration_left_overlay_names + DESKTOP_RESOLUTION_INDEX].name);
    d[decoration_right_overlay].picture = FetchSprite(d[decoration_right_overlay_names + DESKTOP_RESOLUTION_INDEX].name);

    const int left = ENGINE_FRAME_METRICS != nullptr ? ENGINE_FRAME_METRICS->MarginLeft() : kDefaultMargin;
    const int top = ENGINE_FRAME_METRICS != nullptr ? ENGINE_FRAME_METRICS->MarginTop() : kDefaultMargin;
    const int right = ENGINE_FRAME_METRICS != nullptr ? ENGINE_FRAME_METRICS->MarginRight() : kDefaultMargin;
    const int bottom = ENGINE_FRAME_METRICS != nullptr ? ENGINE_FRAME_METRICS->MarginBottom() : kDefaultMargin;
    auto place = [&](int slot, int x, int y) {
        d[slot].x = static_cast<int16_t>(x);
        d[slot].y = static_cast<int16_t>(y);
    };
    auto w = [&](int slot) { return int{d[slot].picture->Width()}; };
    auto h = [&](int slot) { return int{d[slot].picture->Height()}; };
    place(decoration_top_left, left, top);
    // Right-hand pictures are placed by their left edge: a picture 32 wide on a 640 screen with
    // margin 12 starts at 640 - 12 - 32 = 596.
    place(decoration_top_right, w_screen - right - w(decoration_top_right), top);
    place(decoration_bottom_left, left, h_screen - bottom - h(decoration_bottom_left));
    place(decoration_bottom_right, w_screen - right - w(decoration_bottom_right),
          h_screen - bottom - h(decoration_bottom_right));
    place(decoration_left_overlay, w_screen / 2 - left - w(decoration_left_overlay), top);
    place(decoration_right_overlay, right, top);
    // This picture stands on the screen's lower edge, without the margin; its x is left as it was.
    d[decoration_bottom_centre].y = static_cast<int16_t>(h_screen - h(decoration_bottom_centre));
}

void ReleaseDesktopDecoration()
{
    for (int i = decoration_top_left; i <= decoration_right_overlay; ++i) {
        // Once the archive is gone, the pointer is just cleared.
        if (DESKTOP_DECORATIONS[i].picture != nullptr && ENGINE_ARCHIVE != nullptr)
            ENGINE_ARCHIVE->Release(DESKTOP_DECORATIONS[i].picture);
        DESKTOP_DECORATIONS[i].picture = nullptr;
    }
}
