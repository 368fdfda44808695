// The small character-class scanner of the script reader: word characters
// (A-Z, a-z, "_"), digits and separators (codes 1 to 31, blank and "("),
// looked up by the low 7 bits of a character, over a zero-terminated text.
#pragma once

#include <cstddef>
#include <cstdint>

class TEXTSCANNER {
public:
    /// Start and cursor at the zero-terminated text.
    void Init(const char* text);

    static bool IsWordStart(char c);
    static bool IsDigit(char c);
    static bool IsSeparator(char c);
    /// True for word characters and digits.
    static bool IsWordChar(char c);

    /// The first character at or after the cursor of the class, with the
    /// cursor moved onto it; null (cursor unchanged) when the text ends first.
    const char* SkipToWordStart();
    const char* SkipToDigit();
    /// A word character or a digit.
    const char* SkipToWordChar();
    const char* SkipToSeparator();
    const char* FindChar(char c);

    /// Reads the next run of digits as an unsigned decimal number (modulo
    /// 2^32) and leaves the cursor behind it; false (cursor unchanged) when no
    /// digit follows.
    bool ReadNumber(uint32_t& number);
    /// Copies the next word (from a word start on, word characters and
    /// digits) into the buffer, at most capacity - 1 characters and
    /// zero-terminated, and leaves the cursor behind the whole word. `length`
    /// receives the word's full length, so a caller sees when it did not fit.
    /// False (cursor unchanged) when no word follows.
    bool ReadWord(char* buffer, size_t capacity, size_t* length = nullptr);

    const char* Start() const { return start_; }
    const char* Cursor() const { return cursor_; }
    void SetCursor(const char* cursor) { cursor_ = cursor; }

private:
    template <class TEST>
    const char* SkipTo(TEST test);

    const char* start_ = nullptr;
    const char* cursor_ = nullptr;
};
