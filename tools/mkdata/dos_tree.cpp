// Folder trees through the DOS services: find first/next for the listing,
// delete and remove-directory for clearing, engine FILEs for the copies.
#include "tools/mkdata/dos_tree.h"

#include <algorithm>

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "platform/dos/dos_services.h"
#include "tools/mkdata/mkdata_error.h"

namespace {

constexpr uint8_t kListedAttributes = kDosAttrDirectory | kDosAttrHidden | kDosAttrSystem;
constexpr size_t kCopyChunkBytes = 64 * 1024;

bool IsDotEntry(const char* name) { return name[0] == '.'; }

/// The entries of one folder (no "." and ".."), sorted by name here as
/// well, so that the order never hangs on how the host lists a folder.
std::vector<DOS_TREE_ENTRY> ListFolder(const std::string& folder)
{
    std::vector<DOS_TREE_ENTRY> entries;
    FIND_RECORD record{};
    const std::string pattern = folder + "*.*";
    for (bool found = FindFirst(&record, pattern.c_str(), kListedAttributes); found; found = FindNext(&record)) {
        if (IsDotEntry(record.name))
            continue;
        const bool is_directory = (record.attribute & kDosAttrDirectory) != 0;
        entries.push_back({record.name, is_directory, is_directory ? 0u : record.size});
    }
    std::sort(entries.begin(), entries.end(),
              [](const DOS_TREE_ENTRY& a, const DOS_TREE_ENTRY& b) { return a.path < b.path; });
    return entries;
}

void ListInto(const std::string& root, const std::string& below, std::vector<DOS_TREE_ENTRY>& out)
{
    for (DOS_TREE_ENTRY& entry : ListFolder(root + below)) {
        entry.path = below + entry.path;
        const bool recurse = entry.is_directory;
        const std::string folder = entry.path + "\\";
        out.push_back(std::move(entry));
        if (recurse)
            ListInto(root, folder, out);
    }
}

}  // namespace

std::vector<DOS_TREE_ENTRY> ListDosTree(const std::string& root)
{
    std::vector<DOS_TREE_ENTRY> entries;
    ListInto(root, "", entries);
    return entries;
}

void ClearDosTree(const std::string& root)
{
    const std::vector<DOS_TREE_ENTRY> entries = ListDosTree(root);
    // Backwards, so that a folder's contents go before the folder.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::string path = root + entry->path;
        const uint16_t error = entry->is_directory ? DosRemoveDirectory(path.c_str()) : DosDeleteFile(path.c_str());
        if (error != kDosOk)
            throw MKDATA_ERROR("cannot remove", path);
    }
}

void MakeDosFolder(const std::string& path)
{
    if (DosMakeDirectory(path.c_str()) == kDosOk)
        return;
    // Making a folder that exists fails too; that one is fine.
    FIND_RECORD record{};
    if (!FindFirst(&record, path.c_str(), kDosAttrDirectory) || (record.attribute & kDosAttrDirectory) == 0)
        throw MKDATA_ERROR("cannot make the folder", path);
}

void CopyDosFile(const std::string& from, const std::string& to)
{
    engine::FILE source(from.c_str());
    source.Reset(engine::file_read);
    engine::FILE target(to.c_str());
    target.Rewrite();
    std::vector<uint8_t> chunk(kCopyChunkBytes);
    for (;;) {
        const size_t count = source.Read(chunk.data(), chunk.size());
        if (count == 0)
            break;
        target.Write(chunk.data(), count);
    }
    target.Close();
    source.Close();
}

void CopyDosTree(const std::string& from_root, const std::string& to_root)
{
    for (const DOS_TREE_ENTRY& entry : ListDosTree(from_root)) {
        if (entry.is_directory)
            MakeDosFolder(to_root + entry.path);
        else
            CopyDosFile(from_root + entry.path, to_root + entry.path);
    }
}
