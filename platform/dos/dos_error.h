// DOS error codes as INT 21h reports them (0 = success).
#pragma once

#include <cstdint>

// Gives the DOS services one set of 16-bit results. Success is zero, so callers can test a
// returned code directly as a condition and pass it on unchanged.
enum DosError : uint16_t {
  kDosOk = 0,
  kDosInvalidFunction = 1,
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosTooManyOpenFiles = 4,
  kDosAccessDenied = 5,
  kDosInvalidHandle = 6,
  kDosInsufficientMemory = 8,
  kDosInvalidBlock = 9,
  kDosInvalidAccessMode = 12,
  kDosInvalidDrive = 15,
  kDosCurrentDirectory = 16,
  kDosNotSameDevice = 17,
  kDosNoMoreFiles = 18,
  kDosWriteProtected = 19,
  kDosDriveNotReady = 21,
  kDosReadFault = 30,
  kDosWriteFault = 29,
  kDosFailOnCriticalError = 83,
};
