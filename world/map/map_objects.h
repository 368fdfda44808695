// Landscape objects on the nodes: trees, rocks, fields, resource signs,
// fire, ruins, remains and ship hulls, and the small operations on them.
#pragma once

#include <cstdint>

#include "world/map/map_object_type.h"

class RANDOM;

/** Plants a tree of species s (0 .. 15), grown or a seedling, with a random
 *  picture variant. */
void PlantTree(int x, int y, int species, bool grown);
/** PlantTree with the variant drawn from `random` (the map editor's). */
void PlantTree(int x, int y, int species, bool grown, RANDOM& random);
bool IsTreeAt(int x, int y);
/** Species of a fully grown tree that is not being felled; 0xFFFF otherwise. */
uint16_t GetGrownTreeKind(int x, int y);
/** Fall phases 0 .. 3 mark the tree as being felled; phase 4 leaves a stump
 *  and frees the node. A node without a tree is left alone. */
void SetTreeFallPhase(int x, int y, int phase);

void SetRockAt(int x, int y, int variant, int amount);
/** Stone left in a rock (bits 0-2); 0xFFFF when the node holds no rock. */
uint16_t GetRockAmount(int x, int y);
/** Takes one stone; the last one removes the rock. */
void TakeStone(int x, int y);

void SowField(int x, int y, int variant, int stage);
/** Growth stage of a field; 0xFFFF when the node holds none. */
uint16_t GetFieldGrowth(int x, int y);
/** Picture variant of a field; 0xFFFF when the node holds none. */
uint16_t GetFieldVariant(int x, int y);
/** Turns a field into the remains of a harvested field. */
void HarvestField(int x, int y);

/** Puts up a resource sign of kind k (0 .. 5) for a deposit of amount d. */
void SetResourceSign(int x, int y, int kind, int amount);
/** Sign kind (bits 7-9); 255 when the node holds no sign. */
uint8_t GetSignKind(int x, int y);
bool IsResourceSign(int x, int y);

/** Fire of a destroyed building, 5 passes. */
void SetFire(int x, int y, int variant);
/** Ruins, 2 passes. */
void SetRuins(int x, int y, int variant);
/** A grave on an empty node. */
void SetGrave(int x, int y);

void StartShipHull(int x, int y);
bool IsShipHull(int x, int y);
/** Advances a ship hull by one sub-stage; returns true (and clears the
 *  node) when the hull is finished. A node without a hull is left alone. */
bool AdvanceShipHull(int x, int y);

/** Deletes a decorative object that a road removes, at one node. */
void RemoveDecorUnderRoadAt(int x, int y);
/** Deletes such objects along every node of a road. */
void RemoveDecorUnderRoad(uint16_t road);
