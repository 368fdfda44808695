// How the DOS services turn a host failure into a call of the critical-error
// hook, and what they do with its answer.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/dos/critical_error.h"

/// The critical error a host errno stands for, if it is one DOS would report
/// through the hook (a read-only file system, a device without its medium,
/// an I/O error).
std::optional<CriticalErrorKind> CriticalErrorKindOf(int host_errno, bool writing);

/// What the failing service does next.
enum class CriticalOutcome : uint8_t { Retry, Ignore, Fail };

/// Calls the installed hook. Abort ends the program (exit code 255); Retry
/// is honoured a bounded number of times for one operation (attempt counts
/// from 0) and becomes Fail after that.
CriticalOutcome RaiseCriticalError(uint8_t drive, CriticalErrorKind kind, bool writing, int attempt);

/// The DOS error a failed operation reports after the hook answered Fail.
inline constexpr uint16_t kCriticalFailError = 83;
