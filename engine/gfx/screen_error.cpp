// A screen error names its code's text.
#include "engine/gfx/screen_error.h"

#include "engine/gfx/screen_error_table.h"

const char* SCREEN_ERROR::what() const
{
    if (code_ < 0 || code_ >= screen_error_text_count) {
        return "";
    }
    return SCREEN_ERROR_TEXTS[code_];
}
