// Software interrupts, protected-mode vectors and the interrupt flag of the
// running machine.
#include "platform/interrupts.h"

#include "platform/service_call.h"

void Int86(uint8_t n, Registers& regs) {
  // EnterService comes before the lookup because this call is a poll point: handlers may run
  // there, and a service they install or replace for n is the one that gets called.
  PC& pc = EnterService();
  if (RegisterService service = pc.service(n)) service(regs);
}

void InstallRegisterService(uint8_t n, RegisterService service) { Machine().set_service(n, service); }

InterruptHandler GetProtectedModeVector(uint8_t n) { return Machine().vector(n); }

void SetProtectedModeVector(uint8_t n, InterruptHandler handler) { Machine().set_vector(n, handler); }

void DisableInterrupts() { Machine().set_interrupts_enabled(false); }

void EnableInterrupts() { Machine().set_interrupts_enabled(true); }
