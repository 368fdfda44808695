// INT 21h at register level.
#pragma once

#include "platform/registers.h"

/// INT 21h with the registers: 0Dh, 0Eh, 19h, 36h, 3Eh and 42h (the others
/// need memory arguments and are reached through the typed functions);
/// any other function fails with carry and error 1.
void DosService(Registers& regs);
