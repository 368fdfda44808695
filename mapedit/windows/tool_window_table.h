// The five picture-grid windows that choose what the terrain tool puts on
// the map: their places, grids, per-climate pictures and captions, and the
// rule that tells which cell a click hits.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"

enum class TOOL_WINDOW : uint8_t { terrain, tree, resource, decoration, animal };

constexpr int kToolWindowCount = 5;
constexpr int kClimateCount = 3;
/// Cells are 32 x 32 pixels, 34 apart, the first at (8, 23).
constexpr int16_t kToolCellSize = 32;
constexpr int16_t kToolCellPitch = 34;
constexpr int16_t kToolCellLeft = 8;
constexpr int16_t kToolCellTop = 23;

struct TOOL_WINDOW_LAYOUT {
    int16_t kind;          ///< window kind of the desktop's factory
    int16_t title;         ///< text id
    int16_t x, y, width;   ///< place on the desktop
    int16_t columns;
    uint8_t tool_mode;     ///< the terrain tool's mode while the window is used
    bool caption_inset;    ///< caption 5 pixels in from both sides
    bool mode_kept_on_close;
};

/// A tree cell: its picture and the species the tree tool plants (254 and
/// 255 are the tool's random choices).
struct TREE_RECORD {
    char picture[9];
    uint8_t species;
};

const TOOL_WINDOW_LAYOUT& ToolWindowLayout(TOOL_WINDOW window);
/// The window's height in the climate (the tree window grows by rows, the
/// decoration window is shorter in climate 2).
int16_t ToolWindowHeight(TOOL_WINDOW window, int climate);
int ToolCellCount(TOOL_WINDOW window, int climate);
/// The picture name of the cell ("io" and three digits).
void ToolCellPicture(TOOL_WINDOW window, int climate, int cell, char name[9]);
int32_t ToolCellCaption(TOOL_WINDOW window, int climate, int cell);
const TREE_RECORD& TreeRecord(int climate, int cell);
/// The first terrain picture of a climate (cell 0 of the terrain window).
int FirstTerrainPicture(int climate);

/// The cell's rectangle in the window.
RECT ToolCellRect(int columns, int cell);
/// The rectangle of the outline around the picked cell.
RECT ToolOutlineRect(int columns, int cell);
/// The caption's rectangle in a window of the given size.
RECT ToolCaptionRect(const TOOL_WINDOW_LAYOUT& layout, int16_t height);
/// The first cell whose first 31 columns and 31 rows hold the point (window
/// coordinates), or -1: the last column and row and the gaps hit nothing.
int HitToolCell(int columns, int count, int16_t x, int16_t y);
/// The pick when the window opens, given the one it left: the terrain,
/// tree and resource windows start again at the first cell, the decoration
/// window keeps a pick that the climate still has, the animal window keeps
/// its pick.
uint8_t ChoiceOnOpen(TOOL_WINDOW window, int climate, uint8_t previous);
