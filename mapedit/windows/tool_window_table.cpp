// The tool windows' constant tables.
#include "mapedit/windows/tool_window_table.h"

#include <cstdio>

namespace {

// One row for each TOOL_WINDOW in the order of the enum, whose value is the index. The cell
// counts, the caption steps and the caption bases below depend on the same order.
const TOOL_WINDOW_LAYOUT kLayouts[kToolWindowCount] = {
    {35, 8, 0, 0, 219, 6, 1, true, false},
    {45, 37, 225, 0, 151, 4, 3, false, false},
    {47, 38, 513, 110, 151, 4, 4, true, true},
    {46, 53, 386, 0, 117, 3, 6, true, false},
    {50, 55, 513, 0, 117, 3, 7, false, false},
};

// Rows are windows, columns are climates. For trees and decorations the count must match the
// entries filled in below, because nothing else marks where a climate's list ends.
const int kCellCounts[kToolWindowCount][kClimateCount] = {
    {17, 16, 17}, {11, 4, 5}, {4, 4, 4}, {9, 9, 6}, {6, 6, 6},
};

const int kFirstTerrainPicture[kClimateCount] = {251, 271, 201};
const int kFirstResourcePicture = 330;
const int kFirstAnimalPicture = 391;

const int32_t kTerrainCaptionBase = 80;
const int32_t kTreeCaptionBase = 131;
const int32_t kDecorationCaptionBase = 164;
const int32_t kAnimalCaptionBase = 191;
const int32_t kResourceCaptionBase = 197;
// How far the text ids move from one climate to the next; 0 means that all climates share the
// captions. Terrain moves by 17 even after climate 1 with its 16 cells: its ids end at 112 and
// climate 2 starts at 114.
const int kCaptionsPerClimate[kToolWindowCount] = {17, 11, 0, 9, 0};

// Shorter rows are filled up with zeros, so a cell beyond the climate's count would read as an
// empty picture name and species 0.
const TREE_RECORD kTreeRecords[kClimateCount][11] = {
    {{"io301", 0}, {"io306", 1}, {"io305", 2}, {"io308", 3}, {"io302", 4}, {"io303", 5},
     {"io300", 6}, {"io307", 7}, {"io304", 8}, {"io320", 254}, {"io321", 255}},
    {{"io309", 1}, {"io310", 0}, {"io303", 5}, {"io307", 7}},
    {{"io301", 0}, {"io306", 1}, {"io300", 6}, {"io304", 8}, {"io320", 254}},
};

// Looked up, not counted from a base, since the numbers do not run on evenly: climate 1 has 369 at
// cell 3, between 362 and 364.
const uint16_t kDecorationPictures[kClimateCount][9] = {
    {360, 361, 362, 363, 364, 365, 366, 367, 368},
    {360, 361, 362, 369, 364, 365, 366, 367, 368},
    {380, 381, 382, 383, 384, 385},
};

constexpr int16_t kTreeBaseHeight = 55;
constexpr int16_t kWindowHeight = 157;
constexpr int16_t kShortWindowHeight = 123;
constexpr int16_t kResourceWindowHeight = 89;
constexpr int16_t kCaptionHeight = 15;
constexpr int16_t kCaptionAboveBottom = 28;
constexpr int16_t kCaptionInset = 5;
constexpr int16_t kOutlineMargin = 2;

// The enum's value as a table row; the range is not checked.
int Index(TOOL_WINDOW window) { return static_cast<int>(window); }

}  // namespace

const TOOL_WINDOW_LAYOUT& ToolWindowLayout(TOOL_WINDOW window) { return kLayouts[Index(window)]; }

int ToolCellCount(TOOL_WINDOW window, int climate) { return kCellCounts[Index(window)][climate]; }

int FirstTerrainPicture(int climate) { return kFirstTerrainPicture[climate]; }

const TREE_RECORD& TreeRecord(int climate, int cell) { return kTreeRecords[climate][cell]; }

int16_t ToolWindowHeight(TOOL_WINDOW window, int climate)
{
    switch (window) {
    case TOOL_WINDOW::tree: {
        const int columns = kLayouts[Index(window)].columns;
        // Rounds up, so a partly filled row counts: 11 trees in 4 columns give (11 + 3) / 4 = 3
        // rows and a height of 157, while 4 trees give 1 row and 89.
        const int rows = (ToolCellCount(window, climate) + columns - 1) / columns;
        return static_cast<int16_t>(kToolCellPitch * rows + kTreeBaseHeight);
    }
    case TOOL_WINDOW::resource:
        return kResourceWindowHeight;
    case TOOL_WINDOW::decoration:
        return climate == 2 ? kShortWindowHeight : kWindowHeight;
    case TOOL_WINDOW::animal:
        return kShortWindowHeight;
    case TOOL_WINDOW::terrain:
        break;
    }
    return kWindowHeight;
}

// `cell` must be below ToolCellCount for the climate, as the tables are read without a check. The
// name is cut to 8 characters and a terminating zero.
void ToolCellPicture(TOOL_WINDOW window, int climate, int cell, char name[9])
{
    int number = 0;
    switch (window) {
    case TOOL_WINDOW::terrain:
        number = kFirstTerrainPicture[climate] + cell;
        break;
    case TOOL_WINDOW::tree:
        std::snprintf(name, 9, "%s", kTreeRecords[climate][cell].picture);
        return;
    case TOOL_WINDOW::resource:
        number = kFirstResourcePicture + cell;
        break;
    case TOOL_WINDOW::decoration:
        number = kDecorationPictures[climate][cell];
        break;
    case TOOL_WINDOW::animal:
        number = kFirstAnimalPicture + cell;
        break;
    }
    // Pads to three digits with leading zeros.
    std::snprintf(name, 9, "io%3.3d", number);
}

int32_t ToolCellCaption(TOOL_WINDOW window, int climate, int cell)
{
    // Follows the enum, with resource ahead of decoration, and not the rising order of the ids.
    static const int32_t bases[kToolWindowCount] = {kTerrainCaptionBase, kTreeCaptionBase, kResourceCaptionBase,
                                                    kDecorationCaptionBase, kAnimalCaptionBase};
    // Decoration cell 3 in climate 1: 164 + 9 * 1 + 3 = 176.
    return bases[Index(window)] + kCaptionsPerClimate[Index(window)] * climate + cell;
}

RECT ToolCellRect(int columns, int cell)
{
    RECT rect;
    // Cells run left to right, then down; `columns` must not be 0. Cell 5 in 4 columns is column
    // 1, row 1, at (42, 57).
    rect.Set(kToolCellLeft + kToolCellPitch * (cell % columns), kToolCellTop + kToolCellPitch * (cell / columns),
             kToolCellSize, kToolCellSize);
    return rect;
}

RECT ToolOutlineRect(int columns, int cell)
{
    const RECT cell_rect = ToolCellRect(columns, cell);
    RECT rect;
    // Grown by 2 pixels on every side to 36 x 36, which just fills the 2 pixel gap and stops at
    // the neighbouring cell's edge.
    rect.Set(cell_rect.x - kOutlineMargin, cell_rect.y - kOutlineMargin, kToolCellSize + 2 * kOutlineMargin,
             kToolCellSize + 2 * kOutlineMargin);
    return rect;
}

RECT ToolCaptionRect(const TOOL_WINDOW_LAYOUT& layout, int16_t height)
{
    RECT rect;
    const int inset = layout.caption_inset ? kCaptionInset : 0;
    // The inset comes off both sides: a width of 219 leaves 209. The height is passed in because
    // it depends on the climate and is not part of the layout.
    rect.Set(inset, height - kCaptionAboveBottom, layout.width - 2 * inset, kCaptionHeight);
    return rect;
}

int HitToolCell(int columns, int count, int16_t x, int16_t y)
{
    // Cells do not overlap, so at most one can match. Stopping at `count` makes the unused places
    // of the last row miss, and a count of 0 gives -1.
    for (int cell = 0; cell < count; ++cell) {
        const RECT rect = ToolCellRect(columns, cell);
        // The cell's last column and row belong to no cell, as the gaps.
        if (x >= rect.x && y >= rect.y && x < rect.x + rect.w - 1 && y < rect.y + rect.h - 1) return cell;
    }
    return -1;
}

uint8_t ChoiceOnOpen(TOOL_WINDOW window, int climate, uint8_t previous)
{
    switch (window) {
    case TOOL_WINDOW::animal:
        // Needs no range check as long as the animal window has the same 6 cells in every climate.
        return previous;
    case TOOL_WINDOW::decoration:
        // The earlier pick may come from a climate with more cells: 8 is valid among 9 but falls
        // back to 0 among 6.
        return previous < ToolCellCount(window, climate) ? previous : 0;
    default:
        return 0;
    }
}
