// The file work of an installation over the run-time library's DOS calls:
// tests, directory changes, copies (single, wildcard, recursive), directory
// paths, deletions. Every failure that matters ends the run with its message.
#pragma once

#include <string>
#include <vector>

#include "setup/qxlib/qxrtl.h"

bool FILE_Exists(const char* path);
bool FILE_CanOpen(const char* path);
bool FILE_IsDirectory(const char* path);
/// Opens for writing, creating a missing file and keeping an existing one (1018).
void FILE_CreateEmpty(const char* path);
/// Changes drive and directory (1013, 1014).
void FILE_ChangeDir(const char* path);
/// Copies one file (1015, 1016, 1031); a copy onto itself does nothing, and a
/// failed copy leaves no partial file.
void FILE_Copy(const char* source, const char* dest);
/// Copies every file matching the pattern into dest's directory, and with
/// recursive the subdirectories too (1015 for a missing plain name, 1031).
void FILE_CopyWild(const char* pattern, const char* dest, bool recursive);
/// FILE_CopyWild from the source root to the target path.
void FILE_InstallPath(const char* source, const char* dest, bool recursive);
/// Creates every missing directory of a path, or none of them (1025).
void FILE_MakePath(const char* path);
/// Deletes a file, the files a pattern matches, or a whole directory tree.
void FILE_Delete(const char* path);
/// Words 1 to count - 1 joined by blanks, run by the command interpreter in
/// the current folder; its result is not looked at.
void FILE_RunCommand(int count, const char* const* words);
bool FILE_IsDriveNumber(int drive);
/// The drives C to Z with more free space than the kilobytes (equal is not
/// enough), as letters; the target drive chooser offers them.
std::vector<char> SETUP_DrivesWithRoom(int32_t kilobytes);
/// The drives D to Z that answer the free-space call; the CD-ROM drive
/// chooser offers them.
std::vector<char> SETUP_AnsweringDrives();
int FILE_DriveCount();
/// The target drive chooser over the drives with room; none (after the
/// error box that names the space) or "Cancel": false.
bool SETUP_SelectTargetDrive(int32_t kilobytes);
/// The CD-ROM drive chooser over the answering drives (1032 for none); a
/// chosen drive goes into the target's settings file at once.
bool SETUP_SelectCdRomDrive();

/// The absolute DOS path ("C:\DIR\FILE", upper case) a path names from the
/// current drive and directories; "." and ".." are resolved within the drive.
std::string FILE_FullPath(const char* path);

/// first + "\" + second, without doubling a backslash first ends in.
std::string FILE_JoinPath(const std::string& first, const std::string& second);

/// Every entry a pattern lists (hidden and system files and folders too),
/// taken whole before the caller changes anything. A critical error while
/// listing (an unreadable disc) ends the run (1031).
std::vector<RtlFind> FILE_List(const std::string& pattern);
/// Neither a folder nor a volume label.
bool FILE_IsPlainFile(const RtlFind& entry);
/// A folder other than "." and "..".
bool FILE_IsSubdirectory(const RtlFind& entry);
