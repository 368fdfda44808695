// The picture export's scale: 1, 2, 4 or 8, stepped by its two buttons,
// and the picture size it gives, as the window shows it.
#pragma once

#include <cstdint>
#include <string>

enum PICTURE_EXPORT_COMMAND : uint16_t {
    export_write = 12833,
    export_larger = 12834,  ///< the divisor doubles: a smaller picture
    export_smaller = 12835,
    export_name_entered = 12839,
};

constexpr uint16_t kExportStartScale = 4;

/// The scale after a step command (unchanged at the ends, or for another
/// command).
uint16_t StepExportScale(uint16_t scale, uint16_t command);

struct EXPORT_SIZE {
    uint32_t width;
    uint32_t height;
    uint32_t kilobytes;  ///< width x height / 1024, truncated
};

EXPORT_SIZE ExportSize(uint16_t node_width, uint16_t row_height, uint16_t map_width, uint16_t map_height,
                       uint16_t scale);

/// The four label texts: "1:n", "<width text>: w <unit>", "<height text>:
/// h <unit>", "<size text> k <kilobyte unit>".
struct EXPORT_LABELS {
    std::string scale, width, height, size;
};
EXPORT_LABELS FormatExportLabels(const EXPORT_SIZE& size, uint16_t scale, const char* width_text,
                                 const char* height_text, const char* pixels_text, const char* size_text,
                                 const char* kilobytes_text);
