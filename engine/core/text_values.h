// Values put into a text of the data set. Those texts come from files, so
// they are never handed to printf as a format: a changed byte in a text file
// must not read a value of the wrong type or size, nor write anywhere.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

/// One value for a text: a signed number or a text.
class TEXT_VALUE {
public:
    // Not explicit: a call lists its values as they are, {count, name}.
    template <std::integral T>
    TEXT_VALUE(T number) : number_(static_cast<int64_t>(number))
    {
    }
    TEXT_VALUE(const char* text) : text_(text != nullptr ? text : ""), is_text_(true) {}

    bool IsText() const { return is_text_; }
    int64_t Number() const { return number_; }
    const char* Text() const { return text_; }

private:
    int64_t number_ = 0;
    const char* text_ = "";
    bool is_text_ = false;
};

/// The text with its conversions filled in order: each conversion ('%',
/// flags, width, precision, length letters, a conversion letter, as in
/// "%d", "%ld", "%02d" or "%s") takes the next value and shows it as what
/// it is, a number in decimal or a text, whatever the letter says; its
/// '-' and '0' flags, width and precision are kept (widths above 255 count
/// as 255). "%%" is one '%'. A conversion with no value left, and a '%' that
/// starts no conversion, stand as they are.
std::string FillText(const char* text, std::initializer_list<TEXT_VALUE> values);

/// FillText into a buffer of `size_bytes`, cut to fit and always terminated.
void FillText(char* out, size_t size_bytes, const char* text, std::initializer_list<TEXT_VALUE> values);
