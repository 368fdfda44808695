// The letters of the pixel designs and the fixed interface colours they
// stand for: lower case the light shade of a ramp, upper case a darker one.
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/pixel_art.h"

namespace {

using namespace art_colour;

struct LEGEND_ENTRY {
    char letter;
    uint8_t colour;
};

const LEGEND_ENTRY kDesignLegend[] = {
    {'.', key},
    {'k', black},
    {'W', white},
    {'1', light},
    {'2', dark},
    {'3', pressed_text},
    {'f', face},
    {'h', face_highlighted},
    {'e', frame},
    {'n', under_bevel},
    {'w', Grey(0)},
    {'x', Grey(1)},
    {'m', Grey(2)},
    {'d', Grey(3)},
    {'l', Yellow(0)},
    {'y', Yellow(1)},
    {'Y', Yellow(3)},
    {'o', Orange(1)},
    {'O', Orange(3)},
    {'r', Red(1)},
    {'R', Red(3)},
    {'g', Green(1)},
    {'G', Green(3)},
    {'b', Blue(1)},
    {'B', Blue(3)},
    {'c', Cyan(1)},
    {'C', Cyan(3)},
    {'v', Violet(1)},
    {'V', Violet(3)},
};

}  // namespace

uint8_t DesignColour(char letter)
{
    for (const LEGEND_ENTRY& entry : kDesignLegend) {
        if (entry.letter == letter) return entry.colour;
    }
    throw ART_ERROR("unknown letter in a pixel design");
}
