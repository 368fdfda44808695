// What the four economy settings windows share: the percentage steps and
// the pictures held while a window is open.
#include <cstdio>
#include <cstring>

#include "ui/windows/economy_settings_windows.h"

uint8_t RaisedPercent(uint8_t value, uint8_t step)
{
    // Compared as int, so nothing wraps: with step 10, 90 becomes 100 by addition, while 91 and
    // above go straight to 100.
    return value < 101 - step ? static_cast<uint8_t>(value + step) : 100;
}

uint8_t LoweredPercent(uint8_t value, uint8_t step)
{
    // Without the test, 5 less 10 would wrap to 251.
    return value >= step ? static_cast<uint8_t>(value - step) : 0;
}

HELD_PICTURES::HELD_PICTURES(const char* const* names)
{
    // One record fewer than the array holds, 23 of 24, so an empty one always follows the last
    // name.
    constexpr int capacity = sizeof records_ / sizeof records_[0] - 1;
    for (int i = 0; i < capacity && names != nullptr && names[i] != nullptr; ++i)
        std::strncpy(records_[i].name, names[i], sizeof records_[i].name - 1);
    GetGuiPictures(records_);
}

HELD_PICTURES::~HELD_PICTURES()
{
    ReleaseGuiPictures(records_);
}

void WareGroupPicture(uint8_t group, char* name)
{
    // A group out of range is shown as group 0.
    const WARE_GROUP_RECORD& record = WARE_GROUPS_TABLE[group < WARE_GROUPS ? group : 0];
    if (record.picture[0] != '\0')
        std::snprintf(name, 10, "%s", record.picture);
    else
        std::snprintf(name, 10, "wa%2.2d", record.ware);
}
