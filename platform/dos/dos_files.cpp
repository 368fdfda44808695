// INT 21h file services (3Ch-42h) over host files. Host failures become DOS
// error codes; those DOS reports through the critical-error hook go there.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/console.h"
#include "platform/dos/critical_error_raise.h"
#include "platform/dos/dos_file_table.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_services.h"
#include "platform/dos/drive_map.h"
#include "platform/service_call.h"

namespace {

// Carries DOS handle calls through to host descriptors held in the machine's file table. Open and
// create resolve the path, reserve nothing until a free handle is known to exist, and then enter
// the new descriptor in the table; read, write, seek and close start from that handle. Host calls
// that can meet a critical error run inside RunHostOperation, which may repeat them, so their
// progress is kept outside the repeated part. Whatever error is left is turned into a DOS code by
// DosErrorOf.
constexpr uint16_t kStdoutHandle = 1;
constexpr uint16_t kStderrHandle = 2;
// Only the low three bits choose the access mode, so 0x42 opens as 2.
constexpr uint8_t kAccessMask = 0x07;
constexpr int kCriticalFailed = -1;  // stands in for errno once the hook said Fail

// Ignored is kept apart from Done because callers treat it differently: a write claims the full
// count, while an open has no file to give and fails.
enum class HostResult : uint8_t { Done, Ignored, Failed };

// Runs a host operation (returning false with errno on failure) under the
// critical-error rules: retry, ignore (the caller pretends success) or fail.
template <typename Operation>
HostResult RunHostOperation(uint8_t drive, bool writing, int* error, Operation operation) {
  // Write protection matters only to writing operations; reads on such a drive go ahead.
  bool refused = writing && DriveWriteProtected(drive);
  for (int attempt = 0;; ++attempt) {
    if (!refused && operation()) return HostResult::Done;
    // errno must be read before anything else runs, as a later host call could change it.
    int host_errno = refused ? EROFS : errno;
    std::optional<CriticalErrorKind> kind = CriticalErrorKindOf(host_errno, writing);
    if (!kind) {
      *error = host_errno;
      return HostResult::Failed;
    }
    CriticalOutcome outcome = RaiseCriticalError(drive, *kind, writing, attempt);
    if (outcome == CriticalOutcome::Retry) continue;
    if (outcome == CriticalOutcome::Ignore) return HostResult::Ignored;
    *error = kCriticalFailed;
    return HostResult::Failed;
  }
}

// The caller picks the code for ENOENT: when creating, only a missing folder can cause it, so that
// is a path error; when opening, it means the file itself.
uint16_t DosErrorOf(int host_errno, uint16_t missing) {
  switch (host_errno) {
    case kCriticalFailed:
      return kCriticalFailError;
    case ENOENT:
      return missing;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kDosPathNotFound;
    case EMFILE:
    case ENFILE:
      return kDosTooManyOpenFiles;
    default:
      return kDosAccessDenied;
  }
}

bool HasFreeHandle(DosFileTable& files) {
  for (int handle = DosFileTable::kFirstFileHandle; handle < DosFileTable::kHandleCount; ++handle) {
    if (files.Find(static_cast<uint16_t>(handle)) == nullptr) return true;
  }
  return false;
}

// Opens a resolved path with host flags and enters it in the handle table.
uint16_t OpenResolved(PC& pc, const DosResolvedPath& path, int host_flags, uint8_t access,
                      uint16_t missing, uint16_t* handle) {
  if (path.is_directory) return kDosAccessDenied;
  // Must come before the open, since O_TRUNC would empty an existing file even if no handle could
  // be given for it. It also means that Add below finds a slot and does not return -1.
  if (!HasFreeHandle(pc.files())) return kDosTooManyOpenFiles;
  bool writing = access != kDosOpenRead;
  int fd = -1;
  int error = 0;
  HostResult result = RunHostOperation(static_cast<uint8_t>(path.drive), writing, &error, [&] {
    // O_CLOEXEC keeps the descriptor from passing to any program the host process executes.
    fd = open(path.host_path.c_str(), host_flags | O_CLOEXEC, 0666);
    return fd >= 0;
  });
  // An ignored failure leaves no file to hand out, so it fails as DOS does.
  if (result == HostResult::Ignored) return kCriticalFailError;
  if (result == HostResult::Failed) return DosErrorOf(error, missing);
  *handle = static_cast<uint16_t>(pc.files().Add(fd, access, static_cast<uint8_t>(path.drive)));
  return kDosOk;
}

}  // namespace

uint16_t DosCreateFile(const char* path, uint8_t, uint16_t* handle) {
  PC& pc = EnterService();
  DosResolvedPath resolved;
  if (uint16_t error = ResolveDosPath(pc.drives(), path, &resolved)) return error;
  return OpenResolved(pc, resolved, O_RDWR | O_CREAT | O_TRUNC, kDosOpenReadWrite, kDosPathNotFound,
                      handle);
}

uint16_t DosOpenFile(const char* path, uint8_t mode, uint16_t* handle) {
  PC& pc = EnterService();
  uint8_t access = mode & kAccessMask;
  // Also keeps access within the three entries of kHostFlags, which it indexes below.
  if (access > kDosOpenReadWrite) return kDosInvalidAccessMode;
  DosResolvedPath resolved;
  if (uint16_t error = ResolveDosPath(pc.drives(), path, &resolved)) return error;
  if (!resolved.exists) return kDosFileNotFound;
  static constexpr int kHostFlags[] = {O_RDONLY, O_WRONLY, O_RDWR};
  return OpenResolved(pc, resolved, kHostFlags[access], access, kDosFileNotFound, handle);
}

uint16_t DosCloseFile(uint16_t handle) {
  PC& pc = EnterService();
  // Closing a standard device succeeds and does nothing.
  if (handle < DosFileTable::kFirstFileHandle) return kDosOk;
  if (pc.files().Find(handle) == nullptr) return kDosInvalidHandle;
  pc.files().Remove(handle);
  return kDosOk;
}

uint16_t DosReadFile(uint16_t handle, void* buffer, uint32_t count, uint32_t* bytes_read) {
  PC& pc = EnterService();
  *bytes_read = 0;
  if (handle < DosFileTable::kFirstFileHandle) return kDosOk;  // no console input
  DosFileTable::OpenFile* file = pc.files().Find(handle);
  if (file == nullptr) return kDosInvalidHandle;
  if (file->access == kDosOpenWrite) return kDosAccessDenied;
  uint8_t* bytes = static_cast<uint8_t*>(buffer);
  // Both survive a retry, so a repeated attempt carries on after the bytes already read instead of
  // starting over.
  uint32_t done = 0;
  bool end_of_file = false;
  int error = 0;
  HostResult result = RunHostOperation(file->drive, false, &error, [&] {
    if (DriveReadsFail(file->drive)) {
      // RunHostOperation takes the cause from errno, so a simulated failure has to set it as a
      // real one would.
      errno = EIO;
      return false;
    }
    // Host reads may return less than was asked for; only a read of zero bytes counts as the end
    // of the file.
    while (done < count && !end_of_file) {
      ssize_t got = read(file->fd, bytes + done, count - done);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return false;
      if (got == 0) end_of_file = true;
      done += static_cast<uint32_t>(got);
    }
    return true;
  });
  *bytes_read = done;
  if (result == HostResult::Failed) return DosErrorOf(error, kDosAccessDenied);
  return kDosOk;
}

uint16_t DosWriteFile(uint16_t handle, const void* buffer, uint32_t count, uint32_t* bytes_written) {
  PC& pc = EnterService();
  *bytes_written = 0;
  if (handle == kStdoutHandle || handle == kStderrHandle) {
    ConsoleWrite(std::string_view(static_cast<const char*>(buffer), count));
    *bytes_written = count;
    return kDosOk;
  }
  // The other standard devices accept the bytes and drop them, reporting the full count.
  if (handle < DosFileTable::kFirstFileHandle) {
    *bytes_written = count;
    return kDosOk;
  }
  DosFileTable::OpenFile* file = pc.files().Find(handle);
  if (file == nullptr) return kDosInvalidHandle;
  if (file->access == kDosOpenRead) return kDosAccessDenied;
  const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
  uint32_t done = 0;
  int error = 0;
  // A drive of set size or with a write limit takes what room it has left;
  // the rest is cut off as on a full disk.
  uint64_t room = count == 0 ? 0 : DriveRoomLeft(file->drive);
  // A full drive has to return here: with count lowered to 0 it would look like the zero-byte
  // write below and cut the file.
  if (count > 0 && room == 0) return kDosOk;
  count = static_cast<uint32_t>(std::min<uint64_t>(count, room));
  HostResult result = RunHostOperation(file->drive, true, &error, [&] {
    // A write of zero bytes sets the file's length to the current position, cutting what lies
    // beyond it or extending a shorter file.
    if (count == 0) {
      off_t position = lseek(file->fd, 0, SEEK_CUR);
      return position >= 0 && ftruncate(file->fd, position) == 0;
    }
    while (done < count) {
      ssize_t put = write(file->fd, bytes + done, count - done);
      if (put < 0 && errno == EINTR) continue;
      // A full disk shows as a short count, not as an error.
      if (put < 0 && (errno == ENOSPC || errno == EFBIG)) return true;
      if (put <= 0) return false;
      done += static_cast<uint32_t>(put);
    }
    return true;
  });
  // The program is told that everything was written, as the hook asked.
  if (result == HostResult::Ignored) done = count;
  ConsumeDriveRoom(file->drive, done);
  *bytes_written = done;
  if (result == HostResult::Failed) return DosErrorOf(error, kDosAccessDenied);
  return kDosOk;
}

uint16_t DosSeekFile(uint16_t handle, int32_t offset, uint8_t origin, uint32_t* position) {
  PC& pc = EnterService();
  DosFileTable::OpenFile* file = pc.files().Find(handle);
  if (file == nullptr) return kDosInvalidHandle;
  off_t host_offset = offset;
  int whence = SEEK_SET;
  switch (origin) {
    case kDosSeekStart:
      // From the start the offset is unsigned, so files can be reached beyond 2 GB: -1 becomes
      // 4,294,967,295. The other origins keep the sign.
      host_offset = static_cast<uint32_t>(offset);
      break;
    case kDosSeekCurrent:
      whence = SEEK_CUR;
      break;
    case kDosSeekEnd:
      whence = SEEK_END;
      break;
    default:
      return kDosInvalidFunction;
  }
  off_t result = lseek(file->fd, host_offset, whence);
  // A target before the start of the file is refused by lseek, which leaves the file position and
  // the caller's output as they were.
  if (result < 0) return kDosInvalidFunction;
  *position = static_cast<uint32_t>(result);
  return kDosOk;
}
