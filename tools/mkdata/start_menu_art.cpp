// The language pictures, a pennant in two colours for each language, and the
// campaign map's markers: a white pennant on a region that may be started, a
// gold banner with a red tick on a won one, a yellow ring around the chosen
// one.
#include "tools/mkdata/start_menu_art.h"

#include "engine/gfx/clip.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "session/campaign_progress.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/pixel_art.h"

namespace {

constexpr uint8_t kKey = 0;
constexpr int kMarkerWidth = 14;
constexpr int kMarkerHeight = 18;
constexpr int kRingSize = 32;
/// The ring's centre lies on the middle of the marker's cloth.
constexpr int kRingHotX = kRingSize / 2 - 7;
constexpr int kRingHotY = kRingSize / 2 + 12;

void AddSprite(RESOURCE_ARCHIVE& archive, const PIXEL_ART& art, const char* name, int hot_x, int hot_y)
{
    const OWNED<SIMPLE_BOB> sprite(new SIMPLE_BOB(art.MakeClip(), kKey, true, int16_t(hot_x), int16_t(hot_y)));
    archive.Add(sprite.get(), name);
}

void AddCentredSprite(RESOURCE_ARCHIVE& archive, const PIXEL_ART& art, const char* name)
{
    AddSprite(archive, art, name, art.Width() / 2, art.Height() / 2);
}

/// A language picture: a pennant in two colours.
PIXEL_ART LanguagePicture(uint8_t top, uint8_t bottom)
{
    PIXEL_ART art(32, 20, kKey);
    art.FillRect(0, 0, 2, 20, art_colour::dark);
    for (int y = 0; y < 14; ++y) art.FillRect(2, y, 30 - y, 1, y < 7 ? top : bottom);
    return art;
}

/// A marker's pole, black, along the left edge.
PIXEL_ART MarkerPole()
{
    PIXEL_ART art(kMarkerWidth, kMarkerHeight, kKey);
    art.FillRect(0, 0, 2, kMarkerHeight, art_colour::black);
    return art;
}

/// A region that may be started: a white pennant outlined in black.
PIXEL_ART OpenMarker()
{
    PIXEL_ART art = MarkerPole();
    for (int y = 0; y < 11; ++y) {
        const int length = 12 - (y < 5 ? 5 - y : y - 5) * 2;
        art.FillRect(2, y, length, 1, art_colour::black);
        if (y > 0 && y < 10 && length > 2) art.FillRect(2, y, length - 2, 1, art_colour::white);
    }
    return art;
}

/// A won region: a gold banner with a red tick, outlined in black.
PIXEL_ART WonMarker()
{
    PIXEL_ART art = MarkerPole();
    art.FillRect(2, 0, 12, 11, art_colour::black);
    art.FillRect(2, 1, 11, 9, art_colour::Yellow(0));
    const int tick[][2] = {{4, 5}, {5, 6}, {6, 7}, {7, 6}, {8, 5}, {9, 4}, {10, 3}};
    for (const auto& at : tick) {
        art.Put(at[0], at[1], art_colour::Red(2));
        art.Put(at[0], at[1] + 1, art_colour::Red(2));
    }
    return art;
}

/// The ring around the chosen region's marker: yellow, edged in black.
PIXEL_ART ChosenRing()
{
    PIXEL_ART art(kRingSize, kRingSize, kKey);
    const int centre2 = kRingSize - 1;  // twice the centre, so both halves match
    for (int y = 0; y < kRingSize; ++y) {
        for (int x = 0; x < kRingSize; ++x) {
            const int dx = 2 * x - centre2;
            const int dy = 2 * y - centre2;
            const int d2 = dx * dx + dy * dy;  // four times the squared distance
            if (d2 > 4 * 16 * 16) continue;
            if (d2 > 4 * 15 * 15 || d2 <= 4 * 11 * 11) {
                if (d2 > 4 * 10 * 10) art.Put(x, y, art_colour::black);
            } else {
                art.Put(x, y, art_colour::Yellow(0));
            }
        }
    }
    return art;
}

}  // namespace

void AddStartMenuPictures(RESOURCE_ARCHIVE& archive)
{
    AddCentredSprite(archive, LanguagePicture(art_colour::Gold(200), art_colour::Red(1)), "iobob_01");
    AddCentredSprite(archive, LanguagePicture(art_colour::Blue(1), art_colour::white), "iobob_02");
    AddSprite(archive, OpenMarker(), CAMPAIGN_MARKER_OPEN, 0, kMarkerHeight - 1);
    AddSprite(archive, WonMarker(), CAMPAIGN_MARKER_WON, 0, kMarkerHeight - 1);
    AddSprite(archive, ChosenRing(), CAMPAIGN_MARKER_CHOSEN, kRingHotX, kRingHotY);
}
