// Figures: ships, animals and the players' people, drawn between the node
// they stand on and the one they come from while they walk.
#include "engine/core/random.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/map_layers.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/figure_tables.h"
#include "ui/landscape/object_drawing.h"
#include "ui/landscape/object_painters.h"
#include "ui/landscape/ship_name.h"
#include "world/data_layout.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/map/map_object_type.h"
#include "world/map/map_pos.h"
#include "world/nature/animals.h"
#include "world/pools/building_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/ware_pool.h"
#include "world/pools/ware_table.h"
#include "world/shipping/shipping.h"
#include "world/transport/node_figures.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"

namespace {

using namespace data_layout;

// Paints one figure at the pixel of its node, moved back along its step while it walks.
// PaintFigure checks the pools and splits by ownership: owned figures go to PaintPlayerFigure,
// unowned ones are told apart by their job as animal or ship. PaintPlayerFigure first settles
// which look applies, then the door and walking offsets, then the animation step, and draws last;
// several states leave early because the figure is hidden or an animation program replaces it. The
// meaning of a record's bytes depends on its kind, so the kind must be known before a field is
// trusted. Records are only read; sounds and the visible counts are side effects of painting.
constexpr uint8_t carrier_kind = FIGURE::road_carrier;
constexpr uint8_t carrier_in_boat = 1;
constexpr uint8_t carrier_with_donkey = 2;
constexpr uint8_t donkey_job = 29;
// Walkers and donkeys that do not step are drawn in this step of the walking cycle; a resting boat
// uses step 0 instead.
constexpr uint8_t standing_step = 6;
constexpr uint16_t ship_sound = 27;
constexpr uint16_t paddle_sound = 34;
constexpr uint8_t expedition_flag_colour = 156;
constexpr uint8_t ship_name_colour = 132;
// One unit of node height moves a figure by this many pixels.
constexpr int height_pixels = 5;

// A generator of the painter's own, so that the chance of a ship's sound does not use up the
// world's random numbers.
RANDOM figure_random(0xB0A7);

/// What a figure draws as: the walker of its look, a paddling carrier or
/// a carrier with a donkey.
enum class LOOK_KIND { walker, boat, donkey };

/// Where the figure is drawn: (x, y) moved back toward the node it came
/// from by the part of its step still to go; `extra` lengthens the step
/// (a soldier walking through a door).
void ApplyWalkingOffset(const FIGURE& figure, uint8_t d, int16_t node_x, int16_t node_y, int extra_x, int extra_y,
                        int& x, int& y)
{
    // Progress is the part of the step still to go, in 256ths: a back vector of 28 pixels at
    // progress 64 moves the figure by 7, and at 0 it stands on its node.
    const int progress = figure.progress;
    x += ((WALK_BACK_X[d] + extra_x) * progress) >> 8;
    y += ((WALK_BACK_Y[d] + extra_y) * progress) >> 8;
    MAPPOS previous(node_x, node_y, MAP_LAYERS.width, MAP_LAYERS.height);
    // Three of six directions further is the opposite one, so this leads to the node the figure
    // came from: for direction 1 it steps in direction 4.
    previous.Step((d + 3) % 6);
    // The low 7 bits hold the height. The given y already fits the node's own height, so a figure
    // coming from lower ground is pushed down: a rise of 2 at progress 128 adds 2 * 5 * 128 / 256
    // = 5 pixels. Coming from above, the rise is negative and moves it up.
    const int rise = (GetNodeHeight(node_x, node_y) & 0x7F) - (GetNodeHeight(previous.x, previous.y) & 0x7F);
    y += (rise * height_pixels * progress) >> 8;
}

void PaintShip(uint16_t index, const FIGURE& figure, uint8_t d, CLIP& target, int x, int y)
{
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    const SHIP_POOL* ships = WORLD_PTRS.ships;
    const uint16_t ship_index = figure.GetWord(ship_figure::ship);
    // The figure holds only the index of its ship; without a live ship record nothing is drawn.
    if (ships == nullptr || !ships->IsInUse(ship_index)) return;
    const SHIP& ship = *ships->GetRecord(ship_index);
    // Drawn anew at each paint of the ship, so the sound comes at irregular times and only for
    // ships that are painted.
    if (figure_random.Get(30) == 0) WORLD_UI.play_sound_effect(ship_sound);
    // With low memory an idle ship uses the sailing pictures too.
    const bool anchored = ship.GetState() == SHIP::state_idle && !OBJECT_PAINT.low_memory;
    // Each direction has two pictures, the ship and then its shadow, hence the step of 2 and the +
    // 1 below.
    const uint16_t picture = uint16_t((anchored ? ship_anchored_first : ship_sailing_first) + 2 * d);
    DrawThrough(resources->BoatSprite(picture + 1), target, x, y, resources->ShadowTable());
    DrawPicture(resources->BoatSprite(picture), target, x, y);
    if (ship.ware_total != 0 || ship.figure_total != 0) DrawPicture(resources->BoatSprite(ship_cargo_first + d), target, x, y);
    const PIXEL_OFFSET& mast = SHIP_FLAG_OFFSETS[d];
    // Adding the figure's index keeps the flags of different ships from waving in step.
    const uint32_t phase = index + OBJECT_PAINT.ticks;
    DrawPicture(resources->BoatSprite(ship_flag_first + phase % ship_flag_phases), target, x + mast.x, y + mast.y,
                PlayerColour(ship.owner % 8));
    // An expedition flies a second flag in a fixed colour, 4 pixels lower and two phases ahead of
    // the owner's.
    if (ship.GetMode() == SHIP::mode_expedition)
        DrawPicture(resources->BoatSprite(ship_flag_first + (phase + 2) % ship_flag_phases), target, x + mast.x,
                    y + mast.y + 4, expedition_flag_colour);
    if ((OBJECT_PAINT.view_flags & OBJECT_PAINT.ship_name_flag) != 0) {
        char name[80];
        ShipName(ship.number, name, sizeof name);
        PaintLabel(target, x, y, ship_name_colour, name);
    }
}

void PaintAnimal(const FIGURE& figure, uint8_t d, CLIP& target, int x, int y)
{
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    const uint8_t species = figure.GetByte(animal_figure::type);
    // The species indexes ANIMAL_DRAWINGS, so an unknown one must stop here.
    if (species >= animal_type_count) return;
    const ANIMAL_DRAWING& drawing = ANIMAL_DRAWINGS[species];
    const uint8_t flags = figure.GetByte(animal_figure::state);
    // A killed animal has one picture for every direction; it keeps its shadow but is not added to
    // the visible counts.
    uint16_t frame = drawing.dead_frame;
    if ((flags & animal_figure::killed) == 0) {
        if (species == 6) ++VISIBLE_KIND_COUNTS[4];
        if (species == 8) ++VISIBLE_KIND_COUNTS[5];
        if ((flags & animal_figure::resting) != 0)
            frame = uint16_t(drawing.still_base + d * drawing.still_step);
        else
            frame = uint16_t(drawing.walking_base + d * drawing.frames_per_direction +
                             OBJECT_PAINT.animation % drawing.frames_per_direction);
    }
    DrawThrough(resources->ClimateSprite(animal_first + drawing.shadow_base + drawing.shadow_offset[d]), target, x, y,
                resources->ShadowTable());
    DrawPicture(resources->ClimateSprite(animal_first + frame), target, x, y);
}

/// The ware kind a ware record carries; 255 for none.
uint8_t WareKind(uint16_t ware)
{
    // An unknown kind in a live record also becomes 255, so a caller that tests for 255 can index
    // WARE_TABLE with the rest.
    const WARE_POOL* wares = WORLD_PTRS.wares;
    if (wares == nullptr || !wares->IsInUse(ware)) return 255;
    const uint8_t kind = wares->GetRecord(ware)->kind;
    return kind < ware_kind_count ? kind : 255;
}

/// A soldier's entrance offset: of the building on the node when it goes
/// in or out through the door, else of the building below the node.
bool DoorOffset(const FIGURE& figure, int16_t node_x, int16_t node_y, int& ex, int& ey, bool& through_door)
{
    // The result tells whether the figure may be drawn at all. Without a usable building, a figure
    // going through the door returns false and stays hidden, while one outside returns true and
    // leaves ex and ey as the caller set them.
    through_door = (figure.GetByte(door_figure::action) & door_figure::inside_bit) != 0;
    MAPPOS node(node_x, node_y, MAP_LAYERS.width, MAP_LAYERS.height);
    if (!through_door) node.Step(4);
    const uint16_t code = GetNodeObject(node.x, node.y);
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const bool building = (code & map_object::CLASS_MASK) == map_object::BUILDING && buildings != nullptr &&
                          buildings->IsInUse(code & map_object::INDEX_MASK);
    if (!building) return !through_door;
    const BUILDING& record = *buildings->GetRecord(code & map_object::INDEX_MASK);
    if (record.type >= 32) return !through_door;
    // An invalid creation owner falls back to player 0, which keeps the lookup of the nation in
    // range.
    const uint8_t look = record.creation_owner < 8 ? record.creation_owner : 0;
    const BUILDING_LAYOUT_ROW& row = BUILDING_LAYOUT[NationOfPlayer(look)][record.type];
    ex = row.entrance_x;
    ey = row.entrance_y;
    return true;
}

// Paints a figure that belongs to a player. `kind` is a working copy that may be changed to choose
// the look, while figure.GetKind() remains the true kind and decides which fields of the record
// may be read.
void PaintPlayerFigure(uint16_t index, const FIGURE& figure, CLIP& target, int x, int y, int16_t node_x,
                       int16_t node_y, bool moving)
{
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    const uint8_t owner = figure.GetOwner();
    uint8_t kind = figure.GetKind();
    if (kind == FIGURE::working) {
        DrawThrough(resources->ClimateSprite(figure_shadow_first), target, x, y, resources->ShadowTable());
        PaintAnimStep(resources->AnimPrograms(owner), figure.GetWord(working_figure::cursor), target, x, y, owner);
        return;
    }
    const uint16_t code = GetNodeObject(node_x, node_y);
    // A figure that has arrived on a building's node is inside it and is not shown.
    if (figure.progress == 0 && (code & map_object::CLASS_MASK) == map_object::BUILDING) return;
    const uint8_t nation = NationOfPlayer(owner);
    const uint8_t d = DrawnDirection(figure.GetDirection());
    const uint8_t colour = PlayerColour(owner);
    const uint8_t door_byte = figure.GetByte(door_figure::action);
    // A figure at a door with a load is drawn like a loaded carrier. The tests of GetKind() below
    // keep it out of the boat, idle and donkey cases, whose fields belong to road carriers.
    if (kind == FIGURE::at_door && (door_byte & door_figure::carrying_bit) != 0) kind = carrier_kind;

    LOOK_KIND look_kind = LOOK_KIND::walker;
    // Every fourth index takes variant 1: figure 7 does, figure 8 does not. The choice is tied to
    // the index, so it does not change between frames.
    FIGURE_LOOK look{nullptr, 0, uint8_t((index & 3) == 3 ? 1 : 0)};
    const uint8_t w = figure.job;
    if (kind == carrier_kind) {
        const uint8_t mode = figure.GetByte(road_figure::carrier_variant);
        const uint8_t state = figure.GetByte(road_figure::carrier_state) & road_figure::state_bits;
        // The order of these cases matters: a boat wins over the idle animation, and the idle
        // animation over the donkey.
        if (figure.GetKind() == carrier_kind && mode == carrier_in_boat) {
            look_kind = LOOK_KIND::boat;
        } else if (figure.GetKind() == carrier_kind && state == road_figure::state_idle_animation) {
            DrawThrough(resources->ClimateSprite(figure_shadow_first), target, x, y, resources->ShadowTable());
            PaintAnimStep(resources->AnimPrograms(owner), figure.GetWord(road_figure::carrier_animation), target, x, y,
                          owner);
            return;
        } else if (figure.GetKind() == carrier_kind && mode == carrier_with_donkey) {
            look_kind = LOOK_KIND::donkey;
        } else if (w != FIGURE::no_job) {
            // For carriers the job field names the load: it selects the row of the carrier
            // pictures, and no_job means empty hands, drawn as row 0 of the job pictures.
            look.walker = resources->CarrierWalker();
            look.row = w;
        } else {
            look.walker = resources->JobsWalker();
            look.row = 0;
        }
    } else if (kind >= 2 && kind <= 7) {
        // A figure held at the door is not shown until the bit is cleared.
        if (kind == FIGURE::at_door && (door_byte & door_figure::held_bit) != 0) return;
        if (w == donkey_job) {
            look_kind = LOOK_KIND::donkey;
        } else {
            const FIGURE_LOOK job_look = JobLook(nation, w);
            look.walker = job_look.walker;
            look.row = job_look.row;
            // Job 0 keeps the variant chosen by the index; the other jobs take the one of their
            // own look.
            if (w != 0) look.variant = job_look.variant;
        }
    } else {
        return;  // kind 0 has no look
    }

    int extra_x = 0;
    int extra_y = 0;
    // The record's own kind is tested as well, because `kind` has become carrier_kind for a figure
    // with a load.
    if (kind == FIGURE::at_door || (figure.GetKind() == FIGURE::at_door)) {
        bool through_door = false;
        if (!DoorOffset(figure, node_x, node_y, extra_x, extra_y, through_door)) return;
        // Here the node is the building itself, so the figure is moved from the building's point
        // to its entrance. Outside, the offset only lengthens the step back toward the building
        // below.
        if (through_door) {
            x += extra_x;
            y += extra_y;
        }
    }
    if (figure.IsWalking() && moving) ApplyWalkingOffset(figure, d, node_x, node_y, extra_x, extra_y, x, y);
    // A soldier waiting at a fight may still count as walking, but he must stand still instead of
    // marching on the spot.
    const bool stepping = figure.IsWalking() && (figure.wait_flags & FIGURE::waiting_at_fight) == 0;
    uint8_t s = stepping ? uint8_t(OBJECT_PAINT.animation & 7) : standing_step;

    switch (look_kind) {
    case LOOK_KIND::boat: {
        // The boat ignores the waiting flag and rests in step 0, so this replaces the step chosen
        // above.
        s = figure.IsWalking() ? uint8_t(OBJECT_PAINT.animation & 7) : 0;
        DrawPicture(resources->BoatWalkerSprite(uint32_t(d * 8 + s)), target, x, y, colour);
        // The paddle is heard in one step of the eight, at each paint that falls on it.
        if (s == 1) WORLD_UI.play_sound_effect(paddle_sound);
        if (w != FIGURE::no_job)
            DrawPicture(resources->ClimateSprite(ware_carried_first + w), target, x + BOAT_LOAD_X[d],
                        y + BOAT_LOAD_Y[d] - (s >= 1 && s <= 3 ? 1 : 0));
        return;
    }
    case LOOK_KIND::donkey: {
        // Clearing the lowest bit leaves the four even steps, so step 5 is drawn as step 4 and
        // fewer pictures are needed.
        if (OBJECT_PAINT.low_memory) s &= 6;
        if (s > 7) s = 0;
        // Opposite directions share a shadow: directions 1 and 4 both use shadow 1.
        DrawThrough(resources->ClimateSprite(donkey_shadow_first + d % 3), target, x, y, resources->ShadowTable());
        DrawPicture(resources->ClimateSprite(donkey_first + d * 8 + s), target, x, y);
        uint8_t ware = 255;
        // The load comes from different fields: a road carrier names its ware in carrier_ware, a
        // carrier at a door in cargo. Each is read only for its own kind, and 255 means that the
        // donkey walks unloaded.
        const uint8_t state = figure.GetByte(road_figure::carrier_state) & road_figure::state_bits;
        if (figure.GetKind() == carrier_kind && state == road_figure::state_carrying)
            ware = WareKind(figure.GetWord(road_figure::carrier_ware));
        if (figure.GetKind() == FIGURE::at_door && (door_byte & door_figure::action_bits) == door_figure::carrier)
            ware = WareKind(figure.GetWord(door_figure::cargo));
        // The load follows the donkey's back through a table with one entry for each direction and
        // step, measured from a common origin that is subtracted first.
        if (ware != 255)
            DrawPicture(resources->ClimateSprite(ware_carried_first + WARE_TABLE[ware].picture), target,
                        x - donkey_load_origin_x + DONKEY_LOAD_X[d * 8 + s],
                        y - donkey_load_origin_y + DONKEY_LOAD_Y[d * 8 + s]);
        return;
    }
    case LOOK_KIND::walker:
        DrawThrough(resources->ClimateSprite(figure_shadow_first + d * 8 + (s & 7)), target, x, y,
                    resources->ShadowTable());
        DrawWalker(look, d, s, target, x, y, colour);
        return;
    }
}

}  // namespace

// The entry point for a figure at a node; x and y are the node's pixel. With `moving` false the
// walking offset is left out and the figure is drawn on the node itself. A free slot or missing
// resources draw nothing.
void PaintFigure(uint16_t figure, CLIP& target, int x, int y, int16_t node_x, int16_t node_y, bool moving)
{
    const FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (figures == nullptr || CURRENT_RESOURCES == nullptr || !figures->IsInUse(figure)) return;
    const FIGURE& record = *figures->GetRecord(figure);
    if (record.IsOwned()) {
        PaintPlayerFigure(figure, record, target, x, y, node_x, node_y, moving);
        return;
    }
    const uint8_t d = DrawnDirection(record.GetDirection());
    if (record.IsWalking() && moving) ApplyWalkingOffset(record, d, node_x, node_y, 0, 0, x, y);
    // For unowned figures the job tells what they are; one that is neither animal nor ship, such
    // as a builder bound to a building, draws nothing here, since PaintBuilding takes care of it.
    if (record.job == FIGURE::animal) PaintAnimal(record, d, target, x, y);
    if (record.job == FIGURE::ship) PaintShip(figure, record, d, target, x, y);
}
