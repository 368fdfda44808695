// The CD-ROM extensions behind INT 2Fh (AH = 15h): installation check,
// drive check, version, the disc's file names and device requests (1510h)
// with the request block in conventional memory at ES:BX.
#pragma once

#include "platform/registers.h"

/// The register-level service of INT 2Fh; installed only when a drive exists.
void CdromExtensionsService(Registers& regs);
