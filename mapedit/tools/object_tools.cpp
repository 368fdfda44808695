// The object tools.
#include "mapedit/tools/object_tools.h"

#include "engine/core/random.h"
#include "engine/gfx/map_layers.h"
#include "mapedit/tools/headquarters_tool.h"
#include "mapedit/tools/tool_settings.h"
#include "mapedit/tools/tool_tables.h"
#include "mapedit/world/editor_build_quality.h"
#include "world/map/build_quality.h"
#include "world/map/map_object_type.h"
#include "world/map/map_objects.h"

namespace {

// Animals are stored as choice + 1, which keeps 0 free for a node without one.
constexpr uint16_t NO_ANIMAL = 0;
constexpr uint16_t ROCK_VARIANT_MAX = 1;
constexpr uint16_t ROCK_AMOUNT_FULL = 6;
constexpr uint16_t ROCK_AMOUNT_SPREAD = 5;  // amounts 1 .. 6

void UpdateQualityAfterObjectChange(int x, int y)
{
    // The second pass sees the neighbours' new values, which the first
    // pass computed after the node itself.
    UpdateBuildQualityAround(x, y);
    UpdateBuildQualityAround(x, y);
}

// A node takes a new object when it is free, or with overwrite when it
// holds anything but a headquarters mark: a mark is only moved by the
// headquarters tool.
bool TakesNewObject(int x, int y)
{
    // Tested before overwrite, so that overwrite cannot replace a mark.
    if (IsHeadquartersMark(x, y))
        return false;
    return EDITOR_TOOLS.overwrite != 0 || GetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y)) == map_object::NONE;
}

}  // namespace

// Clears object and animal together. On a headquarters mark it returns before either, so an animal
// there stays too.
void EraseAtNode(int x, int y)
{
    if (IsHeadquartersMark(x, y))
        return;
    SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), map_object::NONE);
    SetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y), NO_ANIMAL);
    UpdateQualityAfterObjectChange(x, y);
}

// Leaves the figure word alone, so an animal on the node outlives the object.
void RemoveObjectAtNode(int x, int y)
{
    if (IsHeadquartersMark(x, y))
        return;
    SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), map_object::NONE);
    UpdateQualityAfterObjectChange(x, y);
}

void PlantChosenTree(const TOOL_WORLD& world, int x, int y)
{
    // Climate and choice index the species table below, so both are checked before the lookup. A
    // refused node draws nothing from the random generator.
    if (!TakesNewObject(x, y) || world.climate >= TOOL_CLIMATE_COUNT || EDITOR_TOOLS.treeChoice >= TREE_CHOICE_COUNT)
        return;
    // An entry is either a species or a mix marker: the low mix becomes species 0, 1 or 2, the
    // high mix 3 or 4.
    int species = TOOL_TREE_SPECIES[world.climate][EDITOR_TOOLS.treeChoice];
    if (species == TREE_SPECIES_MIX_LOW)
        species = world.random.Get(2);
    else if (species == TREE_SPECIES_MIX_HIGH)
        species = world.random.GetRange(3, 4);
    mapedit::PlantTree(x, y, species, true, world.random);
}

void SetChosenDecoration(const TOOL_WORLD& world, int x, int y)
{
    const uint8_t group = EDITOR_TOOLS.decorGroup;
    // Group 0 is rocks and the decoration groups run from 1 to DECOR_GROUP_COUNT, so the count
    // itself is still a valid group.
    if (!TakesNewObject(x, y) || world.climate >= TOOL_CLIMATE_COUNT || group > DECOR_GROUP_COUNT)
        return;
    if (group == DECOR_GROUP_ROCKS) {
        // The variant is drawn before the amount.
        const int variant = world.random.Get(ROCK_VARIANT_MAX);
        // A draw of 0 gives 6 and a draw of 5 gives 1, so the amount is never 0.
        const int amount = ROCK_AMOUNT_FULL - world.random.Get(ROCK_AMOUNT_SPREAD);
        SetRockAt(x, y, variant, amount);
    } else {
        // The table has no row for rocks, hence group - 1. Get includes its bound, hence the last
        // index and not the count.
        const uint8_t variant = TOOL_DECOR_VARIANTS[world.climate][group - 1][world.random.Get(DECOR_PICKED_VARIANTS - 1)];
        SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(map_object::DECOR + variant));
    }
    UpdateQualityAfterObjectChange(x, y);
}

void PlaceAnimal(int x, int y, uint8_t animal_choice)
{
    SetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint8_t>(animal_choice + 1));
}

void RemoveAnimalAtNode(int x, int y)
{
    SetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y), NO_ANIMAL);
}

void PlaceChosenAnimal(int x, int y)
{
    // Only the figure word is looked at: a tree or rock on the node does not keep an animal out.
    if (EDITOR_TOOLS.overwrite == 0 && GetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y)) != NO_ANIMAL)
        return;
    PlaceAnimal(x, y, EDITOR_TOOLS.animalChoice);
}
