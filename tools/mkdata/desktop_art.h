// The desktop pictures of the engine archive: the frame masks around the
// landscape for every resolution and screen split, the corner ornaments,
// the title plates of split screens and the bottom-centre plate.
#pragma once

#include "tools/mkdata/pixel_art.h"

/// Width of the opaque border of every desktop mask.
constexpr int kDesktopBorder = 12;

/// Largest sizes the desktops leave room for.
constexpr int kCornerOrnamentMaxSide = 40;
constexpr int kTitlePlateMaxWidth = 200;
constexpr int kTitlePlateMaxHeight = 24;
constexpr int kBottomPlateMaxWidth = 140;
/// The bottom-centre plate lies over the lower part of the desktop's button
/// bar: no taller than the border, it leaves the buttons' pictures free.
constexpr int kBottomPlateMaxHeight = kDesktopBorder;

/// True when `name` is a desktop picture ("msk…", "dskbob…", "dskov…").
bool IsDesktopPicture(const char* name);

/// The picture of a desktop entry by its archive name. Masks have their
/// screen area's size, an opaque border on every side that is a screen edge
/// and colour 0 inside; the whole-screen 1280 mask comes in two halves,
/// open where they meet. Throws ART_ERROR for any other name.
PIXEL_ART DrawDesktopPicture(const char* name);
