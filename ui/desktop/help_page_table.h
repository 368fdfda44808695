// The on-line help pages that have a size of their own.
#pragma once

#include <cstdint>

struct HELP_PAGE_ROW {
    int16_t page;
    int16_t width;
    int16_t height;
    int32_t title;
    int16_t style;
};

inline constexpr int HELP_PAGE_ROWS = 11;
extern const HELP_PAGE_ROW HELP_PAGES[HELP_PAGE_ROWS];
