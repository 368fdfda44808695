/*
 * Notes each critical error in the shared setup state before answering it: write protection and a
 * drive that is not ready fail at once, other kinds are retried until the shared count reaches
 * three.
 */
#include "setup/setup_critical.h"

#include "setup/setup_state.h"

namespace {
constexpr int32_t kMaxRetries = 3;
}  // namespace

CriticalErrorAnswer SETUP_CriticalErrorHandler(uint8_t drive, CriticalErrorKind kind, bool) {
  SetupState& state = SETUP_State();
  state.critical_error = true;
  state.critical_device = drive;
  state.critical_code = static_cast<int32_t>(kind);
  if (kind == CriticalErrorKind::WriteProtected || kind == CriticalErrorKind::DriveNotReady) {
    return CriticalErrorAnswer::Fail;
  }
  if (state.critical_retries >= kMaxRetries) return CriticalErrorAnswer::Fail;
  ++state.critical_retries;
  return CriticalErrorAnswer::Retry;
}
