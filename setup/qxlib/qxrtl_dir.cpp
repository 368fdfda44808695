// Files, directories, drives, searches and free space.
#include <cstdio>
#include <cstring>

#include "setup/qxlib/qxrtl.h"
#include "setup/qxlib/qxrtl_error.h"

namespace {

// Turns the DOS services for files, directories, drives, searches and free space into calls that
// return -1 or false on failure. Errors from DOS pass through RtlFail, directly or by way of
// RtlResult, and stay in last_error, which the handle calls share. Success does not clear it, so
// RTL_LastError is meaningful only after a call that failed.
uint16_t last_error;

void TakeFound(RtlFind* find) {
  find->attribute = find->record.attribute;
  find->size = find->record.size;
  std::memcpy(find->name, find->record.name, sizeof(find->name));
  // Ends the name even if the record's 13 bytes hold no zero.
  find->name[sizeof(find->name) - 1] = '\0';
}

}  // namespace

int RtlFail(uint16_t error) {
  last_error = error;
  return -1;
}

int RtlResult(uint16_t error) { return error == 0 ? 0 : RtlFail(error); }

uint16_t RTL_LastError() { return last_error; }

int RTL_Delete(const char* path) { return RtlResult(DosDeleteFile(path)); }

int RTL_Rename(const char* old_path, const char* new_path) { return RtlResult(DosRenameFile(old_path, new_path)); }

int RTL_MakeDir(const char* path) { return RtlResult(DosMakeDirectory(path)); }

int RTL_RemoveDir(const char* path) { return RtlResult(DosRemoveDirectory(path)); }

int RTL_ChangeDir(const char* path) { return RtlResult(DosChangeDirectory(path)); }

int RTL_GetDrive() { return DosGetCurrentDrive() + 1; }

int RTL_SetDrive(int drive) {
  if (drive < 1 || drive > 26) return RtlFail(kDosInvalidDrive);
  DosSelectDrive(static_cast<uint8_t>(drive - 1));
  // Reading the current drive back is what shows whether the selection worked.
  return DosGetCurrentDrive() == drive - 1 ? 0 : RtlFail(kDosInvalidDrive);
}

bool RTL_GetCurrentDir(char* out, size_t size) {
  char directory[64];
  if (uint16_t error = DosGetCurrentDirectory(0, directory)) {
    RtlFail(error);
    return false;
  }
  // The directory comes without a leading backslash, so "GAME" on drive 2 becomes "C:\GAME".
  int written = std::snprintf(out, size, "%c:\\%s", 'A' + DosGetCurrentDrive(), directory);
  // snprintf returns the full length even when it cuts, so a result of 7 needs a buffer of 8. A
  // text that does not fit gives false without setting a DOS error.
  return written >= 0 && static_cast<size_t>(written) < size;
}

int RTL_FindFirst(const char* pattern, uint8_t attributes, RtlFind* find) {
  if (uint16_t error = DosFindFirst(pattern, attributes, &find->record)) return RtlFail(error);
  TakeFound(find);
  return 0;
}

// The search goes on from find->record, so this must be the structure that RTL_FindFirst filled.
int RTL_FindNext(RtlFind* find) {
  if (uint16_t error = DosFindNext(&find->record)) return RtlFail(error);
  TakeFound(find);
  return 0;
}

int RTL_GetDiskFree(int drive, RtlDiskFree* out) {
  // A local copy leaves out untouched when the call fails.
  DosFreeSpace space{};
  if (uint16_t error = DosGetFreeSpace(static_cast<uint8_t>(drive), &space)) return RtlFail(error);
  out->total_clusters = space.total_clusters;
  out->free_clusters = space.free_clusters;
  out->sectors_per_cluster = space.sectors_per_cluster;
  out->bytes_per_sector = space.bytes_per_sector;
  return 0;
}

int RTL_GetFileAttributes(const char* path, uint8_t* attributes) {
  return RtlResult(DosGetFileAttributes(path, attributes));
}
