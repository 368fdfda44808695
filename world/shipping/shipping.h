// Ships and harbours working together: launching ships, their course
// between harbours and the expeditions that found new harbours.
#pragma once

#include <cstdint>

struct SHIP;
struct BUILDING;
class SHIP_POOL;
class HARBOUR_POOL;

namespace ship_figure {
inline constexpr int owner = 12;  // the owning player
inline constexpr int ship = 13;   // the SHIP record
inline constexpr uint8_t speed = 16;
inline constexpr uint8_t path_steps = 250;
}  // namespace ship_figure

namespace ship_order {
inline constexpr uint8_t found_harbour = 254;
}  // namespace ship_order

/** The ship in CURRENT_FIGURE takes its step. */
void ShipStep();
/** The harbour's count of builders gathered for an expedition goes up by
 *  one. */
void GatherExpeditionBuilder(uint16_t harbour);
/** A new ship of the owner on (x, y), sailing the water region beside it;
 *  its figure, or 0xFFFF when none is made. */
uint16_t LaunchShip(uint16_t x, uint16_t y, uint8_t owner);
/** The ship window's orders to an expedition: found a harbour here (254)
 *  or sail to the harbour site found in direction 0-5; true when obeyed. */
bool ExpeditionOrder(uint16_t ship, uint8_t order);
/** Looks for harbour sites around the ship, ring by ring, one per
 *  direction. With direction 255 the ship notes in which directions there
 *  are sites, and the answer is whether there is any; otherwise the site
 *  of that direction becomes the ship's target, true when there is one. */
bool ExpeditionScan(uint16_t ship, uint8_t direction);
/** The expedition ship founds a harbour at a site beside its node; true
 *  when the harbour stands. */
bool FoundHarbour(uint16_t ship);
/** The ship lying at its harbour: unloads, and takes the expedition or
 *  loads for its next harbour or explores the coast. */
void ShipArrive(uint16_t ship);
/** The ship takes the harbour's ready expedition when a site is in reach;
 *  otherwise the expedition goes back into the harbour's store. */
bool TakeExpedition(uint16_t ship);
/** Loads what the destination harbour lacks from the harbour the ship lies
 *  at, up to the ship's capacity. */
void LoadShip(uint16_t ship, uint16_t from, uint16_t to);
/** The harbours that requests wait on lose the harbour. */
void ForgetHarbourInRequests(uint16_t harbour);
/** The harbour's own store gives one unit of ware 1 or 2 to the harbour's
 *  expedition; false when the building is no harbour preparing one or its
 *  store holds none. */
bool GiveExpeditionWare(const BUILDING& building, uint8_t ware);
/** A ware of ware 1 or 2 brought for the expedition of a harbour preparing
 *  one joins the expedition's stock; false, leaving the ware to the
 *  caller, when the building is no such harbour or the ware another. */
bool GatherExpeditionWare(const BUILDING& building, uint8_t ware);
/** The harbour's own store gives a builder (a carrier with the tool may
 *  become one) to the harbour's expedition; false when it cannot. */
bool GiveExpeditionBuilder(const BUILDING& building);
