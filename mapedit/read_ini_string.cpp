#include "mapedit/read_ini_string.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "platform/settings_file_lines.h"

namespace {

constexpr const char* kSettingsFile = "SETUP.INI";
/// A line is read in pieces of at most this many characters.
constexpr size_t kLinePiece = settings_file::kLineBytes - 1;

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

}  // namespace

int ReadIniString(const char* section, const char* key, char* value, size_t length)
{
    std::memset(value, 0, length);
    if (!FileExists(kSettingsFile)) return 0;
    const std::vector<std::string> pieces = ReadPieces();
    size_t next = 0;
    const auto next_piece = [&](char* line, size_t size) {
        if (next == pieces.size()) return false;
        const std::string& piece = pieces[next++];
        const size_t kept = std::min(piece.size(), size - 1);
        std::memcpy(line, piece.data(), kept);
        line[kept] = '\0';
        return true;
    };
    return settings_file::FindValue(next_piece, settings_file::kEditorLines, section, key, value, length) ? 1 : 0;
}
