/*
 * Holds the colours and the pointer image that setup_screen.cpp loads when the screen opens. The
 * include is needed for linking as well: its extern declarations give these constants external
 * linkage.
 */
#include "setup/setup_screen.h"

// Uses index 0 and 240 to 255, which leaves 1 to 239 to a background picture.
const InterfaceColour kInterfaceColours[] = {
    {0, 0, 0, 0},        {240, 17, 58, 0},    {241, 34, 75, 0},    {242, 45, 0, 0},
    {243, 67, 6, 0},     {244, 84, 23, 0},    {245, 100, 41, 0},   {246, 0, 13, 42},
    {247, 0, 28, 59},    {248, 9, 45, 73},    {249, 63, 72, 100},  {250, 16, 16, 16},
    {251, 33, 33, 33},   {252, 50, 50, 50},   {253, 67, 67, 67},   {254, 86, 86, 86},
    {255, 100, 100, 100},
};

// Counted here because the header declares the array without a size.
const int kInterfaceColourCount = static_cast<int>(sizeof(kInterfaceColours) / sizeof(kInterfaceColours[0]));

namespace {
constexpr uint8_t o = 250;  // outline
constexpr uint8_t W = 255;  // white
constexpr uint8_t _ = 0;    // transparent
}  // namespace

// The hot spot (1, 1) that the screen code passes is the topmost white pixel, just inside the
// outline.
const uint8_t kArrowPixels[kArrowWidth * kArrowHeight] = {
    o, o, _, _, _, _, _, _, _, _,  //
    o, W, o, _, _, _, _, _, _, _,  //
    o, W, W, o, _, _, _, _, _, _,  //
    o, W, W, W, o, _, _, _, _, _,  //
    o, W, W, W, W, o, _, _, _, _,  //
    o, W, W, W, W, W, o, _, _, _,  //
    o, W, W, W, W, W, W, o, _, _,  //
    o, W, W, W, W, W, W, W, o, _,  //
    o, W, W, W, W, W, o, o, o, _,  //
    o, W, W, o, W, W, o, _, _, _,  //
    o, W, o, o, W, W, W, o, _, _,  //
    o, o, _, _, o, W, W, o, _, _,  //
    _, _, _, _, o, W, W, o, _, _,  //
    _, _, _, _, _, o, o, _, _, _,  //
};
