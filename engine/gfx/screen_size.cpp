// Before the first screen opens, the decoration and the frame metrics are
// laid out for the smallest game screen.
#include "engine/gfx/screen_size.h"

#include "engine/gfx/screen_target.h"

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

}  // namespace

RECT CurrentScreenArea()
{
    if (SCREEN_TARGET* screen = CurrentScreenTarget())
        return screen->Area();
    RECT area;
    area.Set(0, 0, kDefaultWidth, kDefaultHeight);
    return area;
}
