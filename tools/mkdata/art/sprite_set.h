// The pictures of one sprite list before they are encoded: the makers put
// rendered pictures and shadows by slot, the list writer encodes them and
// the contact sheets draw them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/art/art_render.h"

struct SPRITE_ENTRY {
    uint16_t id;
    ART_PICTURE picture;   ///< palette pixels, or the shadow's mask
    bool shadow;           ///< a SHADOW_BOB
    bool player_colours;   ///< drawn with a colour parameter
};

class SPRITE_SET {
public:
    explicit SPRITE_SET(uint32_t count) : count_(count) {}

    void AddPicture(uint16_t id, const ART_PICTURE& picture, bool player_colours = false);
    void AddShadow(uint16_t id, const ART_PICTURE& mask);
    /// The render's picture at `id` and its shadow at `shadow_id`.
    void AddRender(uint16_t id, uint16_t shadow_id, const ART_RENDER& render, bool player_colours = false);

    const std::vector<SPRITE_ENTRY>& Entries() const { return entries_; }
    /// The entry of a slot, or null.
    const SPRITE_ENTRY* Find(uint16_t id) const;

    /// Encodes every entry into a sprite list and writes it to `name`.
    void Save(const std::string& name) const;

private:
    uint32_t count_;
    std::vector<SPRITE_ENTRY> entries_;
};
