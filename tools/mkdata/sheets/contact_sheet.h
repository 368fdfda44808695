// Contact sheets of sprite sets for a person to look at: every slot in a
// numbered grid cell over the climate's ground colour, its shadow drawn
// through the shadow remap first, its hot spot marked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/art/sprite_set.h"

struct SHEET {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    uint8_t& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

/// The palette index of the climate's ground behind the pictures.
uint8_t GroundColour(int climate);
/// The set's slots first..last (those present) in a grid of `columns`.
SHEET SpriteSheet(const SPRITE_SET& set, uint16_t first, uint16_t last, int columns, int climate);

/// Draws a picture (0 transparent) with its hot spot at (x, y); player
/// colours 128-131 are shifted to player `player`.
void DrawPicture(SHEET& sheet, const ART_PICTURE& picture, int x, int y, int player = 0);
/// Remap table 1 of the programs: each colour at 3/4 brightness, the
/// nearest among the colours a shadow may give.
std::array<uint8_t, 256> ShadowRemap(int climate);
/// Recolours the sheet under a shadow mask with its hot spot at (x, y).
void DrawShadow(SHEET& sheet, const ART_PICTURE& mask, int x, int y, const std::array<uint8_t, 256>& remap);
/// A number in small digits with its top-left at (x, y).
void DrawNumber(SHEET& sheet, int number, int x, int y, uint8_t colour);

/// Writes the sheet with the climate's palette, scaled by `zoom`.
bool SaveSheet(const SHEET& sheet, int climate, int zoom, const std::string& host_path);
