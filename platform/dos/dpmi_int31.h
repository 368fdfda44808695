// INT 31h at register level.
#pragma once

#include "platform/registers.h"

/// INT 31h with the registers: 0000h, 0001h, 0007h, 0008h (32-bit bases),
/// 0100h-0102h, 0400h, 0600h, 0601h and 0604h; any other function fails with
/// carry and error 8001h.
void DpmiService(Registers& regs);
