// The start menu's backgrounds: landscapes in the temperate palette, each
// with calm, darker panels where its page puts labels and buttons, the
// title pictures with the game's name, and the credits background. Picture
// 899, shared with the loading pictures, is made with those.
#pragma once

#include <cstdint>
#include <string>

/// A darker panel of a background, where a page's controls stand.
struct CALM_AREA {
    int16_t x, y, w, h;
};

/// How one background looks.
struct MENU_PICTURE_LOOK {
    uint16_t number;       ///< "gfx\pics\setup%3.3d.lbm"; 0 for the credits picture
    uint8_t sky;           ///< ART_RAMP of the sky
    uint8_t ground;        ///< ART_RAMP of the near ground
    int16_t horizon;       ///< y of the horizon
    uint16_t seed;         ///< shapes of the hills
    const char* title;     ///< the big title, or null
    const char* subtitle;  ///< below it, or null
    CALM_AREA calm[3];     ///< up to three panels (w 0 ends)
};
extern const MENU_PICTURE_LOOK MENU_PICTURE_LOOKS[];
extern const size_t MENU_PICTURE_LOOKS_COUNT;

/// Writes every background into the game tree.
void WriteMenuPictures(const std::string& game_root);
