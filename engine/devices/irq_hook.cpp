// Hooks on the master interrupt controller's vectors, through the DOS
// extender's vector services and the controller's ports.
#include "engine/devices/irq_hook.h"

#include "engine/core/byte_ops.h"

namespace {

constexpr uint8_t first_master_vector = 8;
constexpr uint8_t last_master_vector = 15;

}  // namespace

void SendEndOfInterrupt()
{
    PortOutByte(pic_command_port, pic_end_of_interrupt);
}

uint8_t IRQ_HOOK::IrqBit() const
{
    return static_cast<uint8_t>(1u << (vector_ - first_master_vector));
}

void IRQ_HOOK::Done()
{
    Remove();
}

void IRQ_HOOK::Init()
{
    old_handler_ = nullptr;
    new_handler_ = nullptr;
    vector_ = 0;
    saved_mask_ = 0;
    enabled_ = 0;
}

void IRQ_HOOK::Install(uint8_t vector, InterruptHandler handler, bool enable_now)
{
    Remove();
    IRQ_HOOK::Init();
    vector_ = vector;
    new_handler_ = handler;
    old_handler_ = GetProtectedModeVector(vector);
    if (enable_now) {
        Enable();
    }
}

void IRQ_HOOK::Enable()
{
    if (enabled_ != 0 || vector_ < first_master_vector || vector_ > last_master_vector) {
        return;
    }
    SetProtectedModeVector(vector_, new_handler_);
    saved_mask_ = PortInByte(pic_mask_port);
    PortOutByte(pic_mask_port, static_cast<uint8_t>(saved_mask_ & ~IrqBit()));
    SendEndOfInterrupt();
    enabled_ = 1;
}

void IRQ_HOOK::Remove()
{
    if (enabled_ == 0) {
        return;
    }
    // Only this IRQ's bit goes back to what it was: the other hooks that were
    // enabled meanwhile (the serial mice after the timer) keep their IRQs.
    const uint8_t irq_bit = IrqBit();
    const uint8_t mask = PortInByte(pic_mask_port);
    PortOutByte(pic_mask_port, static_cast<uint8_t>((mask & ~irq_bit) | (saved_mask_ & irq_bit)));
    SendEndOfInterrupt();
    SetProtectedModeVector(vector_, old_handler_);
    enabled_ = 0;
}
