// Character classes and the scanning steps of the script reader.
#include "engine/core/text_scanner.h"

namespace {

// Each class has its own bit, so IsWordChar can ask for letters and digits with one mask.
enum CHAR_CLASS : uint8_t { class_none = 0, class_word = 1, class_digit = 2, class_separator = 4 };

uint8_t ClassOf(char c)
{
    const unsigned code = static_cast<unsigned char>(c) & 0x7F;
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == '_')
        return class_word;
    if (code >= '0' && code <= '9')
        return class_digit;
    // Code 0 is left out, so neither the terminator nor 0x80, which masks to 0, counts as a
    // separator.
    if ((code >= 1 && code <= 31) || code == ' ' || code == '(')
        return class_separator;
    return class_none;
}

}  // namespace

void TEXTSCANNER::Init(const char* text)
{
    start_ = text;
    cursor_ = text;
}

bool TEXTSCANNER::IsWordStart(char c) { return ClassOf(c) == class_word; }
bool TEXTSCANNER::IsDigit(char c) { return ClassOf(c) == class_digit; }
bool TEXTSCANNER::IsSeparator(char c) { return ClassOf(c) == class_separator; }
bool TEXTSCANNER::IsWordChar(char c) { return (ClassOf(c) & (class_word | class_digit)) != 0; }

// The search begins on the cursor's own character, so repeating a successful call returns the same
// place. Init or SetCursor must have supplied a text first, because the cursor starts as null.
template <class TEST>
const char* TEXTSCANNER::SkipTo(TEST test)
{
    for (const char* p = cursor_; *p != '\0'; ++p) {
        if (test(*p)) {
            cursor_ = p;
            return p;
        }
    }
    return nullptr;
}

const char* TEXTSCANNER::SkipToWordStart() { return SkipTo(IsWordStart); }
const char* TEXTSCANNER::SkipToDigit() { return SkipTo(IsDigit); }
const char* TEXTSCANNER::SkipToWordChar() { return SkipTo(IsWordChar); }
const char* TEXTSCANNER::SkipToSeparator() { return SkipTo(IsSeparator); }

const char* TEXTSCANNER::FindChar(char c)
{
    return SkipTo([c](char x) { return x == c; });
}

bool TEXTSCANNER::ReadNumber(uint32_t& number)
{
    const char* p = SkipToDigit();
    if (p == nullptr)
        return false;
    uint32_t value = 0;
    // The mask is needed again here because IsDigit also accepts digits with the top bit set: 0xB5
    // counts as 5.
    for (; IsDigit(*p); ++p)
        value = value * 10 + ((static_cast<unsigned char>(*p) & 0x7F) - '0');
    cursor_ = p;
    number = value;
    return true;
}

bool TEXTSCANNER::ReadWord(char* buffer, size_t capacity, size_t* length)
{
    const char* p = SkipToWordStart();
    if (p == nullptr)
        return false;
    size_t n = 0;
    // Counting goes on after the buffer is full. With a capacity of 4, "x1y2z3" stores "x1y", puts
    // the terminator at index 3 and ends with n at 6.
    for (; IsWordChar(*p); ++p, ++n) {
        if (n + 1 < capacity)
            buffer[n] = *p;
    }
    // A capacity of 0 writes nothing at all, not even the terminator, but the word is still read
    // and measured.
    if (capacity > 0)
        buffer[n < capacity ? n : capacity - 1] = '\0';
    cursor_ = p;
    if (length != nullptr)
        *length = n;
    return true;
}
