// The long-name directory listing: host names as they are, of any length,
// for programs that show the user the names the user gave.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/dos/dos_path.h"
#include "platform/dos/dos_services.h"
#include "platform/service_call.h"

namespace {

// Lists the non-directory entries of one DOS directory under their full host names.
// DosListLongNames resolves the directory through the drive map, filters each entry with
// LongNameMatches and returns the names sorted. The pattern runs over the whole name, so "*.*"
// needs a real dot here, unlike in a DOS find.
bool SameLetter(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool LongNameMatches(std::string_view pattern, std::string_view name)
{
    size_t p = 0;
    size_t n = 0;
    size_t star = std::string_view::npos;
    size_t star_name = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || SameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_name = n;
        } else if (star != std::string_view::npos) {
            // After a mismatch the last star takes one more character and matching resumes behind
            // it. With "*.txt" and "a.b.txt" the first dot fails at 'b', and the star grows until
            // it covers "a.b".
            p = star + 1;
            n = ++star_name;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

uint16_t DosListLongNames(const char* directory, const char* pattern, std::vector<std::string>* names)
{
    PC& pc = EnterService();
    names->clear();
    DosResolvedPath resolved;
    if (uint16_t error = ResolveDosPath(pc.drives(), directory, &resolved)) return error;
    if (!resolved.exists || !resolved.is_directory) return kDosPathNotFound;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(resolved.host_path, error)) {
        struct stat info {};
        // lstat does not follow links, so a link to a folder stays in the list while a real folder
        // is skipped.
        if (lstat(item.path().c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        std::string name = item.path().filename().string();
        if (LongNameMatches(pattern, name)) names->push_back(std::move(name));
    }
    // Directory iteration has no fixed order; sorting by bytes makes the result repeatable.
    std::sort(names->begin(), names->end());
    return kDosOk;
}
