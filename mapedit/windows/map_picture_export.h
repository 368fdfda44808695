// Writes the whole map as a PCX picture, scaled down by 1, 2, 4 or 8: the
// map is drawn band by band, 8 pixel rows at a time, so a 256 x 256 map
// (14,336 x 7,168 pixels) never needs a picture of its full size.
#pragma once

#include <cstdint>
#include <string>

class CLIP;

/// Rows of the map picture drawn per band.
constexpr int kExportBandRows = 8;
/// The folder the pictures go to, below the current directory.
constexpr const char* kExportFolder = "worlds";

/// What draws the map: its full picture size and one band of it.
class MAP_BAND_SOURCE {
public:
    virtual ~MAP_BAND_SOURCE() = default;
    /// The map's picture size in pixels (node width x map width, row
    /// height x map height).
    virtual uint16_t PictureWidth() const = 0;
    virtual uint16_t PictureHeight() const = 0;
    /// Draws the picture rows top .. top + 7 into `band` (picture width x 8
    /// pixels, cleared to colour 0).
    virtual void DrawBand(int top, CLIP& band) = 0;
};

/// The exported picture's size at `scale`.
uint16_t ExportedWidth(const MAP_BAND_SOURCE& source, int scale);
uint16_t ExportedHeight(const MAP_BAND_SOURCE& source, int scale);

/// Writes the picture at `scale` (1, 2, 4 or 8; each picture pixel is the
/// map pixel at its top left corner) with the 256 colours of `palette_rgb`
/// (768 bytes of 8-bit red, green, blue). A file that cannot be created or
/// written gives false and the reason in `error`; it never throws, so a
/// failed export leaves the editor and its unsaved world running.
bool ExportMapPicture(const char* path, int scale, MAP_BAND_SOURCE& source, const uint8_t* palette_rgb,
                      std::string* error);
