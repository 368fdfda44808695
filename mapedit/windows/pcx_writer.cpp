#include "mapedit/windows/pcx_writer.h"

namespace {

constexpr uint8_t kCountMark = 0xC0;

}  // namespace

PCX_HEADER MakePcxHeader(uint16_t width, uint16_t height)
{
    PCX_HEADER header;
    header.x_max = static_cast<uint16_t>(width - 1);
    header.y_max = static_cast<uint16_t>(height - 1);
    header.bytes_per_line = static_cast<uint16_t>(width + (width & 1));
    return header;
}

void EncodePcxRow(const uint8_t* row, int length, std::vector<uint8_t>* out)
{
    int at = 0;
    while (at < length) {
        const uint8_t value = row[at];
        int run = 1;
        while (run < kPcxMaxRun && at + run < length && row[at + run] == value) ++run;
        // A lone byte that looks like a count byte must be written as a run
        // of one, or a reader would take it for a count.
        if (run > 1 || value >= kCountMark) out->push_back(static_cast<uint8_t>(kCountMark + run));
        out->push_back(value);
        at += run;
    }
    if ((length & 1) != 0) out->push_back(0);
}
