// The retrace wait and the speaker beep drive the VGA status port and the
// timer chip through the port bus; the beep's length runs on the machine's
// clock.
#include "engine/core/low_level.h"

#include "engine/core/byte_ops.h"
#include "platform/clock.h"
#include "platform/pc.h"

namespace {

constexpr uint16_t vga_input_status = 0x3DA;
constexpr uint8_t retrace_bit = 0x08;
constexpr uint16_t timer_channel_2 = 0x42;
constexpr uint16_t timer_control = 0x43;
constexpr uint16_t speaker_port = 0x61;
constexpr uint8_t speaker_gate_bits = 0x03;
constexpr uint32_t timer_input_hz = 1193180;

}  // namespace

void WaitRetrace()
{
    // Each turn is a poll point, so the retrace beat moves on whatever the
    // machine's clock.
    while ((PortInByte(vga_input_status) & retrace_bit) == 0) {
        PlatformPoll();
    }
    while ((PortInByte(vga_input_status) & retrace_bit) != 0) {
        PlatformPoll();
    }
}

char* BinaryText(char* buffer, uint32_t value, int digits)
{
    int out = 0;
    for (int bit = digits - 1; bit >= 0; --bit) {
        buffer[out++] = (bit < 32 && ((value >> bit) & 1u) != 0) ? '1' : '0';
    }
    buffer[out] = '\0';
    return buffer;
}

void Beep(uint32_t frequency_hz, uint32_t duration_ms)
{
    if (frequency_hz == 0) {
        return;
    }
    uint32_t divisor = timer_input_hz / frequency_hz;
    if (divisor > 0xFFFF) {
        divisor = 0xFFFF;
    }
    // Channel 2, low byte then high byte, square wave.
    PortOutByte(timer_control, 0xB6);
    PortOutByte(timer_channel_2, static_cast<uint8_t>(divisor));
    PortOutByte(timer_channel_2, static_cast<uint8_t>(divisor >> 8));
    const uint8_t speaker = PortInByte(speaker_port);
    PortOutByte(speaker_port, speaker | speaker_gate_bits);
    const uint64_t end_ns = PlatformClockNs() + uint64_t{duration_ms} * 1000000u;
    while (PlatformClockNs() < end_ns) {
        PlatformPoll();
    }
    PortOutByte(speaker_port, speaker & static_cast<uint8_t>(~speaker_gate_bits));
}
