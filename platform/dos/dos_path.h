// DOS paths resolved to host paths: drive letter, '\' or '/' separators,
// components matched without regard to case, never above a drive's root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class DriveMap;

struct DosResolvedPath {
  int drive = 0;                            // 0 = A:
  std::vector<std::string> components;      // host names below the root; a missing
                                            // last component stays as given
  std::filesystem::path host_path;          // the drive's root joined with the components
  bool exists = false;
  bool is_directory = false;
};

/// Resolves a DOS path. Every component but the last must name an existing
/// directory; the last one may be missing. Gives kDosPathNotFound for a path
/// that climbs above the root, starts like a host absolute path ('/'),
/// names an unmapped drive, holds a character DOS forbids, or runs through
/// something that is not a directory.
uint16_t ResolveDosPath(const DriveMap& drives, std::string_view dos_path, DosResolvedPath* out);

/// The host name in a directory that equals name without regard to case
/// (an exact match wins); empty when there is none.
std::string MatchHostName(const std::filesystem::path& directory, std::string_view name);

/// True when the name is one component DOS accepts (no separators,
/// wildcards, colons or control characters; not made of dots only).
bool IsValidDosComponent(std::string_view name);
