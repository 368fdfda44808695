// Software interrupts, protected-mode interrupt vectors and the interrupt
// flag. A vector holds a host function; hardware interrupts call it at poll
// points, never from another thread.
#pragma once

#include <cstdint>

#include "platform/registers.h"

/// A protected-mode interrupt handler. Handlers of hardware interrupts end
/// with an end-of-interrupt (0x20 to port 0x20) as on the PC.
using InterruptHandler = void (*)();

/// A register-level service behind a software interrupt.
using RegisterService = void (*)(Registers& regs);

/// Calls software interrupt n with the registers (a poll point). INT 10h,
/// 11h, 16h, 21h (register-only functions) and 31h (register-only functions)
/// are served; an interrupt without a service returns the registers unchanged.
void Int86(uint8_t n, Registers& regs);

/// Plugs a register-level service behind software interrupt n (the mouse
/// driver, CD-ROM extensions and video BIOS extensions install themselves).
void InstallRegisterService(uint8_t n, RegisterService service);

/// Returns the protected-mode handler of vector n (DPMI 0204h).
InterruptHandler GetProtectedModeVector(uint8_t n);

/// Sets the protected-mode handler of vector n (DPMI 0205h); null restores
/// the machine's own default handler.
void SetProtectedModeVector(uint8_t n, InterruptHandler handler);

/// Clears the interrupt flag: no hardware interrupt is delivered until
/// EnableInterrupts().
void DisableInterrupts();

/// Sets the interrupt flag; what became due meanwhile is delivered at the
/// next poll point.
void EnableInterrupts();
