// Reader of the line-oriented text files of the game (the settings file and
// the mission scripts). A file is divided into groups that start with a
// header in square brackets; each line is classified by its first character
// and the caller takes words, numbers and quoted strings from it.
//
// Lines are numbered from 1 after a rewind, so the file's first line is line
// 2 in messages. Every line must end with LF (a CR in front of it is
// dropped); text after the last LF is never read. Any syntax error ends the
// program with "SCRIPT ERROR: <message> in line <n>!" unless the script was
// told to throw SCRIPT_ERROR instead.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/object.h"

class MEMORY;

/// Kinds of lines, by their first character that is not a separator.
enum SCRIPT_LINE_KIND : uint8_t {
    line_empty = 1,    // nothing but separators
    line_comment = 2,  // "#"
    line_group = 3,    // "["
    line_string = 4,   // a double quote
    line_number = 5,   // a digit
    line_word = 6,     // a letter or "_": a set name, a key or a command
    line_marked = 7,   // "!" (mission script commands)
};

/// What NextItemKind found.
enum SCRIPT_ITEM_KIND : uint8_t { item_end = 0, item_comma = 1, item_string = 2, item_number = 3 };

class SCRIPT : public OBJECT {
public:
    /// A line holds at most 255 characters, a word at most 63; longer ones
    /// are errors ("Line too long", "Word too long").
    static constexpr size_t line_capacity = 256;
    static constexpr size_t name_capacity = 64;

    SCRIPT() { Init(); }
    ~SCRIPT() override { Done(); }
    SCRIPT(const SCRIPT&) = delete;
    SCRIPT& operator=(const SCRIPT&) = delete;

    /// Deletes the text.
    void Done() override;
    /// Empty state without a text; keeps the error mode.
    void Init() override;

    /// Reads the whole file (read-only, through the search directories) and
    /// rewinds; a missing file throws FILE_ERROR.
    void Open(const char* file_name);
    /// Takes the text from memory instead of a file, and rewinds.
    void OpenText(const void* bytes, size_t size_bytes);
    /// Releases the text.
    void Close() { Done(); }

    /// With true, errors throw SCRIPT_ERROR instead of ending the program.
    void ThrowErrors(bool throw_errors) { throw_errors_ = throw_errors; }

    /// Empty line, reading and group start at the text's start, line number 1.
    void Rewind();
    /// The next line (zero-terminated, without CR LF), or null at the end.
    const char* ReadLine();
    /// The kind of the current line; an unknown first character is an error
    /// ("Undefined Symbol").
    SCRIPT_LINE_KIND LineKind();
    /// Rewinds and reads up to the header whose first word is `name` (case
    /// matters) and makes it the current group; "Group not found" when there
    /// is none. Returns true.
    bool FindGroup(const char* name);
    /// From the current group's header on, reads up to the word line whose
    /// first word is `name`; false at the next header or the end.
    bool FindSet(const char* name);
    /// Reads up to a line of the kind; false at the next header or the end.
    bool NextLineOfKind(SCRIPT_LINE_KIND kind);
    /// Reads up to the next group header; false at the end.
    bool NextGroup();
    /// Rewind, then NextGroup.
    void RewindToFirstGroup();

    /// The first word of the line (empty when it has none); the column moves
    /// behind it.
    const char* GetCommand();
    /// The first word at or after the column; the column does not move.
    const char* GetSet();
    const char* GetLabel() { return GetSet(); }
    /// The next decimal number at or after the column, negative when a "-"
    /// stands right before its first digit; the column moves behind it.
    /// "Parameter expected" when no digit follows.
    int32_t GetParameter();
    /// The text between the next two double quotes; the closing quote is cut
    /// off (and put back by the next GetString, GetParameter or
    /// NextItemKind) and the column moves behind it.
    const char* GetString();
    /// Steps over one character, then skips to the end of the line, a comma,
    /// a double quote or a number ("-" or a digit) and says which it is; the
    /// column stays on it.
    SCRIPT_ITEM_KIND NextItemKind();

    /// Ends the program (or throws) with the message and the line number.
    [[noreturn]] void Error(const char* message) const;

    int32_t LineNumber() const { return line_number_; }
    const char* Line() const { return line_; }
    size_t Column() const { return column_; }

private:
    void RestorePatchedQuote();
    /// The first word at or after `from` copied into the name buffer.
    const char* TakeWord(size_t from, size_t* end);
    /// A new text block framed for `size_bytes` of file; returns where the
    /// file's bytes go.
    uint8_t* NewText(size_t size_bytes);

    MEMORY* text_ = nullptr;  // CR LF, the file, two zero bytes
    size_t text_end_ = 0;     // end of the file's bytes within the text
    size_t next_ = 0;         // the LF in front of the next line
    char line_[line_capacity] = {};
    char name_[name_capacity] = {};
    uint8_t column_ = 0;
    uint8_t patched_at_ = 0;  // position of the cut-off closing quote, 0 = none
    char patched_char_ = 0;
    int32_t line_number_ = 0;
    size_t group_next_ = 0;
    int32_t group_line_ = 0;
    bool throw_errors_ = false;
};
