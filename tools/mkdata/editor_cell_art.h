// The 32 x 32 cells of the editor's tool windows, each a small picture of
// what the cell places, and the plain shapes the editor's icons are drawn
// from.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/pixel_art.h"

/// Fills the disc of radius r around (cx, cy).
void FillDisc(PIXEL_ART& art, int cx, int cy, int r, uint8_t colour);

/// Fills a triangle standing on its base from (left, bottom) to (right,
/// bottom) with its tip at `top`.
void FillPeak(PIXEL_ART& art, int left, int right, int top, int bottom, uint8_t colour);

/// The side of a tool window's cell.
constexpr int kEditorCellSide = 32;

/// The cell "iocon_NNN" of a tool window: a raised square holding a terrain
/// patch, a tree, a resource sign, a decoration or an animal. Throws for a
/// number outside the tool windows' ranges.
PIXEL_ART EditorCell(uint16_t number);

/// The numbers of every tool window cell, rising.
std::vector<uint16_t> EditorCellNumbers();
