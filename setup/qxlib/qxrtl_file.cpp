// Binary files and CR LF text lines over the DOS handles.
#include <cstring>

#include "setup/qxlib/qxrtl.h"
#include "setup/qxlib/qxrtl_error.h"

namespace {

// Reads and writes files through plain DOS handles, without a buffer between calls, so the file
// position is the one DOS keeps. RTL_Open notes in a table which handles append, RTL_Write looks
// there and seeks to the end first, and RTL_Close clears the entry. The length, the end-of-file
// test and the reading of lines all work by seeking, so they need a file that can seek.
constexpr uint32_t kLineChunkBytes = 128;
constexpr int kMaxHandles = 256;

// Handles opened for appending write at the end every time.
bool appending[kMaxHandles];

bool Appending(int handle) { return handle >= 0 && handle < kMaxHandles && appending[handle]; }

}  // namespace

int RTL_Open(const char* path, uint32_t flags) {
  // With neither flag set the file is opened for reading.
  uint8_t access = (flags & kRtlRead) != 0 && (flags & kRtlWrite) != 0 ? kDosOpenReadWrite
                   : (flags & kRtlWrite) != 0                          ? kDosOpenWrite
                                                                       : kDosOpenRead;
  uint16_t handle = 0;
  uint16_t error = DosOpenFile(path, access, &handle);
  bool created = false;
  // Creating comes second and only for a missing file, because the DOS create call would empty an
  // existing one.
  if (error == kDosFileNotFound && (flags & kRtlCreate) != 0) {
    error = DosCreateFile(path, 0, &handle);
    created = true;
  }
  if (error != kDosOk) return RtlFail(error);
  if (!created && (flags & kRtlTruncate) != 0) {
    uint32_t written = 0;
    // A DOS write of 0 bytes cuts the file at its position, which is 0 right after opening.
    error = DosWriteFile(handle, "", 0, &written);
    if (error != kDosOk) {
      DosCloseFile(handle);
      return RtlFail(error);
    }
  }
  // Stored for every open, also when false, so that a reused handle number does not inherit the
  // append mode.
  if (handle < kMaxHandles) appending[handle] = (flags & kRtlAppend) != 0;
  return handle;
}

int RTL_Close(int handle) {
  if (Appending(handle)) appending[handle] = false;
  return RtlResult(DosCloseFile(static_cast<uint16_t>(handle)));
}

int32_t RTL_Read(int handle, void* buffer, uint32_t count) {
  uint32_t got = 0;
  if (uint16_t error = DosReadFile(static_cast<uint16_t>(handle), buffer, count, &got)) return RtlFail(error);
  return static_cast<int32_t>(got);
}

int32_t RTL_Write(int handle, const void* buffer, uint32_t count) {
  // The seek comes before the test for 0 bytes, so even an empty append moves the position to the
  // end.
  if (Appending(handle) && RTL_Seek(handle, 0, kRtlSeekEnd) < 0) return -1;
  if (count == 0) return 0;  // DOS would cut the file here
  uint32_t written = 0;
  if (uint16_t error = DosWriteFile(static_cast<uint16_t>(handle), buffer, count, &written)) return RtlFail(error);
  return static_cast<int32_t>(written);
}

int32_t RTL_Seek(int handle, int32_t offset, int origin) {
  uint32_t position = 0;
  uint16_t error = DosSeekFile(static_cast<uint16_t>(handle), offset, static_cast<uint8_t>(origin), &position);
  if (error != kDosOk) return RtlFail(error);
  return static_cast<int32_t>(position);
}

int32_t RTL_Tell(int handle) { return RTL_Seek(handle, 0, kRtlSeekCurrent); }

int32_t RTL_FileLength(int handle) {
  // Saved first, because measuring the length moves the position.
  int32_t position = RTL_Tell(handle);
  if (position < 0) return -1;
  int32_t length = RTL_Seek(handle, 0, kRtlSeekEnd);
  RTL_Seek(handle, position, kRtlSeekStart);
  return length;
}

int RTL_Eof(int handle) {
  int32_t position = RTL_Tell(handle);
  int32_t length = RTL_FileLength(handle);
  if (position < 0 || length < 0) return -1;
  return position >= length ? 1 : 0;
}

bool RTL_ReadLine(int handle, char* out, size_t size) {
  size_t kept = 0;
  bool any = false;
  char chunk[kLineChunkBytes];
  for (;;) {
    int32_t got = RTL_Read(handle, chunk, kLineChunkBytes);
    if (got <= 0) break;
    // Set by any byte read, so an empty line gives true and only the end of the file or a failed
    // read gives false.
    any = true;
    const char* end = static_cast<const char*>(std::memchr(chunk, '\n', static_cast<size_t>(got)));
    size_t take = end != nullptr ? static_cast<size_t>(end - chunk) : static_cast<size_t>(got);
    // One byte is kept for the final zero: size 8 leaves room for 7 characters. What does not fit
    // is still read up to the line feed, but dropped.
    size_t room = size > kept + 1 ? size - kept - 1 : 0;
    size_t copy = take < room ? take : room;
    std::memcpy(out + kept, chunk, copy);
    kept += copy;
    // With 20 bytes read and the line feed at index 4, the seek is 5 - 20 = -15, just behind the
    // line feed.
    if (end != nullptr) {
      // Give back what follows the line feed for the next line.
      RTL_Seek(handle, static_cast<int32_t>(take + 1) - got, kRtlSeekCurrent);
      break;
    }
  }
  if (size > 0) {
    // Done after the loop because a CR and its LF may fall into different chunks.
    if (kept > 0 && out[kept - 1] == '\r') --kept;
    out[kept] = '\0';
  }
  return any;
}

bool RTL_WriteLine(int handle, const char* text) {
  uint32_t length = static_cast<uint32_t>(std::strlen(text));
  // An empty text counts as written, since 0 equals its length, and leaves a bare CR LF.
  return RTL_Write(handle, text, length) == static_cast<int32_t>(length) && RTL_Write(handle, "\r\n", 2) == 2;
}
