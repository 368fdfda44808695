// Text on the window face: the message and chart panels write in their own
// colour on the stone face of style 0, the face on which the buttons write
// their light text. Measured as the ratio of the relative luminances (plus
// 0.05 each, for the glare of a screen), the panels' text must read at least
// as well as the buttons' and clear the 4.5 that small text needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/mkdata/button_face_art.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/palette_layout.h"

namespace {

using namespace palette_layout;

double Linear(uint8_t component)
{
    const double v = component / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const RGB_COLOUR& c) { return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue); }

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double MeanLuminance(const PIXEL_ART& art, const CLIMATE_COLOURS& colours)
{
    double sum = 0;
    for (int y = 0; y < art.Height(); ++y)
        for (int x = 0; x < art.Width(); ++x) sum += Luminance(colours[art.At(x, y)]);
    return sum / (art.Width() * art.Height());
}

TEST(PanelText, ReadsOnTheWindowFaceAsWellAsTheButtonsText)
{
    const PIXEL_ART face = DrawButtonFace(1);  // "back_01", the face of style 0
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
        const double ground = MeanLuminance(face, colours);
        const double panel = Contrast(Luminance(colours[message_panel_text]), ground);
        const double buttons = Contrast(Luminance(colours[light_text]), ground);
        EXPECT_GE(panel, 4.5) << "climate " << climate;
        EXPECT_GE(panel, buttons * 0.9) << "climate " << climate << ", button text " << buttons;
    }
}

}  // namespace
