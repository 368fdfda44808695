// The ten looks shared by buttons, panels and labels.
#include "engine/gui/gui_style.h"

// Ten rows indexed by style number, with a bounded lookup; rows 7 to 9 name no pictures.
const GUI_STYLE GUI_STYLES[kGuiStyleCount] = {
    {"back_01", "back_00", "rahm_00", 0, 1, 3},
    {"back_03", "back_02", "rahm_01", 0, 1, 3},
    {"back_05", "back_04", "rahm_02", 0, 1, 3},
    {"back_07", "back_06", "rahm_03", 0, 1, 3},
    {"back_01", "back_00", "rahm_00", 0, 98, 96},
    {"back_01", "back_00", "rahm_00", 1, 1, 3},
    {"back_01", "back_00", "rahm_00", 2, 1, 3},
    {"", "", "", 0, 0, 0},
    {"", "", "", 0, 0, 0},
    {"", "", "", 0, 0, 0},
};

const GUI_STYLE& GuiStyle(uint16_t style)
{
    // An index beyond the table falls back: style 12 gives row 0, style 9 its own.
    return GUI_STYLES[style < kGuiStyleCount ? style : 0];
}
