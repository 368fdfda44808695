// The loading pictures "GFX\PICS\SETUP<n>.LBM" that the game shows while a
// game is built: 640 x 480 landscapes of the climates, each with the
// climate's palette as its colour map, and a calm, pale band of flagstones
// along the bottom where the map's title is written in dark letters.
#pragma once

#include <cstdint>
#include <string>

#include "engine/gfx/palette.h"

/// One picture's look: its number, the climate whose palette it carries,
/// the colours of sky, hills and ground, a sun (radius 0: none) and trees.
struct LOADING_PICTURE_LOOK {
    uint16_t number;
    uint8_t climate;
    RGB_COLOUR sky_top;
    RGB_COLOUR sky_horizon;
    RGB_COLOUR far_hills;
    RGB_COLOUR near_hills;
    RGB_COLOUR ground;
    int16_t sun_x;
    int16_t sun_y;
    int16_t sun_radius;
    RGB_COLOUR sun;
    uint8_t trees;       ///< trees per 100 pixels of the near crest
    RGB_COLOUR foliage;
    uint8_t seed;        ///< shifts the hills and the trees
};

extern const LOADING_PICTURE_LOOK LOADING_PICTURE_LOOKS[];
extern const int LOADING_PICTURE_COUNT;

inline constexpr int16_t LOADING_PICTURE_WIDTH = 640;
inline constexpr int16_t LOADING_PICTURE_HEIGHT = 480;
/// The flagstone band: from this row to the bottom.
inline constexpr int16_t LOADING_PICTURE_BAND_TOP = 412;

/// "GFX\PICS\SETUP<n>.LBM".
std::string LoadingPictureFile(uint16_t number);

/// Writes every loading picture below the current directory, making the
/// folders that are missing.
void MakeLoadingPictures();
