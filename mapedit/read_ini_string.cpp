#include "mapedit/read_ini_string.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"

namespace {

constexpr const char* kSettingsFile = "SETUP.INI";
/// A line is read in pieces of at most this many characters.
constexpr size_t kLinePiece = 198;

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool SameIgnoringCase(const char* a, const char* b, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

/// The file's lines as a line reader with a buffer of 199 bytes sees them:
/// a longer line goes on as the next piece.
std::vector<std::string> ReadPieces()
{
    engine::FILE file(kSettingsFile);
    file.Reset(engine::file_read);
    std::string text(size_t(file.Size()), '\0');
    if (!text.empty()) file.ReadExact(text.data(), text.size());
    file.Close();
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && end - start < kLinePiece && text[end] != '\n') ++end;
        if (end < text.size() && text[end] == '\n' && end - start < kLinePiece) ++end;
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

/// Leading blanks removed, cut at the first blank.
std::string Trimmed(const std::string& piece)
{
    size_t first = 0;
    while (first < piece.size() && IsBlank(piece[first])) ++first;
    size_t last = first;
    while (last < piece.size() && !IsBlank(piece[last])) ++last;
    return piece.substr(first, last - first);
}

}  // namespace

int ReadIniString(const char* section, const char* key, char* value, size_t length)
{
    std::memset(value, 0, length);
    if (!FileExists(kSettingsFile)) return 0;
    const size_t section_length = std::strlen(section);
    const size_t key_length = std::strlen(key);
    bool entered = false;
    for (const std::string& piece : ReadPieces()) {
        const std::string line = Trimmed(piece);
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            if (entered) return 0;
            const size_t inner = line.size() - 2;
            if (inner <= section_length && SameIgnoringCase(line.c_str() + 1, section, inner)) entered = true;
            continue;
        }
        const size_t compared = line.size() < key_length ? line.size() : key_length;
        if (!SameIgnoringCase(line.c_str(), key, compared)) continue;
        const size_t equals = line.find('=');
        if (equals != std::string::npos && length > 0) {
            std::strncpy(value, line.c_str() + equals + 1, length - 1);
            value[length - 1] = '\0';
        }
        return 1;
    }
    return 0;
}
