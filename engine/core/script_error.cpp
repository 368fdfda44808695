// The script reader's error text.
#include "engine/core/script_error.h"

#include <utility>

SCRIPT_ERROR::SCRIPT_ERROR(std::string message, int32_t line_number)
    : message_(std::move(message)), line_number_(line_number)
{
    // The text is built from message_ because the parameter has already been moved from.
    text_ = "SCRIPT ERROR: " + message_ + " in line " + std::to_string(line_number_) + "!\n";
}
