// QXDOS over the run-time library's file calls.
#include "setup/qxlib/qxdos.h"

#include <cstring>

#include "platform/dos/dos_error.h"
#include "setup/qxlib/qxbasmem.h"
#include "setup/qxlib/qxerror.h"
#include "setup/qxlib/qxerror_records.h"
#include "setup/qxlib/qxrtl.h"

namespace {

// Maps small entry numbers to run-time library handles and puts failures on the error stack with a
// file name and a number. DOS_Init comes first, as its first successful run clears the table;
// DOS_Open then takes the lowest free entry, and the calls that use an entry check it before
// touching its handle. The whole-file functions are built from these calls, so one failure can
// push several errors, the innermost first. All functions share one static state without locking.
constexpr const char* kLibrary = "QXDOS Library";
constexpr int kNameRingSlots = 32;
constexpr int kCurrentDirBytes = 144;
constexpr uint16_t kStateOpen = 1;

// A state of 0 marks a free entry. The open modes start at 2, which leaves bit 0 for the open
// flag: a file opened for reading has state 2 | 1 = 3.
struct DosEntry {
  uint16_t state;  // bit 0 open, low byte the open mode
  uint16_t handle;
};

// Has to stay plain data, because DOS_Init clears it with memset. The names are kept for each
// entry so that a later read or seek error can still tell which file it concerns.
struct DosState {
  bool initialised;
  DosEntry entries[kDosEntries];
  char names[kDosEntries][kDosNameBytes];
  char name_ring[kNameRingSlots][kDosNameBytes];
  int ring_slot;
  char current_dir[kCurrentDirBytes];
};

DosState state;

void CopyName(char (&out)[kDosNameBytes], const char* name) {
  std::strncpy(out, name, kDosNameBytes - 1);
  // strncpy writes no terminator when the name fills the space, so longer names are cut to 127
  // characters and ended here.
  out[kDosNameBytes - 1] = '\0';
}

// Pushes an error; the name goes into the next ring slot so that the entry
// can point at it after the call.
void PushError(const char* text, const char* name, int32_t data, uint16_t os_error) {
  char(&slot)[kDosNameBytes] = state.name_ring[state.ring_slot];
  // The index wraps from 31 to 0, so a slot holds its name until the 32nd error after this one.
  state.ring_slot = (state.ring_slot + 1) % kNameRingSlots;
  CopyName(slot, name != nullptr && name[0] != '\0' ? name : " ");
  ERROR_PushRecord(FormatDosError, kLibrary,
                   QxDosErrorData{text, slot, data, static_cast<int16_t>(os_error)});
}

bool IsOpen(int entry) {
  // The range is tested before the table is indexed, so any number may be passed in.
  return entry >= 0 && entry < kDosEntries && (state.entries[entry].state & kStateOpen) != 0;
}

// True for an open entry; otherwise pushes the text with the entry number.
bool CheckOpen(int entry, const char* text) {
  if (IsOpen(entry)) return true;
  PushError(text, nullptr, entry, 0);
  return false;
}

// Compares the whole mode value, not single bits, and anything unknown opens for reading.
// Read-write has no create flag, so it fails on a missing file.
uint32_t FlagsOfMode(uint16_t mode) {
  switch (mode) {
    case kDosModeWrite:
      return kRtlWrite | kRtlCreate | kRtlTruncate;
    case kDosModeReadWrite:
      return kRtlRead | kRtlWrite;
    case kDosModeAppend:
      return kRtlWrite | kRtlCreate | kRtlAppend;
    default:
      return kRtlRead;
  }
}

int DosOriginOf(int origin) {
  switch (origin) {
    case kDosFromStart:
      return kRtlSeekStart;
    case kDosFromEnd:
      return kRtlSeekEnd;
    default:
      return kRtlSeekCurrent;
  }
}

}  // namespace

bool DOS_Init() {
  // BASEMEM has to work first because DOS_ReadFile takes its buffers from it.
  if (!BASEMEM_Init()) {
    PushError("DOS_Init: Cannot init BASEMEM", nullptr, 0, 0);
    return false;
  }
  if (!state.initialised) {
    // The memset also clears the initialised flag, so the flag is set after it. Later calls skip
    // this step and leave open files alone.
    std::memset(&state, 0, sizeof(state));
    state.initialised = true;
  }
  return true;
}

void DOS_Exit() {
  for (int entry = 0; entry < kDosEntries; ++entry) {
    // Free entries are skipped, since closing one would push an error.
    if (IsOpen(entry)) DOS_Close(entry);
  }
}

int DOS_Open(const char* name, uint16_t mode) {
  int entry = 0;
  while (entry < kDosEntries && state.entries[entry].state != 0) ++entry;
  if (entry == kDosEntries) {
    PushError("DOS_Open: No free entry", name, -1, 0);
    return -1;
  }
  // The entry is filled in only after the open succeeds, so a failure leaves it free.
  int handle = RTL_Open(name, FlagsOfMode(mode));
  if (handle < 0) {
    PushError("DOS_Open: open() oserror", name, entry, RTL_LastError());
    return -1;
  }
  state.entries[entry] = DosEntry{static_cast<uint16_t>((mode & 0xFF) | kStateOpen), static_cast<uint16_t>(handle)};
  CopyName(state.names[entry], name);
  return entry;
}

bool DOS_Close(int entry) {
  if (!CheckOpen(entry, "DOS_Close: File is not open")) return false;
  // The handle is needed here, before the entry is cleared and becomes available to DOS_Open
  // again.
  RTL_Close(state.entries[entry].handle);
  state.entries[entry] = {};
  return true;
}

int32_t DOS_Read(int entry, void* buffer, int32_t count) {
  if (!CheckOpen(entry, "DOS_Read: File not open")) return -1;
  // A count of 0 makes no library call and returns 0.
  int32_t got = count > 0 ? RTL_Read(state.entries[entry].handle, buffer, static_cast<uint32_t>(count)) : 0;
  if (got < 0) {
    PushError("DOS_Read: read() oserror", state.names[entry], entry, RTL_LastError());
    return -1;
  }
  if (got < count) {
    // For a short read the data field is the number of bytes that came and the system error is 0;
    // for a failed read it is the entry number. With 2 bytes left and 10 asked for, the record
    // says 2.
    PushError("DOS_Read: read() oserror", state.names[entry], got, 0);
    return -1;
  }
  return count;
}

int32_t DOS_Write(int entry, const void* buffer, int32_t count) {
  if (!CheckOpen(entry, "DOS_Write: File not open")) return -1;
  int32_t written = count > 0 ? RTL_Write(state.entries[entry].handle, buffer, static_cast<uint32_t>(count)) : 0;
  if (written < 0) {
    PushError("DOS_Write: write() oserror", state.names[entry], entry, RTL_LastError());
    return -1;
  }
  // Unlike DOS_Read, a partial write is returned as a smaller count without an error, so the
  // caller has to compare it with the count it asked for.
  return written;
}

bool DOS_Seek(int entry, int origin, int32_t offset) {
  if (!CheckOpen(entry, "DOS_Seek: File not open")) return false;
  if (RTL_Seek(state.entries[entry].handle, offset, DosOriginOf(origin)) < 0) {
    PushError("DOS_Seek: SetFPos() oserror", state.names[entry], offset, RTL_LastError());
    return false;
  }
  return true;
}

// The length is taken first, through a handle of its own, because it sets the size of the block. A
// buffer passed in must hold the whole file, as its size is not known here.
uint8_t* DOS_ReadFile(const char* name, uint8_t* buffer) {
  int32_t length = DOS_GetFileLength(name);
  if (length < 0) {
    PushError("DOS_ReadFile: DOS_GetFileLength() error", name, length, 0);
    return nullptr;
  }
  uintptr_t allocated = 0;
  if (buffer == nullptr) {
    allocated = BASEMEM_Alloc(static_cast<uint32_t>(length), kBasememExtended | kBasememClear);
    if (allocated == 0) {
      PushError("DOS_ReadFile: No Mem for File Buf", name, length, 0);
      return nullptr;
    }
    buffer = static_cast<uint8_t*>(BASEMEM_Pointer(allocated));
  }
  int entry = DOS_Open(name, kDosModeRead);
  bool read = false;
  if (entry < 0) {
    PushError("DOS_ReadFile: xxx DOS_Open() error", name, length, 0);
  } else {
    // A short read gives -1, which cannot equal the length, already known to be at least 0.
    read = DOS_Read(entry, buffer, length) == length;
    if (!read) PushError("DOS_ReadFile: DOS_Read() error", name, length, 0);
    DOS_Close(entry);
  }
  if (read) return buffer;
  // Frees the block allocated above; a buffer of the caller stays untouched.
  if (allocated != 0) BASEMEM_Free(allocated);
  return nullptr;
}

bool DOS_WriteFile(const char* name, const void* data, int32_t length) {
  // The write mode truncates the file at the open, so its old contents are gone even if the write
  // then fails.
  int entry = DOS_Open(name, kDosModeWrite);
  if (entry < 0) {
    PushError("DOS_WriteFile: DOS_Open() error", name, length, 0);
    return false;
  }
  bool written = DOS_Write(entry, data, length) == length;
  if (!written) PushError("DOS_WriteFile: DOS_Write() error", name, length, 0);
  DOS_Close(entry);
  return written;
}

bool DOS_Flush(int) { return true; }

int32_t DOS_GetFileLength(const char* name) {
  // Opens the file outside the table, so the length can be had even when all 50 entries are taken.
  int handle = RTL_Open(name, kRtlRead);
  if (handle < 0) {
    PushError("DOS_GetFileLength: Open error", name, -1, RTL_LastError());
    return -1;
  }
  int32_t length = RTL_FileLength(handle);
  if (length < 0) PushError("DOS_GetFileLength: filelength error", name, -1, RTL_LastError());
  RTL_Close(handle);
  return length;
}

bool DOS_exists(const char* name) {
  int handle = RTL_Open(name, kRtlRead);
  if (handle >= 0) {
    RTL_Close(handle);
    return true;
  }
  uint16_t error = RTL_LastError();
  // A missing file or directory is an ordinary "no" and pushes nothing; other errors are recorded,
  // and the answer is still false.
  if (error != kDosFileNotFound && error != kDosPathNotFound) PushError("DOS_exists: unknown error", name, 0, error);
  return false;
}

const char* DOS_getcurrentdir() {
  if (!RTL_GetCurrentDir(state.current_dir, sizeof(state.current_dir))) {
    PushError("DOS_getcurrentdir: unknown error", nullptr, 0, RTL_LastError());
    return nullptr;
  }
  // The next call overwrites this text, so a caller that wants to keep it must copy it.
  return state.current_dir;
}

bool DOS_setcurrentdir(const char* path) {
  size_t length = std::strlen(path);
  // A bare "C:" is too short to switch the drive here and goes straight to the directory change.
  if (length > 2 && path[1] == ':') {
    char letter = path[0];
    // Drives count from 1, so both 'c' and 'C' give 3.
    int drive = (letter >= 'a' && letter <= 'z' ? letter - 'a' : letter - 'A') + 1;
    if (RTL_SetDrive(drive) < 0) {
      PushError("DOS_setcurrentdir: unknown error", path, drive, RTL_LastError());
      return false;
    }
  }
  if (RTL_ChangeDir(path) < 0) {
    PushError("DOS_setcurrentdir: unknown error", path, 0, RTL_LastError());
    return false;
  }
  return true;
}

// Gives 1 at the end, 0 before it and -1 when the library fails. A closed entry also gives 0, but
// with an error pushed.
int DOS_eof(int entry) {
  if (!CheckOpen(entry, "DOS_eof: File not open")) return 0;
  int at_end = RTL_Eof(state.entries[entry].handle);
  if (at_end < 0) PushError("DOS_eof: invalid File Handle", state.names[entry], entry, RTL_LastError());
  return at_end;
}

int32_t DOS_GetSeekPosition(int entry) {
  // The 0 for a closed entry looks like the start of a file; the pushed error tells them apart.
  if (!CheckOpen(entry, "DOS_GetSeekPosition: File not open")) return 0;
  return RTL_Tell(state.entries[entry].handle);
}
