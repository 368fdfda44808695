// The dialogs' drawing kit on a pixel map: raised boxes and framed panels
// in the colours of the interface palette.
#pragma once

#include <cstdint>

#include "setup/qxlib/qxopm.h"

/// A one-pixel outline (corners inclusive).
void GUI_Frame(OPM* map, int x0, int y0, int x1, int y1, uint8_t colour);

/// Colour 0 where the rectangle moved 3 pixels right and down lies outside
/// the rectangle, cut at the map's edges.
void GUI_Shadow(OPM* map, int x0, int y0, int x1, int y1);

/// A filled rectangle (corners inclusive) whose top and left edges are light
/// and bottom and right edges dark.
void GUI_Box3D(OPM* map, int x0, int y0, int x1, int y1, uint8_t light, uint8_t fill, uint8_t dark);

/// A raised box, a sunken one 3 pixels inside it and a flat inner area 4
/// pixels inside that.
void GUI_Panel(OPM* map, int x0, int y0, int x1, int y1, uint8_t light, uint8_t fill, uint8_t dark, uint8_t inner);

/// Nearest-neighbour scaling of a whole map onto another: row r takes source
/// row r x source height / dest height, and along a row the source column
/// advances in steps of source width x 1024 / dest width (truncated).
void GUI_ScaleOpm(const OPM* source, OPM* dest);

/// A raised button face (255, 253, 251) with a one-pixel outline around it.
void GUI_Button(OPM* map, int x0, int y0, int x1, int y1, uint8_t outline);

/// The pressed look: the content moves 2 pixels right and down; the two top
/// rows and left columns become 251, the third 253.
void GUI_PressButton(OPM* map, int x0, int y0, int x1, int y1);

/// Undoes GUI_PressButton: the content moves back, the freed rows become 253
/// and the edges are drawn again (255 top and left, 251 bottom and right).
void GUI_ReleaseButton(OPM* map, int x0, int y0, int x1, int y1);

constexpr int kGuiArrowSize = 9;

/// An arrow in a 9 x 9 square at (x, y): a head of rows 9, 7, 5, 3, 1 on a
/// stem 3 wide and 4 high; direction +1 points down, -1 up.
void GUI_DrawArrow(OPM* map, int x, int y, uint8_t colour, int direction);
