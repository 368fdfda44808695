// Small DOS utilities: drives, directories, free space, directory listings
// and a file-exists test. They never throw: they return false and set the
// utility error code where a failure has one.
#pragma once

#include <cstdint>
#include <string>

struct DosFindRecord;

/// The utility error codes.
enum DOS_UTIL_ERROR : uint8_t {
    dos_util_ok = 0,
    dos_util_invalid_drive = 1,
    dos_util_path_not_found = 2,
    dos_util_access_denied = 3,
    dos_util_cannot_remove_current = 4,
    dos_util_invalid_path = 5,
    dos_util_unknown_drive = 6,
    dos_util_file_not_found = 7,
};

/// The DOS find record of FindFirst and FindNext (platform/dos/dos_services.h).
using FIND_RECORD = DosFindRecord;

/// Installs the critical-error handler that answers every DOS critical error
/// with "fail", so that no prompt is ever shown and the failing call returns
/// its error. Part of start-up.
void InstallCriticalErrorHandler();

/// The current drive, 1 = A.
int GetCurrentDrive();
/// Makes the drive (1 = A) current; true when it is current afterwards.
bool SetCurrentDrive(int drive);
/// True when switching to the drive (1 = A) works; the previous drive is
/// made current again.
bool DriveExists(int drive);
/// Free bytes of the drive (0 = current, 1 = A); false (error code 1) for an
/// invalid drive.
bool DiskFree(int drive, uint64_t* free_bytes);

/// Creates every directory along the path; true when the last creation
/// worked.
bool MakePath(const char* path);
/// Removes an empty directory.
bool RemoveDir(const char* path);
/// Makes the path's drive current when it starts with "X:", then changes to
/// the path.
bool ChangeDir(const char* path);
/// "X:\DIR" of the drive's current directory (0 = current, 1 = A).
bool GetCurrentDir(int drive, std::string* out);
/// True when ChangeDir to the path works; the drive's previous directory is
/// made current again (the path's drive stays current).
bool DirExists(const char* path);

/// The utility error code and its text.
int GetDosError();
const char* GetDosErrorText();

/// True when a match was found.
bool FindFirst(FIND_RECORD* record, const char* pattern, uint8_t attributes);
bool FindNext(FIND_RECORD* record);
/// Starts a search for directories; the entry "." is passed over.
bool FindFirstDir(FIND_RECORD* record, const char* pattern);
/// The next match that is a directory; false at the end.
bool FindNextDir(FIND_RECORD* record);
/// One listing line: the name padded to 13 characters, then "<DIR>" or the
/// size as " %10ld", all lower case.
std::string FormatDirEntry(const FIND_RECORD& record);

/// True when the file opens for reading; search directories are not used.
bool FileExists(const char* path);
