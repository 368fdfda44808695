// The language pictures: a pennant in two colours for each language.
#include "tools/mkdata/start_menu_art.h"

#include "engine/gfx/clip.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/pixel_art.h"

namespace {

constexpr uint8_t kKey = 0;

void AddSprite(RESOURCE_ARCHIVE& archive, const PIXEL_ART& art, const char* name)
{
    const OWNED<SIMPLE_BOB> sprite(
        new SIMPLE_BOB(art.MakeClip(), kKey, true, int16_t(art.Width() / 2), int16_t(art.Height() / 2)));
    archive.Add(sprite.get(), name);
}

/// A language picture: a pennant in two colours.
PIXEL_ART LanguagePicture(uint8_t top, uint8_t bottom)
{
    PIXEL_ART art(32, 20, kKey);
    art.FillRect(0, 0, 2, 20, art_colour::dark);
    for (int y = 0; y < 14; ++y) art.FillRect(2, y, 30 - y, 1, y < 7 ? top : bottom);
    return art;
}

}  // namespace

void AddStartMenuPictures(RESOURCE_ARCHIVE& archive)
{
    AddSprite(archive, LanguagePicture(art_colour::Gold(200), art_colour::Red(1)), "iobob_01");
    AddSprite(archive, LanguagePicture(art_colour::Blue(1), art_colour::white), "iobob_02");
}
