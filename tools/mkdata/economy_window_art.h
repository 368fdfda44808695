// The pictures of the economy settings, statistics, message, mission text
// and ship windows in the GUI archive: their button icons (a sign or a
// short label in a small block font), the emblem behind their charts and
// panels ("iobob_00") and the portraits of the speakers ("cast_NN").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/pixel_art.h"

class RESOURCE_ARCHIVE;

/// One icon: its number and what it shows: a label of one or two
/// characters of the block font in a colour letter of the design legend.
/// Besides letters and signs the font has arrows: '<', '>', '^', 'v', and
/// the diagonals '/' up right, '\\' down right, ',' down left, '`' up left.
struct LABEL_ICON {
    uint16_t number;
    const char* label;
    char colour;
};
extern const LABEL_ICON ECONOMY_WINDOW_ICONS[];
extern const size_t ECONOMY_WINDOW_ICONS_COUNT;

/// The portrait numbers: the twelve characters' and the two of the text box.
extern const uint8_t PORTRAIT_NUMBERS[];
extern const size_t PORTRAIT_COUNT;

inline constexpr int LABEL_ICON_WIDTH = 16;
inline constexpr int LABEL_ICON_HEIGHT = 14;
inline constexpr int PORTRAIT_WIDTH = 33;
inline constexpr int PORTRAIT_HEIGHT = 46;

/// The picture of a label icon: the label outlined in black, centred.
PIXEL_ART DrawLabelIcon(const LABEL_ICON& icon);
/// A portrait: head and shoulders whose colours follow the number.
PIXEL_ART DrawPortrait(uint8_t number);
/// The emblem behind charts and panels: a dim compass rose.
PIXEL_ART DrawPanelEmblem();

/// Adds every picture above to the archive, as sprites with their hot spot
/// at their centre.
void AddEconomyWindowArt(RESOURCE_ARCHIVE& archive);
/// The names AddEconomyWindowArt adds.
std::vector<std::string> EconomyWindowArtNames();
