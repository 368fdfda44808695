// Names are read by their first characters; sprites of the game's
// resource set come through the hooks and are null without a game.
#include "engine/gui/named_sprite.h"

#include <cstring>

#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_look.h"
#include "engine/gui/gui_pictures.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int Digit(char c)
{
    return c - '0';
}

}  // namespace

BOB* NamedSprite(const char* name, bool label, bool* release)
{
    *release = false;
    if (!GUI_LOOK_IN_USE.sprite_picture_names) {
        // Any name of an icon: "io" and the three characters of its number.
        if (std::strncmp(name, "io", 2) != 0 || strnlen(name, 5) < 5) return nullptr;
        *release = true;
        return GetIconPicture(name);
    }
    const bool two_digits = IsDigit(name[2]) && IsDigit(name[3]);
    const bool three_digits = two_digits && IsDigit(name[4]);
    if (std::strncmp(name, "io", 2) == 0 && three_digits) {
        *release = true;
        return GetIconPicture(name);
    }
    if (std::strncmp(name, "ho", 2) == 0 && three_digits) {
        return GUI_UI.list_sprite(Digit(name[2]), Digit(name[3]) * 10 + Digit(name[4]));
    }
    if (!label && std::strncmp(name, "wa", 2) == 0 && two_digits) {
        return GUI_UI.ware_sprite(Digit(name[2]) * 10 + Digit(name[3]));
    }
    if (label && std::strncmp(name, "h0", 2) == 0 && two_digits) {
        return GUI_UI.list_sprite(Digit(name[2]), Digit(name[2]) * 10 + Digit(name[3]));
    }
    return nullptr;
}
