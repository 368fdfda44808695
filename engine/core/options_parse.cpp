// Option queries on a given command tail: substring search in the upper-cased
// first 198 characters, and the decimal number right behind a match.
#include <cctype>
#include <cstring>
#include <string>

#include "engine/core/options.h"

namespace {

constexpr size_t tail_limit = 198;

std::string UpperTail(std::string_view tail)
{
    std::string upper(tail.substr(0, tail_limit));
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

}  // namespace

bool HasOptionIn(std::string_view tail, const char* text)
{
    return UpperTail(tail).find(text) != std::string::npos;
}

int32_t GetOptionValueIn(std::string_view tail, const char* text)
{
    const std::string upper = UpperTail(tail);
    const size_t at = upper.find(text);
    if (at == std::string::npos) {
        return -1;
    }
    size_t i = at + std::strlen(text);
    while (i < upper.size() && (upper[i] == ' ' || upper[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < upper.size() && (upper[i] == '-' || upper[i] == '+')) {
        negative = upper[i] == '-';
        ++i;
    }
    // Saturate instead of overflowing on an absurdly long number.
    int64_t value = 0;
    for (; i < upper.size() && std::isdigit(static_cast<unsigned char>(upper[i])); ++i) {
        value = value * 10 + (upper[i] - '0');
        if (value > INT32_MAX) {
            value = static_cast<int64_t>(INT32_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT32_MAX) {
        value = INT32_MAX;
    }
    return static_cast<int32_t>(value);
}
