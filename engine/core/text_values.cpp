// Conversions are read as printf reads them, but their values are written
// here, by their own type.
#include "engine/core/text_values.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int kLargestWidth = 255;

// The cast matters because isdigit is undefined for negative values, which a plain char above 0x7F
// may have.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

/// Reads the digits at `p` as a number of at most kLargestWidth.
int ReadWidth(const char*& p)
{
    int width = 0;
    for (; IsDigit(*p); ++p) {
        width = width * 10 + (*p - '0');
        // Capping inside the loop, not after it, keeps the number from overflowing: it never
        // exceeds 255 * 10 + 9 before the cut. The remaining digits are still consumed.
        if (width > kLargestWidth) width = kLargestWidth;
    }
    return width;
}

/// One conversion as it stands in the text.
struct CONVERSION {
    bool left = false;  ///< '-': padded on the right
    bool zeros = false;  ///< '0': numbers padded with zeros
    int width = 0;
    int precision = -1;  ///< -1 none
    const char* end = nullptr;  ///< just after the conversion letter
};

/// The conversion starting at the '%' at `p`; false when none starts there.
bool ReadConversion(const char* p, CONVERSION& conversion)
{
    ++p;
    // The test for the terminator must come first, because strchr also finds the terminating zero
    // of its own list.
    for (; *p != '\0' && std::strchr("-+ 0#", *p) != nullptr; ++p) {
        if (*p == '-') conversion.left = true;
        if (*p == '0') conversion.zeros = true;
    }
    conversion.width = ReadWidth(p);
    // A point without digits means precision 0, which differs from -1: "%.s" shows no characters
    // of a text.
    if (*p == '.') {
        ++p;
        conversion.precision = ReadWidth(p);
    }
    while (*p == 'l' || *p == 'h') ++p;
    if (!IsLetter(*p)) return false;
    conversion.end = p + 1;
    return true;
}

std::string NumberText(int64_t number, const CONVERSION& conversion)
{
    const bool negative = number < 0;
    // Negating as unsigned also works for the most negative number, whose magnitude does not fit
    // into int64_t.
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(number) : uint64_t(number);
    std::string digits = std::to_string(magnitude);
    if (conversion.precision >= 0 && int(digits.size()) < conversion.precision)
        digits.insert(0, size_t(conversion.precision) - digits.size(), '0');
    const size_t length = digits.size() + (negative ? 1 : 0);
    // The lengths are compared before subtracting, since a size_t difference below zero would
    // become huge.
    const size_t pad = size_t(conversion.width) > length ? size_t(conversion.width) - length : 0;
    const std::string sign = negative ? "-" : "";
    if (conversion.left) return sign + digits + std::string(pad, ' ');
    // Zeros go between sign and digits: -42 with "%06d" has length 3 and pad 3, giving "-00042". A
    // given precision switches them off, as in printf.
    if (conversion.zeros && conversion.precision < 0) return sign + std::string(pad, '0') + digits;
    return std::string(pad, ' ') + sign + digits;
}

std::string TextText(const char* text, const CONVERSION& conversion)
{
    std::string shown = text;
    if (conversion.precision >= 0 && shown.size() > size_t(conversion.precision))
        shown.resize(size_t(conversion.precision));
    const size_t pad = size_t(conversion.width) > shown.size() ? size_t(conversion.width) - shown.size() : 0;
    return conversion.left ? shown + std::string(pad, ' ') : std::string(pad, ' ') + shown;
}

}  // namespace

std::string FillText(const char* text, std::initializer_list<TEXT_VALUE> values)
{
    std::string out;
    if (text == nullptr) return out;
    const TEXT_VALUE* next = values.begin();
    for (const char* p = text; *p != '\0';) {
        // This has to come before the conversion check, so that "%%d" gives "%d" and takes no
        // value.
        if (p[0] == '%' && p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        CONVERSION conversion;
        // When no conversion can be filled, only the current character is copied. The rest of a
        // rejected conversion then passes through as ordinary text, and no value is used up.
        if (p[0] != '%' || next == values.end() || !ReadConversion(p, conversion)) {
            out += *p++;
            continue;
        }
        out += next->IsText() ? TextText(next->Text(), conversion) : NumberText(next->Number(), conversion);
        ++next;
        p = conversion.end;
    }
    return out;
}

void FillText(char* out, size_t size_bytes, const char* text, std::initializer_list<TEXT_VALUE> values)
{
    // Without this, size_bytes - 1 below would wrap round to the largest size.
    if (size_bytes == 0) return;
    // The whole result is built before the buffer is touched, so `text` or a value may point into
    // `out`.
    const std::string filled = FillText(text, values);
    const size_t length = filled.size() < size_bytes - 1 ? filled.size() : size_bytes - 1;
    std::memcpy(out, filled.data(), length);
    out[length] = '\0';
}
