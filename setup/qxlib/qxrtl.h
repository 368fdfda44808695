// The run-time library's file calls that the installer makes, over the
// platform's DOS services: binary files, CR LF text lines, files and
// directories, drives, find first/next, free space and DOS path splitting.
// Failures give -1 (or false) and keep the DOS error for RTL_LastError.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dos/dos_services.h"

/// Open flags.
enum RtlOpenFlags : uint32_t {
  kRtlRead = 1,
  kRtlWrite = 2,
  kRtlCreate = 4,    // create a missing file
  kRtlTruncate = 8,  // cut an existing file to 0 bytes
  kRtlAppend = 16,   // every write goes to the end
};

/// Seek origins (as DOS numbers them).
enum RtlSeekOrigin : int { kRtlSeekStart = 0, kRtlSeekCurrent = 1, kRtlSeekEnd = 2 };

struct RtlFind {
  DosFindRecord record;
  uint8_t attribute;
  uint32_t size;
  char name[13];
};

struct RtlDiskFree {
  uint32_t total_clusters;
  uint32_t free_clusters;
  uint32_t sectors_per_cluster;
  uint32_t bytes_per_sector;
};

/// The parts of a DOS path: "C:", "\DIR\", "NAME", ".EXT".
struct RtlPathParts {
  char drive[3];
  char dir[256];
  char name[256];
  char ext[256];
};

/// The DOS error of the last failed call.
uint16_t RTL_LastError();

int RTL_Open(const char* path, uint32_t flags);
int RTL_Close(int handle);
int32_t RTL_Read(int handle, void* buffer, uint32_t count);
int32_t RTL_Write(int handle, const void* buffer, uint32_t count);
/// The new position, or -1.
int32_t RTL_Seek(int handle, int32_t offset, int origin);
int32_t RTL_Tell(int handle);
int32_t RTL_FileLength(int handle);
/// 1 at the end of the file, 0 before it, -1 on error.
int RTL_Eof(int handle);
/// Reads one line without its CR LF (or LF) into out (cut to size - 1
/// characters); false at the end of the file.
bool RTL_ReadLine(int handle, char* out, size_t size);
/// Writes the text and CR LF.
bool RTL_WriteLine(int handle, const char* text);

int RTL_Delete(const char* path);
int RTL_Rename(const char* old_path, const char* new_path);
int RTL_MakeDir(const char* path);
int RTL_RemoveDir(const char* path);
int RTL_ChangeDir(const char* path);
/// The current drive, 1 = A:.
int RTL_GetDrive();
/// Makes a drive (1 = A:) current; -1 when it is not there.
int RTL_SetDrive(int drive);
/// The current drive and directory ("C:\DIR"), or false when it does not fit.
bool RTL_GetCurrentDir(char* out, size_t size);
int RTL_FindFirst(const char* pattern, uint8_t attributes, RtlFind* find);
int RTL_FindNext(RtlFind* find);
/// Free space of a drive (0 = current, 1 = A:).
int RTL_GetDiskFree(int drive, RtlDiskFree* out);
int RTL_GetFileAttributes(const char* path, uint8_t* attributes);
/// Splits a path; each part is cut to its buffer.
void RTL_SplitPath(const char* path, RtlPathParts* parts);
