// The program's 60 Hz timer on the timer chip's channel 0 and IRQ 0.
#include "engine/devices/timer.h"

#include "engine/core/byte_ops.h"
#include "platform/pc.h"

namespace {

constexpr uint8_t timer_vector = 8;
constexpr uint16_t timer_channel_0 = 0x40;
constexpr uint16_t timer_control = 0x43;
// Channel 0, low byte then high byte, rate generator (mode 3).
constexpr uint8_t channel_0_square_wave = 0x36;
constexpr int32_t timer_input_hz = 1193180;
// The BIOS runs at 18.2 Hz: its handler is due 182 times per 10 x rate ticks.
constexpr int32_t bios_rate_tenths_hz = 182;

TIMER* system_timer = nullptr;

void WriteChannel0Divisor(uint16_t divisor)
{
    PortOutByte(timer_control, channel_0_square_wave);
    PortOutByte(timer_channel_0, static_cast<uint8_t>(divisor));
    PortOutByte(timer_channel_0, static_cast<uint8_t>(divisor >> 8));
}

}  // namespace

TIMER::TIMER(int32_t rate_hz)
{
    TIMER::Init();
    SetRate(rate_hz);
}

void TIMER::Done()
{
    WriteChannel0Divisor(0);
    IRQ_HOOK::Done();
}

void TIMER::Init()
{
    IRQ_HOOK::Init();
    chain_reload_ = 0;
    chain_accumulator_ = 0;
    ticks_ = 0;
}

void TIMER::SetRate(int32_t rate_hz)
{
    Install(timer_vector, &TIMER::Interrupt, true);
    // A rate below the chip's slowest (divisor 65536, 18.2 Hz) or above its
    // input clock cannot be programmed; it is held to those limits.
    int32_t divisor = rate_hz > 0 ? timer_input_hz / rate_hz : 0x10000;
    if (divisor < 1) {
        divisor = 1;
    }
    if (divisor > 0xFFFF) {
        divisor = 0;
    }
    WriteChannel0Divisor(static_cast<uint16_t>(divisor));
    rate_hz_ = rate_hz;
    chain_reload_ = rate_hz * 10;
    chain_accumulator_ = chain_reload_;
}

void TIMER::Interrupt()
{
    if (system_timer != nullptr) {
        system_timer->OnInterrupt();
    } else {
        SendEndOfInterrupt();
    }
}

void TIMER::OnInterrupt()
{
    Tick();
    SendEndOfInterrupt();
    chain_accumulator_ -= bios_rate_tenths_hz;
    if (chain_accumulator_ <= 0) {
        chain_accumulator_ += chain_reload_;
        const InterruptHandler bios_handler = GetOldHandler();
        if (bios_handler != nullptr) {
            bios_handler();
        }
    }
}

void TimerStart()
{
    // An interrupt that comes while the timer is being built finds no timer
    // yet and is only acknowledged.
    if (system_timer == nullptr) {
        system_timer = new TIMER(program_timer_rate_hz);
    }
}

void TimerStop()
{
    TIMER* const timer = system_timer;
    system_timer = nullptr;
    if (timer != nullptr) {
        timer->Delete();
    }
}

TIMER* SystemTimer()
{
    return system_timer;
}

uint32_t TickCount()
{
    PlatformPoll();
    return system_timer != nullptr ? static_cast<uint32_t>(system_timer->Ticks()) : 0;
}

void WaitTicks(uint32_t ticks)
{
    if (system_timer == nullptr) {
        return;
    }
    const uint32_t start = TickCount();
    while (TickCount() - start < ticks) {
        PlatformRest();
    }
}
