// Palette writes to the VGA's DAC (ports 0x3C8 and 0x3C9, 6-bit components)
// and the engine's mirror of what the DAC holds.
#include "engine/gfx/palette_dac.h"

#include "engine/core/byte_ops.h"
#include "engine/core/low_level.h"

namespace {

constexpr uint16_t dac_write_index = 0x3C8;
constexpr uint16_t dac_data = 0x3C9;
constexpr int32_t dac_registers = 256;

}  // namespace

PALETTE& DAC_PALETTE()
{
    static PALETTE* mirror = new PALETTE(static_cast<int16_t>(dac_registers));
    return *mirror;
}

int16_t PALETTE::SetDAC(const PALETTE& palette, int32_t first, int32_t first_register, int32_t count, bool wait)
{
    // A start outside the palette or the registers writes nothing.
    if (first < 0 || first_register < 0) {
        return 0;
    }
    if (count > palette.count_ - first) {
        count = palette.count_ - first;
    }
    if (count > dac_registers - first_register) {
        count = dac_registers - first_register;
    }
    if (count <= 0) {
        return 0;
    }
    PALETTE& mirror = DAC_PALETTE();
    for (int32_t i = 0; i < count; ++i) {
        mirror.colours_[first_register + i] = palette.colours_[first + i];
    }
    if (wait) {
        WaitRetrace();
    }
    for (int32_t i = 0; i < count; ++i) {
        const RGB_COLOUR& colour = palette.colours_[first + i];
        PortOutByte(dac_write_index, static_cast<uint8_t>(first_register + i));
        PortOutByte(dac_data, static_cast<uint8_t>(colour.red >> 2));
        PortOutByte(dac_data, static_cast<uint8_t>(colour.green >> 2));
        PortOutByte(dac_data, static_cast<uint8_t>(colour.blue >> 2));
    }
    return static_cast<int16_t>(count);
}
