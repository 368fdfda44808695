// The error of the script reader when it reports instead of ending the
// program: the full "SCRIPT ERROR: ... in line ...!" text and its parts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/base_error.h"

class SCRIPT_ERROR : public BASE_ERROR {
public:
    SCRIPT_ERROR(std::string message, int32_t line_number);

    /// "SCRIPT ERROR: <message> in line <n>!\n".
    const char* what() const override { return text_.c_str(); }
    const std::string& Message() const { return message_; }
    int32_t LineNumber() const { return line_number_; }

private:
    std::string message_;
    int32_t line_number_;
    std::string text_;
};
