// Every picture is drawn, turned into its stored class and appended; the
// archive's index is written when it is closed.
#include "tools/mkdata/gui_archive.h"

#include <algorithm>
#include <cstdio>

#include "engine/gfx/clip.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/button_face_art.h"
#include "tools/mkdata/economy_window_art.h"
#include "tools/mkdata/gui_icons.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/start_menu_art.h"

namespace {

// Pixels of this palette index are left undrawn by an icon's sprite, so the button face shows
// through wherever a design is 0. A design can't use index 0 as a visible colour.
constexpr uint8_t kIconKeyColour = 0;

void AddClip(RESOURCE_ARCHIVE& archive, const PIXEL_ART& art, const char* name)
{
    // The clip is held just for this call, so each picture is made, added and let go before the
    // next one is drawn.
    const OWNED<CLIP> clip(art.MakeClip());
    archive.Add(clip.get(), name);
}

// Draws the icon from its design, wraps it in a sprite and stores it under the name built from its
// number. Two icons with the same number would therefore ask for the same archive name.
void AddIcon(RESOURCE_ARCHIVE& archive, const GUI_ICON& icon)
{
    const PIXEL_ART art = ArtFromDesign(icon.design);
    // The hot spot is half the size in whole pixels, so drawing the sprite at a button's centre
    // centres the design there. A 16 x 14 design gets (8, 7) and a 10 x 12 one gets (5, 6); an odd
    // size rounds down, which puts the spare pixel on the right or at the bottom.
    const OWNED<SIMPLE_BOB> sprite(new SIMPLE_BOB(art.MakeClip(), kIconKeyColour, true, int16_t(art.Width() / 2),
                                                  int16_t(art.Height() / 2)));
    // The string returned by GuiIconName lives until the end of this statement, long enough for
    // the call but not for keeping the pointer afterwards.
    archive.Add(sprite.get(), GuiIconName(icon.number).c_str());
}

}  // namespace

// Pads the number with zeros to at least three digits, so 7 gives "iocon_007" and 201 gives
// "iocon_201". Larger numbers are not cut: 1000 would give "iocon_1000".
std::string GuiIconName(uint16_t number)
{
    // The longest possible result, "iocon_65535" for the largest 16-bit number, takes 11
    // characters and the closing zero, so 16 bytes are enough.
    char name[16];
    std::snprintf(name, sizeof name, "iocon_%03u", unsigned(number));
    return name;
}

// Appends the faces, the bevels, the two icon tables, the economy window art and the start menu
// pictures, in that order. The list of replaced numbers affects just the two icon tables; a number
// in it that matches no icon has no effect, and an empty list keeps all icons. The archive stays
// open, so a caller can add more pictures before closing it.
void AddGameGuiPictures(RESOURCE_ARCHIVE& archive, const std::vector<uint16_t>& replaced)
{
    // Searches the list from the start for each icon, so the list needs no order and may hold
    // duplicates. An icon is kept when the search runs to the end without finding its number.
    const auto kept = [&replaced](const auto& icon) {
        return std::find(replaced.begin(), replaced.end(), icon.number) == replaced.end();
    };
    // One buffer serves both loops below; each name is overwritten by the next, after AddClip has
    // returned.
    char name[24];
    // Each style has two faces side by side: the even index 2 * style is the highlighted one and
    // the odd index 2 * style + 1 the plain one. Style 1, for example, owns "back_02" and
    // "back_03". Changing this order would swap the two looks for whoever fetches the faces by
    // name.
    for (int index = 0; index < 2 * kPictureStyleCount; ++index) {
        std::snprintf(name, sizeof name, "back_%02d", index);
        AddClip(archive, DrawButtonFace(index), name);
    }
    // The bevels have one picture per style, so the number in the name is the style itself and not
    // a doubled index as for the faces.
    for (int style = 0; style < kPictureStyleCount; ++style) {
        std::snprintf(name, sizeof name, "rahm_%02d", style);
        AddClip(archive, DrawBevelSource(style), name);
    }
    // The test comes before the drawing, so a replaced icon leaves no entry at all and its name
    // stays free for the picture that takes its place.
    for (size_t i = 0; i < GUI_ICONS_COUNT; ++i)
        if (kept(GUI_ICONS[i])) AddIcon(archive, GUI_ICONS[i]);
    // These numbers must not occur in GUI_ICONS, because both tables build their names with the
    // same GuiIconName and would otherwise add one name twice.
    for (size_t i = 0; i < GAME_WINDOW_ICONS_COUNT; ++i)
        if (kept(GAME_WINDOW_ICONS[i])) AddIcon(archive, GAME_WINDOW_ICONS[i]);
    // Neither this call nor the next is given the replaced numbers, so what they add cannot be
    // left out through that list.
    AddEconomyWindowArt(archive);
    AddStartMenuPictures(archive);
}

// Creates the archive, fills it with the full set of pictures, as no replaced numbers are passed,
// and closes it. The name is given without an extension.
void MakeGuiArchiveAt(const char* base_name)
{
    // The second argument opens the archive for writing; readers of a finished archive pass false.
    const OWNED<RESOURCE_ARCHIVE> archive(new RESOURCE_ARCHIVE(base_name, true));
    AddGameGuiPictures(*archive);
    // Closing writes the index by which pictures are found, so it has to come after the last Add.
    archive->Close();
}

// Uses the game's own base name, which has no drive letter and so is resolved against the current
// drive and directory. Both must be set before the call.
void MakeGuiArchive()
{
    MakeGuiArchiveAt(kGuiArchiveName);
}
