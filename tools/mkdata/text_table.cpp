// Conversions are read as printf reads them: '%', flags, width, an 'l',
// the conversion letter.
#include "tools/mkdata/text_table.h"

#include <cctype>
#include <cstring>

#include "engine/core/storable.h"
#include "engine/core/string_table.h"
#include "engine/gfx/text_writer.h"
#include "tools/mkdata/mkdata_error.h"

namespace {

constexpr size_t kMaxTitleCharacters = 39;

/// The conversions of `text` in order, a blank between them.
std::string ConversionsOf(const char* text)
{
    std::string found;
    // After each conversion `p` stands just past its letter, so "%%" is collected whole and its
    // second '%' does not start another conversion.
    for (const char* p = std::strchr(text, '%'); p != nullptr; p = std::strchr(p, '%')) {
        // A blank counts as a flag: "100% sure" yields the conversion "% s", which a row without
        // conversions rejects.
        const char* start = p++;
        while (*p != '\0' && std::strchr("-+ 0#", *p) != nullptr) ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        if (*p == 'l') ++p;
        // A text that ends inside a conversion keeps `p` on the terminator, so the next search
        // stays within the string.
        if (*p != '\0') ++p;
        if (!found.empty()) found += ' ';
        found.append(start, p);
    }
    return found;
}

}  // namespace

std::string TextRuleBroken(const TEXT_ROW& row, const char* text, FONT& font)
{
    // The comparison is by spelling, so "%2d" does not satisfy a row that asks for "%02d".
    if (ConversionsOf(text) != row.conversions) return "conversions are not \"" + std::string(row.conversions) + "\"";
    if (std::strstr(text, "@@") != nullptr && row.shown != TEXT_SHOWN::text_view) return "\"@@\" outside a text view";
    if (std::strchr(text, '@') != nullptr && row.shown != TEXT_SHOWN::text_view &&
        row.shown != TEXT_SHOWN::centred_label)
        return "'@' outside a centred label";
    if (row.shown == TEXT_SHOWN::title && std::strlen(text) > kMaxTitleCharacters) return "title over 39 characters";
    for (const char* p = text; *p != '\0'; ++p) {
        // Code page bytes above 127 may be negative as plain char; the cast makes them the codes
        // the font is asked for.
        const uint8_t code = static_cast<uint8_t>(*p);
        if (code != '@' && (code < FONT::first_char || font.CharWidth(code) == 0))
            return "no glyph for byte " + std::to_string(code);
    }
    // Width 0 skips just the measuring; the rules above have already been applied.
    if (row.width == 0) return "";
    TEXT_WRITER writer(nullptr, &font);
    std::string line;
    // The terminator closes a line just as '@' does, so a text without '@' is measured once and
    // "Stock@Stocks" as two separate lines.
    for (const char* p = text;; ++p) {
        if (*p == '@' || *p == '\0') {
            if (writer.TextWidth(line.c_str()) > row.width) return "wider than " + std::to_string(row.width) + " px";
            if (*p == '\0') return "";
            line.clear();
        } else {
            line += *p;
        }
    }
}

void WriteTextTable(engine::FILE& stream, const std::string& name, uint16_t count, const std::vector<TEXT_ROW>& rows,
                    bool german)
{
    STRINGTABLE table(count);
    for (const TEXT_ROW& row : rows) {
        // Any result but 1 means the table refused the row; the throw comes before anything is
        // saved to the stream.
        if (table.SetString(row.index, german ? row.german : row.english) != 1)
            throw MKDATA_ERROR("text index past the table or given twice", name + ", " + std::to_string(row.index));
    }
    SAVEOBJECT(&table, stream);
}
