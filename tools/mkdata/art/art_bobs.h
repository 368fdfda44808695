// Rendered pictures as the engine's sprites, and sprite lists as the
// stored arrays the programs load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/storable_array.h"
#include "engine/gfx/bob.h"
#include "tools/mkdata/art/art_render.h"
#include "tools/mkdata/owned_object.h"

/// A PACKED_BOB of the picture. With `player_colours` the pixels 128-131
/// become player-colour runs; without, the picture must hold no player
/// colour (ART_ERROR). An empty picture is refused too.
OWNED<BOB> NewPictureBob(const ART_PICTURE& picture, bool player_colours);
/// A SHADOW_BOB covering the mask's non-zero pixels (the painter sets its
/// remap table).
OWNED<BOB> NewShadowBob(const ART_PICTURE& mask);

/// A sprite list being filled: n slots, absent until put.
class SPRITE_LIST {
public:
    explicit SPRITE_LIST(uint32_t count);
    SPRITE_LIST(const SPRITE_LIST&) = delete;
    SPRITE_LIST& operator=(const SPRITE_LIST&) = delete;
    ~SPRITE_LIST();

    /// Takes the sprite into slot `id`; a slot filled twice is ART_ERROR.
    void Put(uint32_t id, OWNED<BOB> bob);
    /// Writes the list as one stored object to the DOS file `name`.
    void Save(const std::string& name);

private:
    STORABLEARRAY array_;
    std::vector<bool> present_;
    std::vector<BOB*> owned_;
};
