#include "ui/landscape/ship_name.h"

#include <cstdio>

#include "engine/gui/gui_texts.h"

namespace {
/// Numbers past the names count on from 2, the first name's second use.
constexpr int number_offset = 37;
}  // namespace

void ShipName(uint16_t number, char* name, size_t size)
{
    if (number < NAMED_SHIPS)
        std::snprintf(name, size, "%s", GetText(SHIP_NAME_TEXT + number));
    else
        std::snprintf(name, size, "%s %d", GetText(SHIP_NAME_TEXT), number - number_offset);
}
