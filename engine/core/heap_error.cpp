// Texts of the heap's error codes.
#include "engine/core/heap_error.h"

#include <array>

namespace {

// The index is the HEAP_ERROR_CODE value, so both must keep the same order.
constexpr std::array<const char*, 6> heap_error_texts = {
    "HEAP: Ok!",
    "HEAP: Out of memory!",
    "HEAP: Out of Range!",
    "HEAP: Invalid Block!",
    "HEAP: Block freed twice!",
    "HEAP: Could not free block!",
};

}  // namespace

const char* HEAP_ERROR::Text(uint8_t code)
{
    // A code of 6 or more falls back to entry 0 instead of reading past the array.
    return code < heap_error_texts.size() ? heap_error_texts[code] : heap_error_texts[0];
}

const char* HEAP_ERROR::what() const
{
    return Text(code_);
}
