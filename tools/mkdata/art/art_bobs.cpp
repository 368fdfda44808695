// The pictures go through a CLIP into the engine's encoders.
#include "tools/mkdata/art/art_bobs.h"

#include <algorithm>

#include "engine/core/file.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/packed_bob.h"
#include "engine/gfx/shadow_bob.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/palette_layout.h"

namespace {

// Turns rendered pictures into engine sprites and gathers them in a list that can be stored. Both
// makers copy the picture into a CLIP through NewClip, encode that as a PACKED_BOB or SHADOW_BOB
// and pass the hot spot along. SPRITE_LIST takes over each sprite in Put, and Save writes the
// array as filled so far.
OWNED<CLIP> NewClip(const ART_PICTURE& picture)
{
    // CLIP takes its sizes as int16_t, so a side above 32767 would not survive the casts below.
    if (picture.Empty() || picture.width > 32767 || picture.height > 32767)
        throw ART_ERROR("a sprite picture is empty or too large");
    OWNED<CLIP> clip(new CLIP(int16_t(picture.width), int16_t(picture.height)));
    // Copied row by row, because the clip's rows lie Pitch() apart while the picture's are packed
    // at its width.
    for (int32_t y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels.begin() + ptrdiff_t(y) * picture.width, picture.width,
                    clip->Pixels() + ptrdiff_t(y) * clip->Pitch());
    return clip;
}

}  // namespace

OWNED<BOB> NewPictureBob(const ART_PICTURE& picture, bool player_colours)
{
    if (!player_colours && std::any_of(picture.pixels.begin(), picture.pixels.end(), [](uint8_t pixel) {
            return palette_layout::IsPlayerColour(pixel);
        }))
        throw ART_ERROR("a picture without a colour parameter holds player colours");
    OWNED<CLIP> clip = NewClip(picture);
    return OWNED<BOB>(new PACKED_BOB(clip.get(), palette_layout::player_first,
                                     uint8_t(player_colours ? palette_layout::player_shades : 0), 0, false,
                                     int16_t(picture.hot_x), int16_t(picture.hot_y)));
}

OWNED<BOB> NewShadowBob(const ART_PICTURE& mask)
{
    OWNED<CLIP> clip = NewClip(mask);
    return OWNED<BOB>(new SHADOW_BOB(clip.get(), nullptr, 0, false, int16_t(mask.hot_x), int16_t(mask.hot_y)));
}

SPRITE_LIST::SPRITE_LIST(uint32_t count) : array_(count), present_(count, false) {}

SPRITE_LIST::~SPRITE_LIST()
{
    for (BOB* bob : owned_) bob->Delete();
}

void SPRITE_LIST::Put(uint32_t id, OWNED<BOB> bob)
{
    // Checked before anything changes, so a refused sprite leaves the list as it was.
    if (id >= array_.Count() || present_[id])
        throw ART_ERROR("a sprite list slot is out of range or filled twice");
    // array_ holds the plain pointer for saving; owned_ keeps the one the destructor deletes.
    array_.SetPtr(id, bob.get());
    present_[id] = true;
    owned_.push_back(bob.release());
}

void SPRITE_LIST::Save(const std::string& name)
{
    engine::FILE file(name.c_str());
    file.Rewrite();
    SAVEOBJECT(&array_, file);
    file.Close();
}
