#include "mapedit/windows/map_picture_export.h"

#include <algorithm>
#include <vector>

#include "engine/core/file.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/pcx_codec.h"

namespace {

void WritePicture(engine::FILE& file, int scale, MAP_BAND_SOURCE& source, const uint8_t* palette_rgb)
{
    const int full_width = source.PictureWidth();
    const int full_height = source.PictureHeight();
    const int width = full_width / scale;
    const int height = full_height / scale;
    // The editor's pictures give the padded length of their rows.
    uint8_t header[kPcxHeaderBytes];
    PcxWriteHeader(width, height, width + (width & 1), header);
    file.Write(header, sizeof header);

    CLIP band(static_cast<int16_t>(full_width), static_cast<int16_t>(kExportBandRows));
    std::vector<uint8_t> scaled(static_cast<size_t>(width));
    std::vector<uint8_t> encoded(PcxEncodedRowBound(width) * size_t(kExportBandRows));
    const int rows_per_band = kExportBandRows / scale;
    for (int top = 0; top < full_height; top += kExportBandRows) {
        band.Clear(0);
        source.DrawBand(top, band);
        // The last band of a map whose picture height is not a multiple of
        // the band holds fewer rows than the band: only the header's rows
        // are written.
        const int rows = std::min(rows_per_band, height - top / scale);
        uint8_t* end = encoded.data();
        for (int r = 0; r < rows; ++r) {
            const uint8_t* line = band.Pixels() + static_cast<size_t>(r * scale) * band.Pitch();
            for (int c = 0; c < width; ++c) scaled[static_cast<size_t>(c)] = line[c * scale];
            end = PcxEncodeRow(scaled.data(), width, end);
        }
        if (end != encoded.data()) file.Write(encoded.data(), size_t(end - encoded.data()));
    }
    const uint8_t marker = kPcxPaletteMarker;
    file.Write(&marker, 1);
    file.Write(palette_rgb, kPaletteBytes);
}

}  // namespace

uint16_t ExportedWidth(const MAP_BAND_SOURCE& source, int scale)
{
    return static_cast<uint16_t>(source.PictureWidth() / scale);
}

uint16_t ExportedHeight(const MAP_BAND_SOURCE& source, int scale)
{
    return static_cast<uint16_t>(source.PictureHeight() / scale);
}

bool ExportMapPicture(const char* path, int scale, MAP_BAND_SOURCE& source, const uint8_t* palette_rgb,
                      std::string* error)
{
    try {
        // A failed export leaves an older picture of that name as it was.
        engine::WriteThroughTemporary(
            path, [&](engine::FILE& file) { WritePicture(file, scale, source, palette_rgb); });
        return true;
    } catch (const FILE_ERROR& failure) {
        if (error != nullptr) *error = failure.what();
        return false;
    }
}
