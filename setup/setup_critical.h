// The installer's critical-error hook: it records the drive and the kind so
// that the fatal message can name them, and retries a transient error at
// most three times in the whole run.
#pragma once

#include "platform/dos/critical_error.h"

CriticalErrorAnswer SETUP_CriticalErrorHandler(uint8_t drive, CriticalErrorKind kind, bool writing);
