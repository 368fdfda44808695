// The data set's text tables: rows of the id header (per index the English
// and German text, how and in what width the text is shown, the printf
// conversions it must hold) written as one language's STRINGTABLE, and the
// rules every text keeps before it is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/gfx/font.h"

/// How a control shows a text, which decides what the text may hold.
enum class TEXT_SHOWN : uint8_t {
    label,          ///< one line
    centred_label,  ///< one line, or lines broken at '@'
    title,          ///< a window title: one line of at most 39 characters
    text_view,      ///< a text view, which wraps the text and breaks paragraphs at "@@"
};

/// The system font a control draws its text in.
enum class TEXT_FONT : uint8_t {
    font11 = 0,  ///< system font 0: labels, buttons, titles, tooltips, text views
    font14 = 1,  ///< system font 1: page headings
    font09 = 2,  ///< system font 2: small labels and map labels
};

struct TEXT_ROW {
    uint16_t index;
    const char* english;
    const char* german;
    TEXT_SHOWN shown;
    TEXT_FONT font;
    uint16_t width;           ///< pixels of the control; 0 for a text view, which wraps
    const char* conversions;  ///< the printf conversions in order, blank between ("" for none)
};

/// The first rule that `text` breaks as the text of `row` drawn in `font`,
/// or "" when it keeps them all: exactly the row's conversions and no other
/// '%'; '@' only in centred labels and text views, "@@" only in text views;
/// titles at most 39 characters; a glyph for every byte; every line within
/// the row's width (measured as stored, conversions included).
std::string TextRuleBroken(const TEXT_ROW& row, const char* text, FONT& font);

/// Writes the stored STRINGTABLE of `count` indexes holding each row's text
/// in one language. A row at an index past the count, or an index given
/// twice, stops the tool with `name` and the index in the error.
void WriteTextTable(engine::FILE& stream, const std::string& name, uint16_t count, const std::vector<TEXT_ROW>& rows,
                    bool german);
