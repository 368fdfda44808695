// The picture shown while a game is built, with the map's title, scaled to
// the screen of the game.
#pragma once

#include <cstddef>
#include <cstdint>

class CLIP;

/// Number of the "gfx\pics\setup%3.3d.lbm" loading picture of a climate:
/// climate 0 one of 801, 802, 803, 805, 806 by tick mod 5, climate 1 804,
/// climate 2 810 or 811 by the tick's lowest bit, climate 3 899; always 899
/// with `no_data`.
uint16_t LoadingPictureNumber(uint8_t climate, uint32_t tick, bool no_data);

/// The file of the loading picture of the control block's game: a campaign
/// region's own picture in game mode 2, else the climate's.
void LoadingPictureFile(char* name, size_t size, uint32_t tick, bool no_data);

/// Scales the picture into the whole of `dest` by nearest neighbour:
/// destination pixel (c, r) takes source pixel (c x w / W, r x h / H), w x h
/// the picture's size and W x H the destination's. Nothing happens when
/// either has no pixels.
void ScaleLoadingPicture(const CLIP& picture, CLIP& dest);

/// Draws the control block's map title with "data\io\font14.fnt", centred
/// across the current screen's width, 50 pixels above its bottom.
void DrawLoadingCaption(CLIP& surface);

/// Blacks out the screen, then shows the loading picture of the control
/// block's game (centred at 640 pixels wide, scaled to any other screen)
/// with its caption and palette. A missing picture throws from the picture
/// reader.
void ShowLoadingPicture();
