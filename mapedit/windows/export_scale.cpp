/*
 * Steps the export's divisor between 1 and 8, works out the picture size it gives and formats the
 * window's labels. The functions keep no state: the caller holds the scale and passes it to each
 * of them.
 */
#include "mapedit/windows/export_scale.h"

#include <cstdio>

namespace {

constexpr uint16_t kSmallestScale = 1;
constexpr uint16_t kLargestScale = 8;

std::string Format(const char* format, const char* a, uint32_t n, const char* b)
{
    // A label longer than 127 characters is cut off by snprintf, not written past the buffer.
    char text[128];
    std::snprintf(text, sizeof text, format, a, static_cast<unsigned>(n), b);
    return text;
}

}  // namespace

uint16_t StepExportScale(uint16_t scale, uint16_t command)
{
    // From 4 this gives 8; at 8 the scale falls through unchanged.
    if (command == export_larger && scale < kLargestScale) return static_cast<uint16_t>(scale * 2);
    if (command == export_smaller && scale > kSmallestScale) return static_cast<uint16_t>(scale / 2);
    return scale;
}

EXPORT_SIZE ExportSize(uint16_t node_width, uint16_t row_height, uint16_t map_width, uint16_t map_height,
                       uint16_t scale)
{
    EXPORT_SIZE size;
    // Multiplies in 32 bits before dividing, so only the final result is truncated: 56 x 96 / 4 =
    // 1344. The scale must not be 0.
    size.width = static_cast<uint32_t>(node_width) * map_width / scale;
    size.height = static_cast<uint32_t>(row_height) * map_height / scale;
    // 1344 x 672 is 903168 pixels, and shifting by 10 gives 882.
    size.kilobytes = (size.width * size.height) >> 10;
    return size;
}

EXPORT_LABELS FormatExportLabels(const EXPORT_SIZE& size, uint16_t scale, const char* width_text,
                                 const char* height_text, const char* pixels_text, const char* size_text,
                                 const char* kilobytes_text)
{
    EXPORT_LABELS labels;
    labels.scale = "1:" + std::to_string(scale);
    labels.width = Format("%s: %u %s", width_text, size.width, pixels_text);
    labels.height = Format("%s: %u %s", height_text, size.height, pixels_text);
    labels.size = Format("%s %u %s", size_text, size.kilobytes, kilobytes_text);
    return labels;
}
