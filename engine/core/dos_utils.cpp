// The DOS utilities over the platform's INT 21h services.
#include "engine/core/dos_utils.h"

#include <cctype>
#include <cstdio>

#include "platform/dos/critical_error.h"
#include "platform/dos/dos_services.h"

// The header does not declare this function; its definition is in dos_utils_table.cpp, so a change
// of signature has to be made in both places.
const char* DosUtilErrorText(int code);

namespace {

// Written by the directory functions and DiskFree. The drive switches, the find functions and
// FileExists leave it alone, so after them it still holds an earlier result.
int utility_error = dos_util_ok;

// Answering "fail" shows no prompt either, and unlike "ignore" it never
// reports a failed read or write as done: the caller gets the DOS error.
CriticalErrorAnswer FailCriticalError(uint8_t, CriticalErrorKind, bool)
{
    return CriticalErrorAnswer::Fail;
}

/// The utility code of a directory operation's DOS result; DOS errors
/// without a code of their own leave it.
bool DirectoryResult(uint16_t error)
{
    switch (error) {
    case kDosOk:
        utility_error = dos_util_ok;
        return true;
    case kDosPathNotFound:
        utility_error = dos_util_path_not_found;
        break;
    case kDosAccessDenied:
        utility_error = dos_util_access_denied;
        break;
    case kDosCurrentDirectory:
        utility_error = dos_util_cannot_remove_current;
        break;
    default:
        break;
    }
    return false;
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

}  // namespace

void InstallCriticalErrorHandler()
{
    DosSetCriticalErrorHandler(FailCriticalError);
}

int GetCurrentDrive()
{
    return DosGetCurrentDrive() + 1;
}

bool SetCurrentDrive(int drive)
{
    // The range is tested before the cast: drive 0 would otherwise become 255 as a uint8_t.
    if (drive < 1 || drive > 26) {
        return false;
    }
    DosSelectDrive(static_cast<uint8_t>(drive - 1));
    // Success is judged by reading the drive back, since nothing is taken from the select call
    // itself.
    return GetCurrentDrive() == drive;
}

bool DriveExists(int drive)
{
    // The test is a real switch, so the old drive is read first and selected again whatever the
    // outcome.
    const int previous = GetCurrentDrive();
    const bool exists = SetCurrentDrive(drive);
    SetCurrentDrive(previous);
    return exists;
}

bool DiskFree(int drive, uint64_t* free_bytes)
{
    // Drive 0 is valid here and is passed on unchanged, without the "minus 1" of SetCurrentDrive.
    if (drive < 0 || drive > 26) {
        utility_error = dos_util_invalid_drive;
        return false;
    }
    DosFreeSpace space{};
    if (DosGetFreeSpace(static_cast<uint8_t>(drive), &space) != kDosOk) {
        utility_error = dos_util_invalid_drive;
        return false;
    }
    // Widening the first factor makes the whole product 64-bit: 128 sectors * 40,000 clusters *
    // 1,024 bytes is 5,242,880,000, too much for 32 bits. The output is written only on success.
    utility_error = dos_util_ok;
    *free_bytes = uint64_t{space.sectors_per_cluster} * space.free_clusters * space.bytes_per_sector;
    return true;
}

bool MakePath(const char* path)
{
    const std::string text = path;
    // Every prefix that ends before a separator, skipping a bare drive
    // ("C:") and the root, then the whole path.
    for (size_t i = 1; i < text.size(); ++i) {
        // For "T:\SAVE\DEEP" the separator at 2 follows the colon and is skipped, and the one at 7
        // creates "T:\SAVE". The result is ignored because a parent may already exist.
        if (IsSeparator(text[i]) && !IsSeparator(text[i - 1]) && text[i - 1] != ':') {
            DosMakeDirectory(text.substr(0, i).c_str());
        }
    }
    return DirectoryResult(DosMakeDirectory(text.c_str()));
}

bool RemoveDir(const char* path)
{
    return DirectoryResult(DosRemoveDirectory(path));
}

bool ChangeDir(const char* path)
{
    // An empty path stops at the first test, so path[1] is not read. For 't' the sum gives drive
    // 20.
    if (std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        SetCurrentDrive(std::toupper(static_cast<unsigned char>(path[0])) - 'A' + 1);
    }
    return DirectoryResult(DosChangeDirectory(path));
}

bool GetCurrentDir(int drive, std::string* out)
{
    if (drive < 0 || drive > 26) {
        utility_error = dos_util_invalid_path;
        return false;
    }
    char directory[64] = {};
    const uint16_t error = DosGetCurrentDirectory(static_cast<uint8_t>(drive), directory);
    if (error != kDosOk) {
        if (error == kDosInvalidDrive) {
            utility_error = dos_util_invalid_path;
        }
        return false;
    }
    // DOS returns the directory without drive letter or leading backslash, so both are added here:
    // drive 20 with "SAVE" gives "T:\SAVE", and a root gives "T:\".
    const int letter = drive == 0 ? GetCurrentDrive() : drive;
    *out = std::string(1, static_cast<char>('A' + letter - 1)) + ":\\" + directory;
    utility_error = dos_util_ok;
    return true;
}

bool DirExists(const char* path)
{
    int drive = 0;
    if (std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        drive = std::toupper(static_cast<unsigned char>(path[0])) - 'A' + 1;
    }
    std::string previous;
    // This must come before ChangeDir, which overwrites the drive's current directory.
    if (!GetCurrentDir(drive, &previous)) {
        return false;
    }
    if (!ChangeDir(path)) {
        return false;
    }
    // Calling DOS directly keeps the error code that ChangeDir has just set.
    DosChangeDirectory(previous.c_str());
    return true;
}

int GetDosError()
{
    return utility_error;
}

const char* GetDosErrorText()
{
    return DosUtilErrorText(utility_error);
}

bool FindFirst(FIND_RECORD* record, const char* pattern, uint8_t attributes)
{
    return DosFindFirst(pattern, attributes, record) == kDosOk;
}

bool FindNext(FIND_RECORD* record)
{
    return DosFindNext(record) == kDosOk;
}

bool FindFirstDir(FIND_RECORD* record, const char* pattern)
{
    if (!FindFirst(record, pattern, kDosAttrDirectory)) {
        return false;
    }
    // The first match of a subdirectory is its own "." entry.
    if (std::string(record->name) != "." && (record->attribute & kDosAttrDirectory) != 0) {
        return true;
    }
    // A DOS search with the directory attribute also returns ordinary files, so a first match that
    // is a file leads on to the filtering loop.
    return FindNextDir(record);
}

bool FindNextDir(FIND_RECORD* record)
{
    while (FindNext(record)) {
        if ((record->attribute & kDosAttrDirectory) != 0) {
            return true;
        }
    }
    return false;
}

std::string FormatDirEntry(const FIND_RECORD& record)
{
    char line[40];
    if ((record.attribute & kDosAttrDirectory) != 0) {
        std::snprintf(line, sizeof line, "%-13.13s<DIR>", record.name);
    } else {
        // A line takes 13 + 1 + 10 = 24 characters for sizes of up to ten digits, which fits the
        // buffer.
        std::snprintf(line, sizeof line, "%-13.13s %10ld", record.name, static_cast<long>(record.size));
    }
    std::string text = line;
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

bool FileExists(const char* path)
{
    uint16_t handle = 0;
    if (DosOpenFile(path, kDosOpenRead | kDosOpenNoInherit, &handle) != kDosOk) {
        return false;
    }
    DosCloseFile(handle);
    return true;
}
