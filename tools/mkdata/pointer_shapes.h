// The six mouse pointer shapes of the engine archive as pixel designs.
#pragma once

#include <cstddef>

#include "tools/mkdata/pixel_art.h"

/// One pointer: its archive name, its design and an optional recolouring
/// (design letter `from` drawn as letter `to`; both '.' for none), so that a
/// held-button shape reuses the design of its resting shape.
struct POINTER_SHAPE {
    const char* name;
    PIXEL_DESIGN design;
    char from;
    char to;
};

/// "handa", "handb", "handc", "handw", "handk", "handl". The arrows a and b
/// have their tip at (0, 0); the others are centred on (width / 2,
/// height / 2), where the interface puts their hot spot.
extern const POINTER_SHAPE POINTER_SHAPES[];
extern const size_t POINTER_SHAPES_COUNT;

/// The picture of a pointer shape.
PIXEL_ART DrawPointerShape(const POINTER_SHAPE& shape);
