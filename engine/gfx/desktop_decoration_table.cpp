// The decoration records with their picture names; positions start at 0.
#include "engine/gfx/desktop_decoration.h"

// Defines the decoration table shared with the desktops. Rows follow DESKTOP_DECORATION_SLOT,
// because loading finds pictures and overlay names by index; a name may have eight characters plus
// the terminator.
DESKTOP_DECORATION DESKTOP_DECORATIONS[decoration_count] = {
    {nullptr, "dskbobol", 0, 0}, {nullptr, "dskbobor", 0, 0}, {nullptr, "dskbobul", 0, 0},
    {nullptr, "dskbobur", 0, 0}, {nullptr, "dskbobic", 0, 0}, {nullptr, "", 0, 0},
    {nullptr, "", 0, 0},         {nullptr, "dskov_6l", 0, 0}, {nullptr, "dskov_8l", 0, 0},
    {nullptr, "dskov10l", 0, 0}, {nullptr, "dskov12l", 0, 0}, {nullptr, "dskov_6r", 0, 0},
    {nullptr, "dskov_8r", 0, 0}, {nullptr, "dskov10r", 0, 0}, {nullptr, "dskov12r", 0, 0},
};

// Starting at 0 makes a first load at an unlisted width use the 640 overlays.
uint8_t DESKTOP_RESOLUTION_INDEX = 0;
