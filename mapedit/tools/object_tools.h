// What the object tools do at one node: plant or remove trees, set rocks
// and decorations, place or remove animals, erase. Headquarters marks
// survive every one of them.
#pragma once

#include <cstdint>

#include "mapedit/tools/tool_world.h"

/** Removes the node's object and animal, unless it is a headquarters mark. */
void EraseAtNode(int x, int y);
/** Removes the node's object, unless it is a headquarters mark. */
void RemoveObjectAtNode(int x, int y);
/** Plants the tree of the tool's choice on a free node (any node but a
 *  headquarters mark with overwrite). */
void PlantChosenTree(const TOOL_WORLD& world, int x, int y);
/** Sets a rock (group 0) or a decoration of the chosen group, on the same
 *  nodes as PlantChosenTree. */
void SetChosenDecoration(const TOOL_WORLD& world, int x, int y);
/** The node's figure word becomes the animal kind (choice + 1). */
void PlaceAnimal(int x, int y, uint8_t animal_choice);
/** The node's figure word becomes 0: no animal. */
void RemoveAnimalAtNode(int x, int y);
/** Places the chosen animal where none is, or anywhere with overwrite. */
void PlaceChosenAnimal(int x, int y);
