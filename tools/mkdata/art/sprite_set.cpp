// Entries in the order they were added; the stored list is by slot.
#include "tools/mkdata/art/sprite_set.h"

#include "tools/mkdata/art/art_bobs.h"

void SPRITE_SET::AddPicture(uint16_t id, const ART_PICTURE& picture, bool player_colours)
{
    entries_.push_back({id, picture, false, player_colours});
}

void SPRITE_SET::AddShadow(uint16_t id, const ART_PICTURE& mask) { entries_.push_back({id, mask, true, false}); }

void SPRITE_SET::AddRender(uint16_t id, uint16_t shadow_id, const ART_RENDER& render, bool player_colours)
{
    AddPicture(id, render.picture, player_colours);
    AddShadow(shadow_id, render.shadow);
}

// Searches in the order of adding, so the first of two entries for one slot is returned. The
// pointer refers into the vector, and adding another entry may invalidate it.
const SPRITE_ENTRY* SPRITE_SET::Find(uint16_t id) const
{
    for (const SPRITE_ENTRY& entry : entries_)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// Encoding waits until here, so the entries keep plain pixels. The shadow flag picks the encoder;
// the player colour flag matters to pictures only.
void SPRITE_SET::Save(const std::string& name) const
{
    SPRITE_LIST list(count_);
    for (const SPRITE_ENTRY& entry : entries_)
        list.Put(entry.id, entry.shadow ? NewShadowBob(entry.picture) : NewPictureBob(entry.picture, entry.player_colours));
    list.Save(name);
}
