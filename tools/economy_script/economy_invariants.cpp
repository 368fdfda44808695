// The economy's invariants over the record tables.
#include "tools/economy_script/economy_invariants.h"

#include <string>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/memory_stream.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/map/landscape.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"
#include "world/world.h"

namespace {

// Cross-checks the record tables of a running world: links are followed in both directions, and
// the records that hold others are walked and counted against the tables. Each check stops at its
// first fault and returns it as text, an empty text meaning the check passed. The complete run
// starts with a save and reload in place, so the checks after it read the loaded tables, not the
// ones the caller built. Ownership is counted in HOLDS, one counter per record, filled from the
// holders and then compared with the pool. The small figure helpers decide which meaning a
// figure's bytes and words have before a check reads them.
constexpr uint16_t none = 0xFFFF;

std::string Fault(const char* what, uint32_t index)
{
    return std::string(what) + " " + std::to_string(index);
}

// How many holders name each record of a table.
struct HOLDS {
    explicit HOLDS(uint32_t capacity) : counts(capacity, 0) {}
    // Callers may pass a record's word untested: the mark for no record is dropped here, and so is
    // an index past the table, which keeps the counter access in range.
    void Add(uint16_t index)
    {
        if (index != none && index < counts.size())
            ++counts[index];
    }
    std::vector<uint32_t> counts;
};

// Finds three kinds of fault from one counter: a record in use with 0 holders is lost, one with 2
// or more is shared, and a free one with a holder is still named by somebody. The holds must have
// been made with this pool's capacity, since the counters are indexed without a test.
template <class POOL>
std::string EachInUseHeldOnce(const POOL& pool, const HOLDS& holds, const char* what)
{
    for (uint32_t i = 0; i < pool.GetCapacity(); ++i) {
        const bool used = pool.IsInUse(static_cast<uint16_t>(i));
        if (used && holds.counts[i] != 1)
            return Fault(what, i) + " has " + std::to_string(holds.counts[i]) + " holders";
        if (!used && holds.counts[i] != 0)
            return Fault(what, i) + " is free but held";
    }
    return {};
}

bool IsDoorCarrier(const FIGURE& figure)
{
    // The no-building bit stays in the mask and so takes part in the comparison: a figure whose
    // action bits say carrier but which has that bit set does not count as one.
    return figure.GetKind() == FIGURE::at_door &&
           (figure.GetByte(door_figure::action) & (door_figure::action_bits | door_figure::no_building_bit)) ==
               door_figure::carrier;
}

uint8_t DoorAction(const FIGURE& figure)
{
    // With the no-building bit set the action bits are not looked at and the answer is no_product,
    // so callers can compare the result with a plain action.
    const uint8_t action = figure.GetByte(door_figure::action);
    return (action & door_figure::no_building_bit) != 0 ? door_figure::no_product
                                                        : static_cast<uint8_t>(action & door_figure::action_bits);
}

bool HasFightWord(const FIGURE& figure)
{
    // The fight word may only be read as a fight when this answers true. A soldier's job alone is
    // not enough: road carriers, road walkers, homeless figures and door figures with a ware are
    // left out, so whatever their word contains is not counted as a held fight.
    const uint8_t kind = figure.GetKind();
    return figure.IsOwned() && figure_field::IsSoldierJob(figure.job) && kind != FIGURE::road_carrier &&
           kind != FIGURE::road_walker && kind != FIGURE::homeless &&
           !(kind == FIGURE::at_door && figure.IsWareDoorFigure());
}

}  // namespace

std::vector<uint8_t> SaveWorldStream(WORLD& world)
{
    MEMORY_STREAM output("TRANS", nullptr, 0);
    world.Save(output);
    return output.Written();
}

std::vector<uint8_t> SaveLandscapeStream(LANDSCAPE& landscape)
{
    MEMORY_STREAM output("WORLD", nullptr, 0);
    // The packed switch belongs to the class, not to this landscape, so it is turned off again
    // after the save; otherwise later saves of any landscape would be packed too.
    LANDSCAPE::SetPackedSaving(true);
    landscape.Save(output);
    LANDSCAPE::SetPackedSaving(false);
    return output.Written();
}

std::string SaveLoadsBack(WORLD& world, LANDSCAPE& landscape)
{
    // Both streams are taken before anything is loaded, because the loads overwrite the very
    // objects being saved. They serve as the input of the loads and then as the bytes the second
    // save must match.
    const std::vector<uint8_t> layers = SaveLandscapeStream(landscape);
    const std::vector<uint8_t> tables = SaveWorldStream(world);
    try {
        MEMORY_STREAM layers_in("WORLD", layers.data(), layers.size());
        landscape.Load(layers_in);
        MEMORY_STREAM tables_in("TRANS", tables.data(), tables.size());
        world.Load(tables_in);
    } catch (const BASE_ERROR& error) {
        // A refused load becomes a fault text like any other, so a caller needs no exception
        // handling for a BASE_ERROR.
        return std::string("the save does not load: ") + error.what();
    }
    if (SaveLandscapeStream(landscape) != layers)
        return "the loaded landscape saves other bytes";
    if (SaveWorldStream(world) != tables)
        return "the loaded world saves other bytes";
    return {};
}

std::string FlagChainsSound(const WORLD& world)
{
    const FLAG_POOL& flags = *world.flags;
    const WARE_POOL& wares = *world.wares;
    for (uint16_t f = 0; f < flags.GetCapacity(); ++f) {
        if (!flags.IsUsed(f))
            continue;
        const FLAG& flag = *flags.GetRecord(f);
        if (flag.ware_count > FLAG_POOL::max_wares)
            return Fault("too many wares at flag", f);
        // Counts the wares really found in the chain. A flag with one ware in its chain but a ware
        // count of 2 ends with length 1 and is reported below.
        uint32_t length = 0;
        for (uint16_t w = flag.first_ware; w != none; w = wares.GetRecord(w)->next_ware) {
            // The length limit also ends the walk on a chain that runs in a circle and would never
            // reach its end mark. The in-use test comes before the state and the next link are
            // read from the ware.
            if (++length > FLAG_POOL::max_wares || !wares.IsInUse(w))
                return Fault("a ware of the chain is free or the chain is too long at flag", f);
            const uint8_t state = wares.GetRecord(w)->state;
            if (state != WARE::waiting && state != WARE::no_destination && state != WARE::chosen_by_carrier)
                return Fault("a ware of the chain is not lying at flag", f);
        }
        if (length != flag.ware_count)
            return Fault("the chain length differs from the ware count at flag", f);
    }
    return {};
}

// Works in two passes, since neither sees everything: the first starts from the flags and tests
// each link, the second starts from the roads and finds those in use that their flags do not link.
std::string FlagRoadLinksSymmetric(const WORLD& world)
{
    const FLAG_POOL& flags = *world.flags;
    const ROAD_TABLE& roads = *world.roads;
    for (uint16_t f = 0; f < flags.GetCapacity(); ++f) {
        if (!flags.IsUsed(f))
            continue;
        const FLAG& flag = *flags.GetRecord(f);
        for (int d = 0; d < 6; ++d) {
            const uint16_t road = flag.road[d];
            const uint16_t other = flag.neighbour[d];
            if (road == none) {
                // Road and neighbour are set or cleared together, so an empty road slot must have
                // an empty neighbour slot.
                if (other != none)
                    return Fault("a neighbour without road at flag", f);
                continue;
            }
            if (!roads.IsUsed(road))
                return Fault("a free road linked at flag", f);
            const ROAD& record = *roads.GetRecord(road);
            // A road is stored once with a start and an end, but is linked from both flags, so
            // this flag may be either end of it.
            const bool ends_match = (record.start_flag == f && record.end_flag == other) ||
                                    (record.end_flag == f && record.start_flag == other);
            if (!ends_match)
                return Fault("a road that does not join the linked flags at flag", f);
            // An open road has no flag at its far end yet, so there is nobody to ask for a link
            // back.
            if (other == FLAG::open_road)
                continue;
            // The lookup gives one road for a pair of flags, so this also holds two flags to a
            // single road between them.
            if (world.GetRoadTowards(other, f) != road)
                return Fault("no link back over the same road to flag", f);
        }
    }
    for (uint16_t r = 0; r < roads.GetCapacity(); ++r) {
        if (!roads.IsUsed(r))
            continue;
        const ROAD& road = *roads.GetRecord(r);
        if (world.GetRoadTowards(road.start_flag, road.end_flag) != r)
            return Fault("the start flag does not link road", r);
        // The end flag is only asked for a finished road; the start flag must link the road in
        // either case.
        if (!road.IsOpen() && world.GetRoadTowards(road.end_flag, road.start_flag) != r)
            return Fault("the end flag does not link road", r);
    }
    return {};
}

// Recounts the carriers from the figures and compares the result with the counter kept in each
// road. A road that counts 1 with no carrier naming it is reported as 1 counted, 0 found.
std::string RoadCarriersCounted(const WORLD& world)
{
    const ROAD_TABLE& roads = *world.roads;
    const FIGURE_POOL& figures = *world.figures;
    HOLDS carriers(roads.GetCapacity());
    for (uint32_t i = 0; i < figures.GetCapacity(); ++i) {
        if (!figures.IsInUse(static_cast<uint16_t>(i)))
            continue;
        const FIGURE& figure = *figures.GetRecord(static_cast<uint16_t>(i));
        if (!figure.IsOwned())
            continue;
        // The road's index lies in a different word for a carrier on the road and one in a door,
        // so the kind must be settled before the word is read.
        if (figure.GetKind() == FIGURE::road_carrier)
            carriers.Add(figure.GetWord(road_figure::road));
        else if (IsDoorCarrier(figure))
            carriers.Add(figure.GetWord(road_figure::door_road));
    }
    for (uint16_t r = 0; r < roads.GetCapacity(); ++r) {
        // A free road is expected to have 0 carriers, so a carrier that still names a removed road
        // is found as well.
        const uint32_t counted = roads.IsUsed(r) ? roads.GetRecord(r)->carriers : 0;
        if (counted != carriers.counts[r])
            return Fault("carriers counted differ from the carriers on road", r) + ": " + std::to_string(counted) +
                   " counted, " + std::to_string(carriers.counts[r]) + " found";
    }
    return {};
}

std::string ServedRequestsNamedBack(const WORLD& world)
{
    const REQUEST_POOL& requests = *world.requests;
    for (uint32_t i = 0; i < requests.GetCapacity(); ++i) {
        const auto r = static_cast<uint16_t>(i);
        if (!requests.IsInUse(r) || requests.GetRecord(r)->kind != REQUEST_POOL::kind_served)
            continue;
        const REQUEST& request = *requests.GetRecord(r);
        // The purpose decides which table the assigned index belongs to: 255 means a ware, any
        // other value a figure. The record must be in use before its link back is read.
        if (request.purpose == 255) {
            if (!world.wares->IsInUse(request.assigned) || world.wares->GetRecord(request.assigned)->request != r)
                return Fault("the ware does not name served request", r);
            continue;
        }
        if (!world.figures->IsInUse(request.assigned))
            return Fault("the figure of served request is free:", r);
        const FIGURE& figure = *world.figures->GetRecord(request.assigned);
        // A figure can name its request in two ways: as a walker on the road, or while still at
        // the door with one of two actions. The kind is tested along with the word because the
        // request's index lies in a different word in each case.
        const bool walker = figure.GetKind() == FIGURE::road_walker &&
                            figure.GetWord(road_walker_figure::request) == r;
        const uint8_t action = DoorAction(figure);
        const bool leaving = figure.GetKind() == FIGURE::at_door &&
                             (action == door_figure::take_place || action == door_figure::store_leaver) &&
                             figure.GetWord(door_figure::subject) == r;
        if (!walker && !leaving)
            return Fault("the figure does not name served request", r);
    }
    return {};
}

std::string RecordsHeldOnce(const WORLD& world)
{
    HOLDS wares(world.wares->GetCapacity());
    HOLDS cursors(world.anim_cursors->GetCapacity());
    HOLDS routes(world.routes->GetCapacity());
    HOLDS fights(world.fights->GetCapacity());
    for (uint16_t f = 0; f < world.flags->GetCapacity(); ++f) {
        if (!world.flags->IsUsed(f))
            continue;
        // Relies on sound chains: only the end mark or an index past the table stops this walk, so
        // FlagChainsSound should have passed before.
        for (uint16_t w = world.flags->GetRecord(f)->first_ware; w != none && w < wares.counts.size();
             w = world.wares->GetRecord(w)->next_ware)
            wares.Add(w);
    }
    for (uint32_t i = 0; i < world.buildings->GetCapacity(); ++i) {
        if (world.buildings->IsInUse(static_cast<uint16_t>(i)))
            cursors.Add(world.buildings->GetRecord(static_cast<uint16_t>(i))->animation);
    }
    for (uint32_t i = 0; i < world.ships->GetCapacity(); ++i) {
        if (world.ships->IsInUse(static_cast<uint16_t>(i)))
            routes.Add(world.ships->GetRecord(static_cast<uint16_t>(i))->route);
    }
    for (uint32_t i = 0; i < world.figures->GetCapacity(); ++i) {
        if (!world.figures->IsInUse(static_cast<uint16_t>(i)))
            continue;
        const FIGURE& figure = *world.figures->GetRecord(static_cast<uint16_t>(i));
        if (!figure.IsOwned())
            continue;
        // Asked apart from the switch below, because a figure with a fight may also hold a cursor,
        // route or ware through its kind.
        if (HasFightWord(figure))
            fights.Add(figure.GetWord(figure_field::fight));
        switch (figure.GetKind()) {
        case FIGURE::road_carrier:
            // A carrier on his way to fetch a ware names it while it still
            // lies in its flag's chain.
            if ((figure.GetByte(road_figure::carrier_state) & road_figure::state_bits) != road_figure::state_fetching)
                wares.Add(figure.GetWord(road_figure::carrier_ware));
            cursors.Add(figure.GetWord(road_figure::carrier_animation));
            break;
        case FIGURE::cross_country:
            routes.Add(figure.GetWord(cross_country_figure::route));
            break;
        case FIGURE::working:
            cursors.Add(figure.GetWord(working_figure::cursor));
            break;
        case FIGURE::at_door: {
            // The same cargo word is a ware for carriers and ware bearers but a route for a figure
            // leaving for work; under other actions it is not counted as either.
            const uint8_t action = DoorAction(figure);
            if (action == door_figure::carrier || action == door_figure::ware_bearer)
                wares.Add(figure.GetWord(door_figure::cargo));
            else if (action == door_figure::leaving_for_work)
                routes.Add(figure.GetWord(door_figure::cargo));
            break;
        }
        default:
            break;
        }
    }
    std::string fault = EachInUseHeldOnce(*world.wares, wares, "ware");
    if (fault.empty())
        fault = EachInUseHeldOnce(*world.anim_cursors, cursors, "animation cursor");
    if (fault.empty())
        fault = EachInUseHeldOnce(*world.routes, routes, "route");
    if (fault.empty())
        fault = EachInUseHeldOnce(*world.fights, fights, "fight");
    return fault;
}

std::string EconomyInvariants(WORLD& world, LANDSCAPE& landscape)
{
    std::string fault = SaveLoadsBack(world, landscape);
    // The order matters: the chains are proved finite before RecordsHeldOnce walks them. Once a
    // check has failed, the test at the top of the loop keeps the later ones from running.
    for (auto check : {FlagChainsSound, FlagRoadLinksSymmetric, RoadCarriersCounted, ServedRequestsNamedBack,
                       RecordsHeldOnce}) {
        if (!fault.empty())
            return fault;
        fault = check(world);
    }
    return fault;
}
