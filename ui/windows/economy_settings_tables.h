// The constant layouts of the economy settings windows: the rows of the
// player parameters, the tabs of the distribution window, the icons of the
// tool shares and the pictures and chart colours of the 14 ware groups.
#pragma once

#include <cstdint>

inline constexpr int PARAMETER_ROWS = 7;
inline constexpr int DISTRIBUTION_TABS = 6;
inline constexpr int DISTRIBUTION_MAX_ROWS = 5;
inline constexpr int TOOL_ROWS = 12;
inline constexpr uint8_t FIRST_TOOL_WARE = 16;
inline constexpr int WARE_GROUPS = 14;

/// One row of the parameters window: the decrease side, the increase side
/// and the step.
struct PARAMETER_ROW {
    uint16_t decrease_command;
    const char* decrease_picture;
    int32_t decrease_tooltip;
    uint16_t increase_command;
    const char* increase_picture;
    int32_t increase_tooltip;
    uint8_t step;
};
extern const PARAMETER_ROW PARAMETER_ROWS_TABLE[PARAMETER_ROWS];

/// One tab of the distribution window: its button and the rows it edits.
struct DISTRIBUTION_TAB {
    const char* picture;
    uint16_t command;
    int32_t title;
    uint8_t row_count;
    int32_t row_texts[DISTRIBUTION_MAX_ROWS];
};
extern const DISTRIBUTION_TAB DISTRIBUTION_TABS_TABLE[DISTRIBUTION_TABS];

/// The decrease and increase icons of tool row i (ware 16 + i).
struct TOOL_ROW_PICTURES {
    const char* decrease;
    const char* increase;
};
extern const TOOL_ROW_PICTURES TOOL_ROW_PICTURES_TABLE[TOOL_ROWS];

/// A ware group: the ware whose picture stands for it, its colour in the
/// charts and, for a few groups, a picture of its own.
struct WARE_GROUP_RECORD {
    uint16_t ware;
    uint8_t chart_colour;
    char picture[10];
};
extern const WARE_GROUP_RECORD WARE_GROUPS_TABLE[WARE_GROUPS];

/// The picture name of a group: its own, else "wa" and the ware's number.
/// `name` takes at least 10 characters.
void WareGroupPicture(uint8_t group, char* name);
/// The name text of a group (also its tooltip).
inline constexpr int32_t WARE_GROUP_NAME_TEXT = 65716;
