// Adding and removing search directories and the search filter hook.
#include "engine/core/search_dirs.h"


namespace engine {

namespace {

// Default construction leaves all five entries empty, which marks them as free, and the filter
// null.
SEARCH_DIRS search_dirs;

// Needs a non-null, non-empty directory, because back() on an empty string is undefined; both
// callers test for that first. "D:\DATA" becomes "D:\DATA\", while "D:/" stays as it is.
std::string WithTrailingBackslash(const char* directory)
{
    std::string text = directory;
    if (text.back() != '\\' && text.back() != '/') {
        text += '\\';
    }
    return text;
}

}  // namespace

SEARCH_DIRS& SearchDirs()
{
    return search_dirs;
}

int FILE::AddSearchDir(const char* directory)
{
    if (directory == nullptr || directory[0] == '\0') {
        return -1;
    }
    // The lowest free slot wins, so a removed entry's place is reused first. Duplicates are not
    // looked for: adding a directory twice takes two slots. With all five taken the result is -1.
    for (size_t i = 0; i < search_dirs.entries.size(); ++i) {
        if (search_dirs.entries[i].empty()) {
            search_dirs.entries[i] = WithTrailingBackslash(directory);
            return static_cast<int>(i);
        }
    }
    return -1;
}

int FILE::RemoveSearchDir(const char* directory)
{
    if (directory == nullptr || directory[0] == '\0') {
        return 0;
    }
    // Completed the same way as in AddSearchDir, so "DATA" finds the stored "DATA\". The
    // comparison is exact, so "data\" or "DATA/" does not match it.
    const std::string wanted = WithTrailingBackslash(directory);
    for (std::string& entry : search_dirs.entries) {
        if (entry == wanted) {
            // Clearing in place leaves the other entries at their positions, so the indexes
            // AddSearchDir returned for them still hold.
            entry.clear();
            return 1;
        }
    }
    return 0;
}

void FILE::InstallSearchFilter(SEARCH_FILTER filter)
{
    search_dirs.filter = filter;
}

void FILE::RemoveSearchFilter()
{
    search_dirs.filter = nullptr;
}

}  // namespace engine
