// The texts of the screen errors by code.
#pragma once

inline constexpr int screen_error_text_count = 4;

extern const char SCREEN_ERROR_TEXTS[screen_error_text_count][60];
