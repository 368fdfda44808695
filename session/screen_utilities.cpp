// The palette loader and the change-detection hash.
#include "session/screen_utilities.h"

#include <cstdio>
#include <memory>

#include "engine/gfx/palette.h"
#include "engine/gfx/picture_file.h"

void LoadPalette(uint8_t n)
{
    char name[32];
    std::snprintf(name, sizeof(name), "gfx\\palette\\pal%1.1d.bbm", n);
    std::unique_ptr<PALETTE> palette(LoadPicturePalette(name));
    PALETTE::SetDAC(*palette, 0, 0, 256, false);
}

uint32_t HashBytes(const uint8_t* data, size_t length)
{
    uint32_t hash = 0x87654321u;
    for (size_t i = 0; i < length; ++i) {
        const uint32_t b = data[i];
        const size_t after = length - 1 - i;
        // The shift counts from the end of the block and repeats every four bytes: the last byte
        // shifts by 0, the one before by 8. A single byte 1 gives 0x87654321 ^ 2 = 0x87654323,
        // less 1 = 0x87654322.
        hash ^= (b << (8 * (after % 4))) + b;
        hash -= b;
    }
    return hash;
}
