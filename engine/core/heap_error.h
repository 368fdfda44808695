// The error object that the heap throws: one code byte naming the failure.
#pragma once

#include <cstdint>

#include "engine/core/base_error.h"

enum class HEAP_ERROR_CODE : uint8_t {
    ok = 0,
    out_of_memory = 1,
    out_of_range = 2,
    invalid_block = 3,
    freed_twice = 4,
    could_not_free = 5,
};

class HEAP_ERROR : public BASE_ERROR {
public:
    explicit HEAP_ERROR(uint8_t code) : code_(code) {}

    /// The text of the code ("HEAP: Out of memory!" and so on).
    const char* what() const override;
    uint8_t Code() const { return code_; }

    /// The text of any code; codes above 5 give the text of code 0.
    static const char* Text(uint8_t code);

private:
    uint8_t code_;
};
