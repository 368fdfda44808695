// The critical-error hook (INT 24h) and the path from a host failure to it.
#include "platform/dos/critical_error.h"

#include <cerrno>

#include "platform/dos/critical_error_raise.h"
#include "platform/pc.h"
#include "platform/process_exit.h"

namespace {

// A hook that answers Retry for ever would hang the program on a dead drive.
constexpr int kMaxRetries = 10;

// Stands in for a missing hook, so callers can call whatever DosGetCriticalErrorHandler() returns
// without a null check.
CriticalErrorAnswer AnswerFail(uint8_t, CriticalErrorKind, bool) { return CriticalErrorAnswer::Fail; }

}  // namespace

void DosSetCriticalErrorHandler(CriticalErrorHandler handler) {
  Machine().set_critical_error_handler(handler);
}

CriticalErrorHandler DosGetCriticalErrorHandler() {
  CriticalErrorHandler handler = Machine().critical_error_handler();
  return handler != nullptr ? handler : AnswerFail;
}

// Only EIO depends on the direction. Errors such as ENOENT or ENOSPC give no kind, as they are not
// critical errors.
std::optional<CriticalErrorKind> CriticalErrorKindOf(int host_errno, bool writing) {
  switch (host_errno) {
    case EROFS:
      return CriticalErrorKind::WriteProtected;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV:
      return CriticalErrorKind::DriveNotReady;
    case EIO:
      return writing ? CriticalErrorKind::WriteFault : CriticalErrorKind::ReadFault;
    default:
      return std::nullopt;
  }
}

// Asks the hook once and does not repeat the operation itself; the caller does that and passes a
// higher attempt. Attempts 0 to 9 may give Retry, while at attempt 10 the hook is still asked but
// its Retry becomes Fail.
CriticalOutcome RaiseCriticalError(uint8_t drive, CriticalErrorKind kind, bool writing, int attempt) {
  switch (DosGetCriticalErrorHandler()(drive, kind, writing)) {
    case CriticalErrorAnswer::Ignore:
      return CriticalOutcome::Ignore;
    case CriticalErrorAnswer::Retry:
      return attempt < kMaxRetries ? CriticalOutcome::Retry : CriticalOutcome::Fail;
    case CriticalErrorAnswer::Abort:
      // The program ends here, which is why no break follows.
      PlatformExit(255);
    case CriticalErrorAnswer::Fail:
      break;
  }
  // An answer outside the four known values also ends up here as Fail.
  return CriticalOutcome::Fail;
}
