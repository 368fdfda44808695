// INT 21h as typed functions: files, directories, drives, find first/next,
// free space, disk reset and vectors. Each returns a DOS error code (0 on
// success) and is a poll point. Paths use '\' or '/', components match host
// names without regard to case, and no path leaves its drive's root.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/interrupts.h"

/// File attributes of find and create.
enum DosAttribute : uint8_t {
  kDosAttrReadOnly = 0x01,
  kDosAttrHidden = 0x02,
  kDosAttrSystem = 0x04,
  kDosAttrVolume = 0x08,
  kDosAttrDirectory = 0x10,
  kDosAttrArchive = 0x20,
};

/// Access modes of open (the low three bits; 0x80 "not inherited" and the
/// sharing bits are accepted and ignored).
enum DosOpenMode : uint8_t {
  kDosOpenRead = 0,
  kDosOpenWrite = 1,
  kDosOpenReadWrite = 2,
  kDosOpenNoInherit = 0x80,
};

/// Origins of seek.
enum DosSeekOrigin : uint8_t { kDosSeekStart = 0, kDosSeekCurrent = 1, kDosSeekEnd = 2 };

#pragma pack(push, 1)
/// The DOS find record (data transfer area of find first/next).
struct DosFindRecord {
  uint8_t reserved[21];  // the search's state, kept by the platform
  uint8_t attribute;
  uint16_t file_time;    // DOS packed time
  uint16_t file_date;    // DOS packed date
  uint32_t size;
  char name[13];         // 8.3 name, upper case, zero-terminated
};
#pragma pack(pop)
static_assert(sizeof(DosFindRecord) == 43);

/// Answer of INT 21h function 36h.
struct DosFreeSpace {
  uint16_t sectors_per_cluster;
  uint16_t free_clusters;
  uint16_t bytes_per_sector;
  uint16_t total_clusters;
};

/// INT 21h 0Dh: disk reset; writes every open file out to the disk.
void DosDiskReset();

/// INT 21h 0Eh: selects the current drive (0 = A:); returns the number of
/// drive letters (26). An unmapped drive leaves the current one.
uint8_t DosSelectDrive(uint8_t drive);

/// INT 21h 19h: the current drive (0 = A:).
uint8_t DosGetCurrentDrive();

/// INT 21h 36h: free space of a drive (0 = current, 1 = A:). Fields are
/// capped at 16 bits; an unmapped drive gives kDosInvalidDrive.
uint16_t DosGetFreeSpace(uint8_t drive, DosFreeSpace* out);

/// What the host's disk holds behind a drive's folder.
struct HostDiskSpace {
  uint64_t free_bytes;
  uint64_t total_bytes;
};
/// Reports the disk behind a host folder; false when it cannot.
using HostDiskSpaceQuery = bool (*)(const char* host_folder, HostDiskSpace* out);
/// Replaces the query behind DosGetFreeSpace (the host file system's figures
/// by default; null puts them back), so that tests reach disk sizes the
/// test machine does not have.
void SetHostDiskSpaceQuery(HostDiskSpaceQuery query);

/// INT 21h 39h: makes a directory (the new name as given).
uint16_t DosMakeDirectory(const char* path);

/// INT 21h 3Ah: removes an empty directory (not the current one).
uint16_t DosRemoveDirectory(const char* path);

/// INT 21h 3Bh: changes the current directory of the path's drive.
uint16_t DosChangeDirectory(const char* path);

/// INT 21h 3Ch: creates or truncates a file, open for reading and writing.
uint16_t DosCreateFile(const char* path, uint8_t attributes, uint16_t* handle);

/// INT 21h 3Dh: opens an existing file with access mode 0, 1 or 2.
uint16_t DosOpenFile(const char* path, uint8_t mode, uint16_t* handle);

/// INT 21h 41h: deletes a file (not a directory).
uint16_t DosDeleteFile(const char* path);

/// INT 21h 4300h: the attributes of an existing file (archive, and
/// read-only when the host file cannot be written) or directory.
uint16_t DosGetFileAttributes(const char* path, uint8_t* attributes);

/// INT 21h 56h: renames a file on the same drive; an existing target is
/// replaced at once, so a file written under a temporary name takes the
/// old one's place without a moment in which neither exists.
uint16_t DosRenameFile(const char* old_path, const char* new_path);

/// INT 21h 3Eh: closes a handle.
uint16_t DosCloseFile(uint16_t handle);

/// INT 21h 3Fh: reads up to count bytes; fewer at the end of the file.
uint16_t DosReadFile(uint16_t handle, void* buffer, uint32_t count, uint32_t* bytes_read);

/// INT 21h 40h: writes count bytes (fewer when the disk is full); count 0
/// cuts the file at the current position. Handles 1 and 2 are the console.
uint16_t DosWriteFile(uint16_t handle, const void* buffer, uint32_t count, uint32_t* bytes_written);

/// INT 21h 42h: moves the file position; gives the new position.
uint16_t DosSeekFile(uint16_t handle, int32_t offset, uint8_t origin, uint32_t* position);

/// INT 21h 47h: the current directory of a drive (0 = current, 1 = A:),
/// without drive and leading '\' (empty at the root), at most 63 characters
/// plus the terminator into a 64-byte buffer.
uint16_t DosGetCurrentDirectory(uint8_t drive, char out[64]);

/// INT 21h 4Eh: find first match of a pattern (wildcards '*' and '?' in the
/// last component) with the given attributes (hidden, system and directory
/// entries only when asked for).
uint16_t DosFindFirst(const char* pattern, uint8_t attributes, DosFindRecord* record);

/// INT 21h 4Fh: find the next match of the search in the record.
uint16_t DosFindNext(DosFindRecord* record);

/// The long-name listing (as INT 21h 714Eh/714Fh hand it out, all at once):
/// the names of the ordinary files in the directory that match the pattern
/// ('*' any run of characters, '?' any one) without regard to case, whole
/// and as the disk spells them, sorted. kDosPathNotFound when the directory
/// does not exist.
uint16_t DosListLongNames(const char* directory, const char* pattern, std::vector<std::string>* names);

/// INT 21h 35h: the protected-mode handler of a vector.
InterruptHandler DosGetVector(uint8_t n);

/// INT 21h 25h: sets the protected-mode handler of a vector.
void DosSetVector(uint8_t n, InterruptHandler handler);
