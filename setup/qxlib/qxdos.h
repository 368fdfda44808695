// QXDOS: the installer's table of open files, so that every failure is
// reported on the error stack with the file's name, the entry number and
// the system's error code; whole-file reading and writing.
#pragma once

#include <cstdint>

/// Open modes.
enum DosOpenModes : uint16_t {
  kDosModeRead = 2,
  kDosModeWrite = 4,      // created or truncated
  kDosModeReadWrite = 8,  // an existing file
  kDosModeAppend = 16,    // written at the end
};

/// Seek origins of DOS_Seek.
enum DosSeekOrigins : int { kDosFromCurrent = 0, kDosFromStart = 1, kDosFromEnd = 2 };

inline constexpr int kDosEntries = 50;
inline constexpr int kDosNameBytes = 128;

bool DOS_Init();
void DOS_Exit();
/// The entry number, or -1.
int DOS_Open(const char* name, uint16_t mode);
bool DOS_Close(int entry);
/// count, or -1 when fewer bytes came (those are in the buffer).
int32_t DOS_Read(int entry, void* buffer, int32_t count);
int32_t DOS_Write(int entry, const void* buffer, int32_t count);
bool DOS_Seek(int entry, int origin, int32_t offset);
/// The whole file in the buffer, or in a new BASEMEM block (extended,
/// cleared) when buffer is null; null on failure (nothing kept open or
/// allocated).
uint8_t* DOS_ReadFile(const char* name, uint8_t* buffer);
bool DOS_WriteFile(const char* name, const void* data, int32_t length);
bool DOS_Flush(int entry);
int32_t DOS_GetFileLength(const char* name);
bool DOS_exists(const char* name);
/// The current drive and directory in a static 144-byte buffer, or null.
const char* DOS_getcurrentdir();
bool DOS_setcurrentdir(const char* path);
int DOS_eof(int entry);
int32_t DOS_GetSeekPosition(int entry);
