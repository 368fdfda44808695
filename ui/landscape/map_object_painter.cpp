// Pictures of map objects and flags, and the flags with their wares.
#include "engine/gfx/bob.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/object_drawing.h"
#include "ui/landscape/object_painters.h"
#include "world/data_layout.h"
#include "world/pools/ware_pool.h"
#include "world/pools/ware_table.h"
#include "world/transport/flag_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"

namespace {

using namespace data_layout;

// Decodes 16-bit map object codes into pictures of the current resource set, and draws flags with
// the wares lying at them. ObjectPicture does the decoding for both MapObjectBob and
// MapObjectShadow, and FlagPicture serves FlagBob and FlagShadow in the same way. PaintFlag puts
// the shadow, the flag and then the wares on the target, in that order. Resources and pools are
// looked up anew on each call, and a lookup that fails yields a null picture or ends the drawing.
// The values here are the four type bits of a code; 0 and 10 to 15 have no picture.
enum MAP_OBJECT_TYPE : uint8_t {
    type_tree = 1,
    type_decoration = 2,
    type_rock = 3,
    type_field = 4,
    type_remains = 5,
    type_sign = 6,
    type_fire = 7,
    type_ruins = 8,
    type_hull = 9,
};

// Takes precedence over growth: with this bit set, the two stage bits choose a fall picture
// instead.
constexpr uint16_t tree_falling_bit = 0x0008;
constexpr uint8_t tree_grown_stage = 3;
constexpr uint16_t fire_sound = 46;

/// Where the wares of a flag lie, by their slot 0-7.
constexpr int8_t ware_slot_x[8] = {2, -2, 5, -5, 8, -8, 11, -11};
// Even slots lie right of the flag and odd ones left, moving outward in pairs: slot 0 is at (2,
// 5), slot 7 at (-11, 0).
constexpr int8_t ware_slot_y[8] = {5, 5, 4, 4, 3, 3, 0, 0};

uint8_t TypeOf(uint16_t code)
{
    // Bits 10 to 13. Code 0x0D00 shifted right by 10 is 3, a rock; the mask drops the two top
    // bits.
    return uint8_t((code >> 10) & 0x0F);
}

uint8_t VariantOf(uint16_t code)
{
    // Bits 8 and 9, so 0x0D00 is variant 1. Trees use the same bits as part of their species.
    return uint8_t((code >> 8) & 0x03);
}

/// The picture number of a map object (`shadow`: of its shadow) in the
/// list it lies in; false for a type without one.
bool ObjectPicture(uint16_t code, int16_t node_x, int16_t node_y, bool shadow, BOB** picture)
{
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    *picture = nullptr;
    if (resources == nullptr) return false;
    const uint8_t v = VariantOf(code);
    const uint16_t low = code & 0x07;
    const uint16_t shadow_offset = shadow ? ground_object_shadow_offset : 0;
    switch (TypeOf(code)) {
    case type_tree: {
        // Four bits from bit 6 up, overlapping the variant. Code 0x04F0 is a tree of species 3 at
        // stage 3.
        const uint16_t species = (code >> 6) & 0x0F;
        const uint16_t stage = (code >> 4) & 0x03;
        uint16_t frame = uint16_t(tree_growth_first + stage);
        // The falling bit has to be tested first, or a grown tree being felled would go on with
        // its standing animation.
        if ((code & tree_falling_bit) != 0)
            frame = uint16_t(tree_fall_first + stage);
        else if (stage == tree_grown_stage)
            frame = AnimationPhase(code);
        const uint16_t first = uint16_t(tree_first + (shadow ? tree_shadow_offset : 0));
        *picture = resources->ClimateSprite(first + tree_stride * species + frame);
        return true;
    }
    case type_decoration: {
        const uint8_t n = uint8_t(code & 0xFF);
        // The low byte reaches 255, so this bound must hold before the drawing table is asked.
        if (n >= static_object_count) return false;
        const STATIC_OBJECT_DRAWING drawing = StaticObjectDrawing(n);
        // Each entry names its own shadow, while most other types add a fixed offset to the
        // picture number. The entry's list applies to both.
        const uint16_t number = shadow ? drawing.shadow : drawing.picture;
        *picture = drawing.list == static_object_landscape_list
                       ? resources->ClimateSprite(static_object_landscape_base + number)
                       : resources->MissionSprite(number);
        return true;
    }
    case type_rock:
        *picture = resources->ClimateSprite(rock_base + shadow_offset + rock_amounts * v + low);
        return true;
    case type_field:
        *picture = resources->ClimateSprite(field_base + shadow_offset + (field_stages + 1) * v + low);
        return true;
    case type_remains:
        *picture = resources->ClimateSprite(static_object_landscape_base + shadow_offset + (code & 0x7F));
        return true;
    // All signs share one shadow. Otherwise bits 7 to 9 choose the group of pictures and bits 5
    // and 6 the level within it.
    case type_sign:
        *picture = resources->ClimateSprite(shadow ? sign_shadow
                                                   : sign_base + sign_levels * ((code >> 7) & 7) + ((code >> 5) & 3));
        return true;
    case type_fire: {
        // The node shifts the phase so that neighbouring fires do not burn in step. For a code
        // with its low three bits clear, animation 5 at node (2, 1) gives 5 + 6 + 2 = 13, thus
        // phase 5.
        uint8_t phase = uint8_t((OBJECT_PAINT.animation + code + 3 * node_x + 2 * node_y) & 7);
        // Leaves phases 0, 2, 4 and 6, so half of the pictures are enough.
        if (OBJECT_PAINT.low_memory) phase &= 6;
        // Asking for the picture also starts the sound. The shadow call stays silent, so drawing
        // both does not start it twice.
        if (!shadow && phase == 0) WORLD_UI.play_sound_effect(fire_sound);
        *picture = resources->ClimateSprite(fire_first + (shadow ? fire_shadow_offset : 0) + animation_phases * v + phase);
        return true;
    }
    case type_ruins:
        if (shadow) return false;
        *picture = resources->ClimateSprite(ruins_first + v);
        return true;
    // Picture and shadow alternate: the shadow of stage 3 is number 1 + 2 * 3 = 7 after the first.
    case type_hull:
        *picture = resources->BoatSprite(hull_stage_first + (shadow ? 1 : 0) + 2 * (code & 0x0F));
        return true;
    default:
        return false;
    }
}

}  // namespace

BOB* MapObjectBob(uint16_t code, int16_t node_x, int16_t node_y)
{
    BOB* picture = nullptr;
    // The result can be dropped, because the pointer is set to null before any return of false.
    ObjectPicture(code, node_x, node_y, false, &picture);
    return picture;
}

BOB* MapObjectShadow(uint16_t code, int16_t node_x, int16_t node_y)
{
    BOB* picture = nullptr;
    ObjectPicture(code, node_x, node_y, true, &picture);
    return picture;
}

namespace {

BOB* FlagPicture(uint16_t flag, uint8_t kind, bool shadow)
{
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    // The kind is checked here because kind - 1 indexes the table below, and the flag must be in
    // use before its record is read.
    if (resources == nullptr || flags == nullptr || !flags->IsUsed(flag) || kind < 1 || kind > 3) return nullptr;
    const uint8_t owner = flags->GetRecord(flag)->owner;
    const uint16_t first = uint16_t(flag_kind_first[kind - 1] + (shadow ? flag_shadow_offset : 0));
    return resources->NationSprite(owner, first + FullPhase(flag));
}

}  // namespace

BOB* FlagBob(uint16_t flag, uint8_t kind)
{
    return FlagPicture(flag, kind, false);
}

BOB* FlagShadow(uint16_t flag, uint8_t kind)
{
    return FlagPicture(flag, kind, true);
}

void PaintFlag(uint16_t flag, CLIP& target, int x, int y)
{
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    if (resources == nullptr || flags == nullptr || !flags->IsUsed(flag)) return;
    const FLAG& record = *flags->GetRecord(flag);
    // The shadow goes first so that the flag covers it where they overlap.
    DrawThrough(FlagShadow(flag, record.kind), target, x, y, resources->ShadowTable());
    DrawPicture(FlagBob(flag, record.kind), target, x, y, PlayerColour(record.owner));
    const WARE_POOL* wares = WORLD_PTRS.wares;
    if (wares == nullptr) return;
    uint16_t ware = record.first_ware;
    // At most the eight slots a flag has, whatever the chain says.
    for (int guard = 0; guard < 8 && wares->IsInUse(ware); ++guard) {
        const WARE& lying = *wares->GetRecord(ware);
        // A ware of an unknown kind is not drawn, but the walk goes on to the next one. It still
        // counts towards the eight.
        if (lying.kind < ware_kind_count) {
            const uint8_t slot = lying.slot & 7;
            DrawPicture(resources->ClimateSprite(ware_lying_first + WARE_TABLE[lying.kind].picture), target,
                        x + ware_slot_x[slot], y + ware_slot_y[slot]);
        }
        ware = lying.next_ware;
    }
}
