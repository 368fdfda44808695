// Each credits picture enlarges a portrait of its own number, so that the
// eleven differ in hair, clothes and background.
#include "tools/mkdata/credits_pictures.h"

#include "engine/core/file.h"
#include "engine/core/storable.h"
#include "engine/core/storable_array.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/economy_window_art.h"
#include "world/data_layout.h"

namespace {

// Each portrait pixel becomes a block of kScale by kScale, inside a border kFrame pixels wide on
// all four sides.
constexpr int kScale = 4;
constexpr int kFrame = 4;
/// Past the characters' and the text box's portrait numbers.
constexpr int kFirstPortrait = 60;
constexpr uint8_t kKey = 0;

}  // namespace

PIXEL_ART DrawCreditsPicture(int n)
{
    // Picture 0 takes portrait 60 and picture 10 takes portrait 70; the cast to a byte keeps
    // numbers distinct only while n stays below 196.
    const PIXEL_ART portrait = DrawPortrait(uint8_t(kFirstPortrait + n));
    // The frame counts twice, so a portrait 48 pixels wide gives 48 * 4 + 8 = 200, the full width
    // of the credits' panel.
    const int width = portrait.Width() * kScale + 2 * kFrame;
    const int height = portrait.Height() * kScale + 2 * kFrame;
    PIXEL_ART art(width, height, art_colour::Gold(150));
    art.Bevel(0, 0, width, height, 2, art_colour::Gold(230), art_colour::Gold(60));
    for (int y = 0; y < portrait.Height(); ++y)
        for (int x = 0; x < portrait.Width(); ++x)
            art.FillRect(kFrame + x * kScale, kFrame + y * kScale, kScale, kScale, portrait.At(x, y));
    return art;
}

void WriteCreditsPictures(const std::string& game_root)
{
    MakeDosFolder(game_root + "DATA\\BOBS");
    STORABLEARRAY list(data_layout::credits_list_count);
    for (uint32_t n = 0; n < data_layout::credits_list_count; ++n) {
        const PIXEL_ART art = DrawCreditsPicture(int(n));
        // The middle of the picture goes in as its origin, so that portraits of different sizes
        // are all placed by their centres.
        list.SetPtr(n, new SIMPLE_BOB(art.MakeClip(), kKey, true, int16_t(art.Width() / 2), int16_t(art.Height() / 2)));
    }
    engine::FILE file((game_root + data_layout::credits_list_name).c_str());
    file.Rewrite();
    SAVEOBJECT(&list, file);
    file.Close();
    // The pictures were made with new and are needed until the list is saved, so they are deleted
    // only here.
    list.DeleteAll();
}
