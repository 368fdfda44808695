// The window frame pieces of the engine archive: corners, edge tiles, the
// background tile, the three title-bar tiles and the 10 x 10 corner icons
// in their up, down and highlighted looks.
#pragma once

#include "tools/mkdata/pixel_art.h"

/// Width of the left and right frame edges and height of the bottom edge;
/// the client area starts 11 pixels in (the window's outline plus this).
constexpr int kFrameEdgeWidth = 10;
/// Height of the title bar and of the two top corners.
constexpr int kFrameTitleHeight = 20;
/// Side of every corner icon.
constexpr int kFrameIconSide = 10;

/// True when `name` is one of the frame pieces below.
bool IsWindowFramePiece(const char* name);

/// The picture of a frame piece by its archive name: "leftbord",
/// "rghtbord", "leftfram", "rghtfram", "bottfram", "patter01", "titlepas",
/// "titleact", "titleslc", or an icon "closic", "iconic", "dmmyic",
/// "zoomic" followed by "up", "dn" or "sl". Throws ART_ERROR for any other
/// name.
PIXEL_ART DrawWindowFramePiece(const char* name);
