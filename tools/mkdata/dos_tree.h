// Whole folder trees on the DOS drives: listing them in a fixed order,
// clearing them and copying them byte for byte. The data tool mirrors the
// game tree into the CD tree and lists both for its manifests with these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DOS_TREE_ENTRY {
    std::string path;   ///< below the tree's root, "DATA\RESOURCE.IDX"
    bool is_directory;
    uint32_t size_bytes;  ///< 0 for a folder
};

/// Every folder and file below `root` (a path ending in "\", such as
/// "C:\"): a folder comes before its contents, and the entries of one folder
/// in name order, so that every run lists a tree the same way.
std::vector<DOS_TREE_ENTRY> ListDosTree(const std::string& root);

/// Deletes everything below `root`, which itself stays. Throws MKDATA_ERROR
/// for an entry that cannot be removed.
void ClearDosTree(const std::string& root);

/// Makes the folder unless it exists; throws MKDATA_ERROR when it cannot.
void MakeDosFolder(const std::string& path);

/// Copies one file's bytes to `to` (created or truncated).
void CopyDosFile(const std::string& from, const std::string& to);

/// Copies every folder and file below `from_root` to the same places below
/// `to_root`.
void CopyDosTree(const std::string& from_root, const std::string& to_root);
