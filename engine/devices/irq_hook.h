// IRQ_HOOK: a protected-mode handler on one hardware interrupt of the master
// interrupt controller (IRQ 0-7, vectors 8-15). Enabling unmasks the IRQ;
// removing puts back the old handler and the mask as it was.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "platform/interrupts.h"

class IRQ_HOOK : public OBJECT {
public:
    IRQ_HOOK() { IRQ_HOOK::Init(); }
    ~IRQ_HOOK() override { IRQ_HOOK::Done(); }
    IRQ_HOOK(const IRQ_HOOK&) = delete;
    IRQ_HOOK& operator=(const IRQ_HOOK&) = delete;

    /// Removes the hook (see Remove).
    void Done() override;
    /// Clears every field; releases nothing.
    void Init() override;

    /// Remembers the vector (8 to 15) and the handler and keeps the vector's
    /// current handler for later restoring and chaining; enables the hook at
    /// once when asked. A hook that is enabled is removed first, so it never
    /// keeps itself as its own previous handler.
    void Install(uint8_t vector, InterruptHandler handler, bool enable_now);
    /// Puts the handler on the vector, unmasks the IRQ at port 0x21 (keeping
    /// the mask as it was) and sends an end-of-interrupt; nothing when enabled.
    void Enable();
    /// Puts this IRQ's bit of port 0x21 back as it was when enabling, sends an
    /// end-of-interrupt and restores the previous handler; nothing when not
    /// enabled.
    void Remove();
    /// The handler that was on the vector before Install.
    InterruptHandler GetOldHandler() const { return old_handler_; }

    bool IsEnabled() const { return enabled_ != 0; }
    uint8_t Vector() const { return vector_; }

private:
    uint8_t IrqBit() const;

    InterruptHandler old_handler_ = nullptr;
    InterruptHandler new_handler_ = nullptr;
    uint8_t vector_ = 0;
    uint8_t saved_mask_ = 0;
    uint16_t enabled_ = 0;
};

/// Port numbers of the master interrupt controller.
inline constexpr uint16_t pic_command_port = 0x20;
inline constexpr uint16_t pic_mask_port = 0x21;
/// The non-specific end-of-interrupt command.
inline constexpr uint8_t pic_end_of_interrupt = 0x20;

/// Sends the end-of-interrupt to the master interrupt controller; every
/// hardware interrupt handler ends with it.
void SendEndOfInterrupt();
