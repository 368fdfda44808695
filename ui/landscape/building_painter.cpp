// A building in every state: the site with its wares, its builder and the
// building rising in it; the finished building with its door, smoke,
// working glow, garrison flags and pennant, the animals of the yards, the
// mill's sails, the harbour's slipway and the idle catapult; and the
// animation program that runs on it.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/shadow_bob.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/object_drawing.h"
#include "ui/landscape/object_painters.h"
#include "world/data_layout.h"
#include "world/economy/building_types.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/control/game_control_block.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/ware_table.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"

namespace {

using namespace data_layout;

// Paints one building from its pool record without changing that record. PaintBuilding checks the
// pools and the type, settles owner, look and nation, puts them in a BUILDING_VIEW and branches on
// the state: complete goes to PaintFinished, levelling draws a single site picture, and the rest
// goes to PaintSite. Later draws cover earlier ones, so the order of the calls is part of the
// picture. A running animation program is painted last; the builder and the idle catapult are left
// out while one runs, so they are not shown twice. Movement comes from OBJECT_PAINT.ticks and
// AnimationPhase, with the building's index setting neighbours apart.
constexpr uint8_t builder_job = 19;
// Ware kinds that index WARE_TABLE. Site stacks and the harbour's expedition stores both use this
// pair, so their counts must come in the same order.
constexpr uint8_t construction_ware[2] = {1, 2};
// This timer value means that no building step is running; ConstructionPercent then counts the
// last used ware in full.
constexpr uint8_t construction_waiting = 255;
constexpr int construction_ticks = 8;
constexpr uint8_t pig_yard_type = 7;
constexpr uint8_t foal_yard_type = 8;
constexpr uint8_t mill_type = 10;
constexpr uint8_t catapult_type = 31;
// PENNANT_OFFSETS is indexed by the type minus this number, so each nation's row needs an entry
// for every type from 25 to 28.
constexpr uint8_t first_pennant_type = 25;
constexpr uint8_t last_pennant_type = 28;
// The headquarters shows this many flags whatever its garrison; for military buildings it is the
// upper limit.
constexpr uint8_t headquarters_flags = 4;
constexpr uint16_t mill_sound = 27;
constexpr uint8_t mill_sound_phase = 6;
constexpr int stacked_ware_step = 4;
constexpr int site_ware_spacing = 8;
constexpr int catapult_dx = -7;
constexpr int catapult_dy = -18;

/// Draws of the painters that must not touch the world's own numbers.
RANDOM paint_random(0x5EED);

// What the helpers need to paint one building. It refers to the pool record, the layout row and
// the clip without owning them, so it must not outlive the PaintBuilding call that fills it.
// Pictures follow `look` and `nation`, colours follow `owner`: when creation owner and owner
// differ, the building keeps the pictures of the first under the colour of the second.
struct BUILDING_VIEW {
    const BUILDING& record;
    uint16_t index;
    uint8_t look;     ///< the player whose nation's pictures it wears
    uint8_t nation;   ///< that nation
    uint8_t owner;
    uint16_t picture; ///< the type's picture number
    const BUILDING_LAYOUT_ROW& layout;
    CLIP& target;
    int x;
    int y;

    BOB* Nation(uint32_t n) const { return CURRENT_RESOURCES->NationSprite(look, n); }
    BOB* Landscape(uint32_t n) const { return CURRENT_RESOURCES->ClimateSprite(n); }
    /// Picture n over its shadow n + 1, both of the look's nation.
    void Pair(uint32_t n) const
    {
        // The shadow goes first, so that the picture covers the part of it that falls behind the
        // building.
        DrawThrough(Nation(n + 1), target, x, y, CURRENT_RESOURCES->ShadowTable());
        DrawPicture(Nation(n), target, x, y);
    }
    /// The lowest `percent` of a picture (or shadow) n of the look's nation.
    void Rising(uint32_t n, int percent, bool shadow) const
    {
        BOB* bob = Nation(n);
        if (bob == nullptr) return;
        const int lines = percent * bob->Height() / 100;
        if (lines <= 0) return;
        if (shadow) {
            // A shadow needs its remap table set before it is drawn, which only a SHADOW_BOB
            // accepts; another kind of picture or a missing table leaves the shadow out.
            SHADOW_BOB* dark = dynamic_cast<SHADOW_BOB*>(bob);
            if (dark == nullptr || CURRENT_RESOURCES->ShadowTable() == nullptr) return;
            dark->SetRemapTable(CURRENT_RESOURCES->ShadowTable());
        }
        bob->DrawClipped(target, int16_t(x), int16_t(y), int16_t(bob->Height() - lines), int16_t(lines));
    }
    /// `count` wares of a kind stacked upward from (sx, sy).
    void StackedWares(uint8_t ware, int count, int sx, int sy) const
    {
        BOB* bob = Landscape(ware_lying_first + WARE_TABLE[ware].picture);
        // Drawn from the bottom up, so each ware overlaps the one below: three wares at sy 100 lie
        // at 100, 96 and 92. A count of zero draws nothing.
        for (int n = 0; n < count; ++n) DrawPicture(bob, target, sx, sy - stacked_ware_step * n);
    }
};

}  // namespace

// Progress from 0 to 100, measured in wares built in. The ware in work is already part of `used`,
// so used - 1 wares count in full and the last one by its timer. With 4 wares needed, 3 used and a
// timer of 4, the step part is 50 and the result (200 + 50) * 100 / 400 = 62; with the timer at
// 255 it is 75.
int ConstructionPercent(const BUILDING& record, const BUILDING_TYPE& type)
{
    const int used = record.output_slots[0] + record.output_slots[1];
    const int need = type.construction_wares[0] + type.construction_wares[1];
    // A type that needs no wares counts as fully built; this also keeps the division below from
    // dividing by zero.
    if (need == 0) return 100;
    int step_part = used > 0 ? 100 : 0;
    if (record.timer != construction_waiting) step_part = 100 * std::min<int>(record.timer, construction_ticks) / construction_ticks;
    const int percent = (100 * std::max(used - 1, 0) + step_part) * 100 / (100 * need);
    // More used wares than the type needs would give over 100, and PaintSite doubles the value for
    // the height of the picture.
    return std::clamp(percent, 0, 100);
}

namespace {

// The builder figure of a site, or null. `extra` is only an index, so the slot must be in use and
// hold an unowned figure whose job is building_bound; otherwise the offset bytes read by the
// callers would belong to some other kind of figure.
const FIGURE* Builder(const BUILDING& record)
{
    const FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (figures == nullptr || !figures->IsInUse(record.extra)) return nullptr;
    const FIGURE* figure = figures->GetRecord(record.extra);
    return figure->IsOwned() || figure->job != FIGURE::building_bound ? nullptr : figure;
}

void PaintSite(const BUILDING_VIEW& b, const BUILDING_TYPE& type)
{
    // Before work starts the ground picture is drawn first and the wares lie on it. Once started,
    // the wares are drawn first, so that the site and the rising walls cover them.
    const bool started = b.record.TestState(building_state::door_free) != 0;
    if (!started) b.Pair(construction_site);
    for (int g = 0; g < 2; ++g)
        b.StackedWares(construction_ware[g], b.record.GetInputCount(uint8_t(g)),
                       b.x + b.layout.entrance_x + site_ware_spacing * g, b.y + b.layout.entrance_y);
    if (!started) return;
    const int percent = ConstructionPercent(b.record, type);
    b.Pair(construction_site);
    const uint32_t finished = building_first + building_stride * b.picture;
    // The building rises in two halves. Below 50 percent the intermediate picture grows to full
    // height; from 50 on it stands whole and the finished picture grows over it. So 30 percent
    // shows 60 percent of the first, and 75 percent shows half of the second.
    if (percent >= 50) {
        b.Pair(finished + 2);
        b.Rising(finished + 1, 2 * percent - 100, true);
        b.Rising(finished, 2 * percent - 100, false);
    } else {
        b.Rising(finished + 3, 2 * percent, true);
        b.Rising(finished + 2, 2 * percent, false);
    }
    const FIGURE* builder = Builder(b.record);
    // While an animation runs on the site, PaintBuilding draws it at the builder's offset instead
    // of this walker.
    if (builder != nullptr && b.record.animation == figure_field::none) {
        // The offsets are stored as bytes but signed: 251 means 5 pixels to the left.
        const int dx = int8_t(builder->GetByte(building_bound_figure::dx));
        const int dy = int8_t(builder->GetByte(building_bound_figure::dy));
        DrawWalker(JobLook(b.nation, builder_job), builder->GetDirection(), uint8_t(OBJECT_PAINT.ticks & 7), b.target,
                   b.x + dx, b.y + dy, PlayerColour(b.owner));
    }
}

/// The mission's own headquarters picture; false when the game has none.
bool PaintMissionHeadquarters(const BUILDING_VIEW& b)
{
    // Sprite 1 is the shadow, 0 the building and 2 the open door, where 0 stands for no door
    // picture. A true result ends PaintFinished, so the usual flags, smoke and markers are not
    // drawn over a mission's picture.
    if (GAME_CONTROL.game_mode != game_mode_mission || GAME_CONTROL.hq_sprites_set == 0 ||
        b.record.type != building_type::headquarters)
        return false;
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    DrawThrough(resources->MissionSprite(GAME_CONTROL.hq_sprite[1]), b.target, b.x, b.y, resources->ShadowTable());
    DrawPicture(resources->MissionSprite(GAME_CONTROL.hq_sprite[0]), b.target, b.x, b.y);
    if (b.record.TestState(building_state::door_open) != 0 && GAME_CONTROL.hq_sprite[2] != 0)
        DrawPicture(resources->MissionSprite(GAME_CONTROL.hq_sprite[2]), b.target, b.x, b.y);
    return true;
}

// Flags for an occupied military building or headquarters, then the pennant for types 25 to 28. A
// military building without a valid garrison record shows no flags, and its pennant stays at level
// 0.
void PaintGarrisonFlags(const BUILDING_VIEW& b, const BUILDING_TYPE& type)
{
    const bool military = type.category == building_category::military;
    if ((!military && b.record.type != building_type::headquarters) || b.record.TestState(building_state::occupied) == 0)
        return;
    const GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    const GARRISON* garrison =
        garrisons != nullptr && garrisons->IsInUse(b.record.GetGarrison()) ? garrisons->GetRecord(b.record.GetGarrison()) : nullptr;
    int flags = headquarters_flags;
    if (military) flags = garrison != nullptr ? std::min<int>(garrison->present, headquarters_flags) : 0;
    const uint8_t colour = PlayerColour(b.owner);
    // Each flag hangs 3 pixels below the one before, and the 3 * j shifts its phase so that the
    // flags do not wave in step.
    for (int j = 0; j < flags; ++j)
        DrawPicture(b.Landscape(garrison_flag_first + FullPhase(b.index + 3 * j)), b.target, b.x + b.layout.flag_x,
                    b.y + b.layout.flag_y - 2 + 3 * j, colour);
    if (!military || b.record.type < first_pennant_type || b.record.type > last_pennant_type) return;
    const int level = garrison != nullptr ? std::min<int>(garrison->threat, pennant_levels - 1) : 0;
    const PIXEL_OFFSET& at = PENNANT_OFFSETS[b.nation][b.record.type - first_pennant_type];
    // Each threat level has four pictures: level 2 at tick 7 uses picture 4 * 2 + 3 = 11 of the
    // series.
    DrawPicture(b.Landscape(pennant_first + 4 * level + (OBJECT_PAINT.ticks & 3)), b.target, b.x + at.x, b.y + at.y,
                colour);
}

void PaintYards(const BUILDING_VIEW& b)
{
    const uint32_t t = OBJECT_PAINT.ticks;
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    if (b.record.type == pig_yard_type) {
        const int animals = std::min(b.record.level / 15, 4);
        // The bound is inclusive, so one animal shows even at level 0 and five at most; level 40
        // gives 40 / 15 = 2 and thus three animals.
        for (int d = 0; d <= animals; ++d) {
            const PIXEL_OFFSET& at = PIG_YARD_OFFSETS[b.nation][d];
            DrawThrough(b.Landscape(yard_animal_shadow_first + (d == 0 ? 0 : 1)), b.target, b.x + at.x, b.y + at.y,
                        resources->ShadowTable());
            // The first animal has a loop of 12 frames of its own. The others share a loop of 48,
            // set 12 frames apart: for d = 3 at tick 30 the frame is 12 + (36 + 15) % 48 = 15 past
            // the first. Halving the ticks holds a frame for two of them.
            const uint32_t frame = d == 0 ? yard_animal_first + (t / 2) % 12 : yard_animal_first + 12 + (12 * d + t / 2) % 48;
            DrawPicture(b.Landscape(frame), b.target, b.x + at.x, b.y + at.y);
            ++VISIBLE_KIND_COUNTS[6];
        }
    }
    if (b.record.type == foal_yard_type) {
        // One foal for each full 26 of the level, up to three: 25 shows none, 60 shows two.
        const int foals = std::min(b.record.level / 26, 3);
        for (int i = 0; i < foals; ++i) {
            const PIXEL_OFFSET& at = FOAL_YARD_OFFSETS[b.nation][i];
            // The table gives the order of the frames in a round of 40 entries; 15 * i keeps the
            // foals out of step.
            DrawPicture(b.Landscape(yard_frame_base + FOAL_FRAMES[((15 * i + t) / 2) % 40]), b.target, b.x + at.x,
                        b.y + at.y);
        }
    }
}

void PaintMill(const BUILDING_VIEW& b)
{
    // At rest the sails stand in the first phase; they are drawn over the building that
    // PaintFinished has already painted.
    if (b.record.TestState(building_state::working) == 0) {
        b.Pair(mill_phase_first);
        return;
    }
    const uint8_t phase = AnimationPhase(b.index);
    b.Pair(mill_phase_first + building_stride * phase);
    // The draw is made at each paint during this phase, so the sound does not come with every
    // turn. It uses paint_random, because painting must not use up the world's random numbers.
    if (phase == mill_sound_phase && paint_random.Get(4) == 0) WORLD_UI.play_sound_effect(mill_sound);
}

void PaintHarbour(const BUILDING_VIEW& b)
{
    const uint8_t phase = AnimationPhase(b.index);
    DrawPicture(b.Nation(harbour_phase_first + building_stride * phase), b.target, b.x, b.y);
    const HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    if (harbours == nullptr || !harbours->IsInUse(b.record.GetHarbour())) return;
    const HARBOUR& harbour = *harbours->GetRecord(b.record.GetHarbour());
    // Stores and worker are shown only while an expedition is being prepared.
    if (harbour.expedition == 0) return;
    const uint8_t counts[2] = {harbour.expedition_ware1, harbour.expedition_ware2};
    for (int g = 0; g < 2; ++g) {
        const PIXEL_OFFSET& at = HARBOUR_WARE_OFFSETS[b.nation][g];
        b.StackedWares(construction_ware[g], counts[g], b.x + at.x, b.y + at.y);
    }
    // One standing walker, however many builders wait.
    if (harbour.expedition_builders != 0) {
        const PIXEL_OFFSET& at = HARBOUR_WORKER_OFFSETS[b.nation];
        DrawWalker(JobLook(b.nation, builder_job), 2, 0, b.target, b.x + at.x, b.y + at.y, PlayerColour(b.owner));
    }
}

void PaintFinished(const BUILDING_VIEW& b, const BUILDING_TYPE& type)
{
    if (PaintMissionHeadquarters(b)) return;
    // A type's pictures lie together: +0 is the building, +1 its shadow, +2 the intermediate
    // picture, +3 the shadow of that, and +4 the open door.
    const uint32_t finished = building_first + building_stride * b.picture;
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    b.Pair(finished);
    if (b.record.TestState(building_state::door_open) != 0) DrawPicture(b.Nation(finished + 4), b.target, b.x, b.y);
    if (b.layout.smoke != 0)
        DrawPicture(b.Landscape(smoke_first + AnimationPhase(b.index)), b.target, b.x + b.layout.smoke_x,
                    b.y + b.layout.smoke_y);
    // The two low bits of the index choose one of four glow series of 8 phases: building 6 uses
    // series 2. The choice stays the same from frame to frame.
    if (b.layout.working != 0 && b.record.TestState(building_state::occupied) != 0 &&
        b.record.TestState(building_state::working) != 0)
        DrawThrough(b.Landscape(work_glow_first + 8 * (b.index & 3) + AnimationPhase(b.index)), b.target,
                    b.x + b.layout.work_x, b.y + b.layout.work_y, resources->BrightTable());
    PaintGarrisonFlags(b, type);
    PaintYards(b);
    if (b.record.type == mill_type) PaintMill(b);
    if (b.record.type == building_type::harbour) PaintHarbour(b);
    if (b.record.type == catapult_type && b.record.animation == figure_field::none)
        DrawPicture(resources->AnimationSprite(b.owner, idle_catapult_sprite), b.target, b.x + catapult_dx,
                    b.y + catapult_dy, PlayerColour(b.owner));
    // Comes last in this function, so that the marker lies over the building and all its
    // additions.
    if (b.record.TestState(building_state::stopped) != 0)
        DrawPicture(b.Landscape(stopped_marker), b.target, b.x + b.layout.marker_x, b.y + b.layout.marker_y);
}

}  // namespace

// Draws nothing for a missing pool, missing resources, a free slot or an unknown type; the type
// check also protects the tables indexed by type below.
void PaintBuilding(uint16_t building, CLIP& target, int x, int y)
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    if (buildings == nullptr || resources == nullptr || !buildings->IsInUse(building)) return;
    const BUILDING& record = *buildings->GetRecord(building);
    if (record.type >= building_type::count) return;
    const BUILDING_TYPE* published = GetBuildingType(record.type);
    const BUILDING_TYPE& type = published != nullptr ? *published : BUILDING_TYPES[record.type];
    uint8_t owner = record.GetOwner();
    // An owner out of range falls back to the creation owner, reduced by the modulo so that it can
    // index the players' data.
    if (owner >= CONTROL_PLAYERS) owner = record.creation_owner % CONTROL_PLAYERS;
    const uint8_t look = record.creation_owner < CONTROL_PLAYERS ? record.creation_owner : owner;
    const uint8_t nation = NationOfPlayer(look);
    const BUILDING_VIEW view{record, building, look, nation, owner, type.picture,
                             BUILDING_LAYOUT[nation][record.type], target, x, y};
    int anim_x = x;
    int anim_y = y;
    if (record.TestState(building_state::complete) != 0) {
        PaintFinished(view, type);
    } else if (record.TestState(building_state::levelling) != 0) {
        view.Pair(levelling_site);
    } else {
        PaintSite(view, type);
        // The animation on a site belongs to the builder, so it moves with his offset; on finished
        // and levelling buildings it stays at the building's own point.
        if (const FIGURE* builder = Builder(record)) {
            anim_x += int8_t(builder->GetByte(building_bound_figure::dx));
            anim_y += int8_t(builder->GetByte(building_bound_figure::dy));
        }
    }
    if (record.animation != figure_field::none)
        PaintAnimStep(resources->AnimPrograms(owner), record.animation, target, anim_x, anim_y, owner);
}
