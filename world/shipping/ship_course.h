// The course of a ship: where its figure lies and the stored route over its
// water that takes it somewhere.
#pragma once

#include <cstdint>

struct SHIP;

/** The node the ship's figure lies on; false when the ship has no figure. */
bool ShipNode(const SHIP& ship, uint16_t& x, uint16_t& y);
/** The ship in use at the index and the node it lies on; null when there
 *  is none or it has no figure. */
SHIP* ShipWithNode(uint16_t index, uint16_t& x, uint16_t& y);
/** Frees the ship's route, if any. */
void FreeShipRoute(SHIP& ship);
/** A new route over the ship's water from its node to (x, y) within 250
 *  steps: the ship sails (state 2) and true; without a path the route is
 *  freed and false. */
bool SailTo(SHIP& ship, uint16_t x, uint16_t y);
