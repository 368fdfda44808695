// For tests: what a running economy keeps true between steps, checked on
// the published world. Each check answers an empty text when it holds,
// else what is wrong, naming the record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WORLD;
class LANDSCAPE;

/** The world's "TRANS" stream and the landscape's "WORLD" stream, as a
 *  save writes them (the landscape packed). */
std::vector<uint8_t> SaveWorldStream(WORLD& world);
std::vector<uint8_t> SaveLandscapeStream(LANDSCAPE& landscape);

/** The world and the landscape are saved to memory and loaded back in
 *  their place through every load check; loaded, they save the same bytes
 *  again. */
std::string SaveLoadsBack(WORLD& world, LANDSCAPE& landscape);
/** Each flag's chain holds exactly its ware count (at most 8) of wares,
 *  each in use and lying there (waiting, without destination, or chosen
 *  by a carrier). */
std::string FlagChainsSound(const WORLD& world);
/** Each flag link names a road in use that runs between the two flags, and
 *  the other flag links back over the same road; each road's flags link
 *  to it. */
std::string FlagRoadLinksSymmetric(const WORLD& world);
/** Each road's carrier count equals the carriers on it, walking or in a
 *  door. */
std::string RoadCarriersCounted(const WORLD& world);
/** Each served request's ware or figure names it back. */
std::string ServedRequestsNamedBack(const WORLD& world);
/** Every ware, animation cursor, route and fight in use has exactly one
 *  holder. */
std::string RecordsHeldOnce(const WORLD& world);
/** Every check above, the first fault found. */
std::string EconomyInvariants(WORLD& world, LANDSCAPE& landscape);
