// The critical-error hook (INT 24h): DOS asks it what to do when a drive is
// write-protected or not ready, or a read or write fails.
#pragma once

#include <cstdint>

/// What went wrong (the low byte of DI in the hook).
enum class CriticalErrorKind : uint8_t {
  WriteProtected = 0x00,
  DriveNotReady = 0x02,
  WriteFault = 0x0A,
  ReadFault = 0x0B,
  GeneralFailure = 0x0C,
};

/// The hook's answer (AL).
enum class CriticalErrorAnswer : uint8_t { Ignore = 0, Retry = 1, Abort = 2, Fail = 3 };

/// A critical-error handler: the drive (0 = A:), the kind and whether the
/// failing operation was a write.
using CriticalErrorHandler = CriticalErrorAnswer (*)(uint8_t drive, CriticalErrorKind kind, bool writing);

/// INT 24h: installs the critical-error handler; null restores the default,
/// which answers Fail.
void DosSetCriticalErrorHandler(CriticalErrorHandler handler);

/// The installed critical-error handler (never null).
CriticalErrorHandler DosGetCriticalErrorHandler();
