// INT 21h file deletion and renaming over the drive map.
#include <cstdio>

#include <unistd.h>

#include "platform/dos/critical_error_raise.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_services.h"
#include "platform/dos/drive_map.h"
#include "platform/pc.h"
#include "platform/service_call.h"

namespace {

// The existing file a path names, or the DOS error why there is none.
uint16_t ResolveExistingFile(PC& pc, const char* path, DosResolvedPath* resolved) {
  if (uint16_t error = ResolveDosPath(pc.drives(), path, resolved)) return error;
  if (!resolved->exists) return kDosFileNotFound;
  if (resolved->is_directory) return kDosAccessDenied;
  return kDosOk;
}

// A write-protected drive refuses through the critical-error hook; a retry
// meets the same protection until the retries run out.
uint16_t RefuseWrite(int drive) {
  for (int attempt = 0;; ++attempt) {
    CriticalOutcome outcome = RaiseCriticalError(static_cast<uint8_t>(drive), CriticalErrorKind::WriteProtected, true, attempt);
    if (outcome == CriticalOutcome::Retry) continue;
    if (outcome == CriticalOutcome::Ignore) return kDosOk;
    return kCriticalFailError;
  }
}

}  // namespace

uint16_t DosDeleteFile(const char* path) {
  PC& pc = EnterService();
  DosResolvedPath resolved;
  if (uint16_t error = ResolveExistingFile(pc, path, &resolved)) return error;
  if (DriveWriteProtected(resolved.drive)) return RefuseWrite(resolved.drive);
  return unlink(resolved.host_path.c_str()) == 0 ? kDosOk : kDosAccessDenied;
}

uint16_t DosRenameFile(const char* old_path, const char* new_path) {
  PC& pc = EnterService();
  DosResolvedPath from;
  if (uint16_t error = ResolveExistingFile(pc, old_path, &from)) return error;
  DosResolvedPath to;
  if (uint16_t error = ResolveDosPath(pc.drives(), new_path, &to)) return error;
  if (to.drive != from.drive) return kDosNotSameDevice;
  if (to.exists && to.is_directory) return kDosAccessDenied;
  if (DriveWriteProtected(from.drive)) return RefuseWrite(from.drive);
  return std::rename(from.host_path.c_str(), to.host_path.c_str()) == 0 ? kDosOk : kDosAccessDenied;
}
