// Figure shadows, wild animals, the donkey, and the animals in the pig and
// donkey yards.
#include <algorithm>

#include "tools/mkdata/art/figure_model.h"
#include "tools/mkdata/landscape/animal_looks.h"
#include "tools/mkdata/landscape/landscape_art.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;

// RenderMesh returns a picture and a shadow together, and AddFigureShadows keeps only the shadow
// of this figure.
constexpr FIGURE_LOOK kShadowFigure = {ART_MATERIAL::cloth_blue, ART_MATERIAL::cloth_green, ART_MATERIAL::skin,
                                       ART_MATERIAL::straw, HAT::cap};
// Cycle length given to AnimalWalkPose for the wild animals. How many frames are stored comes from
// each type's frames_per_direction instead, so the two values have to be kept in step by hand.
constexpr int kAnimalSteps = 4;

// Builds a fresh mesh for each call, so nothing carries over between frames. Callers take the
// picture or the shadow from the result, often with a different pose for each.
ART_RENDER RenderAnimal(const ANIMAL_LOOK& look, const ANIMAL_POSE& pose, int direction, const RENDER_OPTIONS& options)
{
    MESH mesh;
    AddAnimal(mesh, look, pose, direction);
    return RenderMesh(mesh, options);
}

void AddFigureShadows(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    for (int d = 0; d < directions; ++d)
        for (int s = 0; s < walk_steps; ++s) {
            MESH mesh;
            AddFigure(mesh, kShadowFigure, WalkPose(s), d);
            // Every direction owns 8 consecutive numbers, so direction 2, step 3 lands at offset
            // 19. More than 8 walk steps would run into the next direction.
            set.AddShadow(uint16_t(figure_shadow_first + 8 * d + s), RenderMesh(mesh, look).shadow);
        }
}

void AddWildAnimals(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    // One index picks both the look and the drawing numbers, so the two tables must list the types
    // in the same order and animal_type_count may not exceed the ten looks.
    for (int t = 0; t < animal_type_count; ++t) {
        const ANIMAL_LOOK& animal = WILD_ANIMAL_LOOKS[t];
        const ANIMAL_DRAWING& draw = ANIMAL_DRAWINGS[t];
        for (int d = 0; d < directions; ++d) {
            for (int s = 0; s < draw.frames_per_direction; ++s)
                set.AddPicture(uint16_t(animal_first + draw.walking_base + d * draw.frames_per_direction + s),
                               RenderAnimal(animal, AnimalWalkPose(s, kAnimalSteps), d, look).picture);
            // The second pose value is 50 for types with legs and 0 where leg_length is 0, as for
            // the duck.
            const ART_RENDER still = RenderAnimal(animal, {0, int16_t(animal.leg_length > 0 ? 50 : 0)}, d, look);
            set.AddPicture(uint16_t(animal_first + draw.still_base + d * draw.still_step), still.picture);
            // Rendered again with both pose values 0, so the 50 of the still picture does not
            // shape the shadow. The walking frames get no shadows of their own here.
            set.AddShadow(uint16_t(animal_first + draw.shadow_base + draw.shadow_offset[d]),
                          RenderAnimal(animal, {0, 0}, d, look).shadow);
        }
        // A dead animal has one picture for all directions, and no shadow is added for it.
        MESH dead;
        AddDeadAnimal(dead, animal);
        set.AddPicture(uint16_t(animal_first + draw.dead_frame), RenderMesh(dead, look).picture);
    }
}

void AddDonkey(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    for (int d = 0; d < directions; ++d)
        for (int s = 0; s < walk_steps; ++s)
            set.AddPicture(uint16_t(donkey_first + 8 * d + s), RenderAnimal(DONKEY_LOOK, AnimalWalkPose(s, walk_steps), d, look).picture);
    // Shadows are made for directions 0, 1 and 2 only, in consecutive numbers.
    for (int d = 0; d < 3; ++d)
        set.AddShadow(uint16_t(donkey_shadow_first + d), RenderAnimal(DONKEY_LOOK, {0, 0}, d, look).shadow);
}

/// The pig yard: the first pig's 12 frames (rooting, then turning), and 48
/// frames of pigs walking in the six directions.
void AddYardPigs(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    for (int f = 0; f < 12; ++f) {
        // Frames 0-5 run through 0, 20, 40 twice while facing direction 1; frames 6-11 take walk
        // poses, each facing the next direction from 0 on.
        const ANIMAL_POSE pose = f < 6 ? ANIMAL_POSE{0, int16_t(f % 3 * 20)} : AnimalWalkPose(f, 4);
        set.AddPicture(uint16_t(yard_animal_first + f), RenderAnimal(PIG_LOOK, pose, f < 6 ? 1 : (f - 6) % directions, look).picture);
    }
    // Eight steps for each direction: frame 19 is step 3 of direction 2. The numbers start after
    // the 12 frames above.
    for (int f = 0; f < 48; ++f)
        set.AddPicture(uint16_t(yard_animal_first + 12 + f),
                       RenderAnimal(PIG_LOOK, AnimalWalkPose(f % 8, 8), f / 8, look).picture);
    // Direction 1 matches the rooting frames; the second shadow is for direction 0.
    const ART_RENDER pig = RenderAnimal(PIG_LOOK, {0, 0}, 1, look);
    set.AddShadow(yard_animal_shadow_first, pig.shadow);
    set.AddShadow(uint16_t(yard_animal_shadow_first + 1), RenderAnimal(PIG_LOOK, {0, 0}, 0, look).shadow);
}

/// The donkey yard's foal: frames 1-7 from grazing to trotting.
void AddYardFoal(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    for (int f = yard_frame_first; f <= yard_frame_last; ++f) {
        // Frames 1, 2 and 3 give 40, 20 and 0 facing direction 1; later frames walk in direction
        // 0.
        const ANIMAL_POSE pose = f <= 3 ? ANIMAL_POSE{0, int16_t(60 - 20 * f)} : AnimalWalkPose(f, 4);
        set.AddPicture(uint16_t(yard_frame_base + f), RenderAnimal(FOAL_LOOK, pose, f <= 3 ? 1 : 0, look).picture);
    }
}

}  // namespace

// The groups share nothing but the set they add to and the look they read; each takes its numbers
// from its own bases in data_layout.
void AddCreatures(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    AddFigureShadows(set, look);
    AddWildAnimals(set, look);
    AddDonkey(set, look);
    AddYardPigs(set, look);
    AddYardFoal(set, look);
}
