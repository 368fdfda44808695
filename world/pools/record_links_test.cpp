// Links between the record tables: a small set of tables whose records link
// each other passes, and each link moved just past its table fails.
#include "world/pools/record_links.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/test_heap.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"

namespace {

// One record in every table, each linking the others at index 0.
struct LINKED_TABLES {
    FLAG_POOL flags{4};
    ROAD_TABLE roads{4};
    WARE_POOL wares;
    FIGURE_POOL figures;
    REQUEST_POOL requests;
    BUILDING_POOL buildings;
    STORE_POOL stores;
    HARBOUR_POOL harbours;
    ANIMCURSOR_POOL anim_cursors;
    GARRISON_POOL garrisons;
    FIGHT_POOL fights;
    SHIP_POOL ships;
    ROUTE_POOL routes;

    LINKED_TABLES()
    {
        FLAG& flag = *flags.GetRecord(flags.CreateRecord());
        flag.road[0] = 0;
        flag.first_ware = 0;
        ROAD& road = *roads.GetRecord(roads.CreateRecord());
        road.start_flag = 0;
        road.end_flag = ROAD::open_end;
        road.request = 0;
        WARE& ware = *wares.GetRecord(wares.CreateRecord());
        ware.next_ware = 0xFFFF;
        ware.next_flag = 0;
        ware.request = 0;
        figures.GetRecord(figures.CreateRecord())->x = 1;
        REQUEST& request = *requests.GetRecord(requests.CreateRecord());
        request.flag = 0;
        request.purpose = 255;
        request.assigned = 0;
        request.harbour = 0xFFFF;
        BUILDING& building = *buildings.GetRecord(buildings.CreateRecord());
        building.flag = 0;
        building.animation = 0xFFFF;
        stores.GetRecord(stores.CreateRecord())->building = 0;
        harbours.GetRecord(harbours.CreateRecord())->building = 0;
        garrisons.GetRecord(garrisons.CreateRecord())->building = 0;
        FIGHT& fight = *fights.GetRecord(fights.CreateRecord());
        fight.figure = 0;
        fight.opponent = 0xFFFF;
        SHIP& ship = *ships.GetRecord(ships.CreateRecord());
        ship.figure = 0;
        ship.route = 0xFFFF;
    }

    WORLD_POINTERS Pointers()
    {
        WORLD_POINTERS tables;
        tables.flags = &flags;
        tables.roads = &roads;
        tables.wares = &wares;
        tables.figures = &figures;
        tables.requests = &requests;
        tables.buildings = &buildings;
        tables.stores = &stores;
        tables.harbours = &harbours;
        tables.anim_cursors = &anim_cursors;
        tables.garrisons = &garrisons;
        tables.fights = &fights;
        tables.ships = &ships;
        tables.routes = &routes;
        return tables;
    }
};

struct BROKEN_LINK {
    const char* name;
    std::function<void(LINKED_TABLES&, WORLD_POINTERS&)> apply;
};

TEST(RecordLinksTest, EveryLinkMustStayInsideItsTable)
{
    UseTestHeap();
    {
        LINKED_TABLES sound;
        EXPECT_TRUE(RecordLinksInRange(sound.Pointers()));
    }
    const BROKEN_LINK cases[] = {
        {"flag to road", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.flags.GetRecord(0)->road[3] = 4; }},
        {"flag to ware", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.flags.GetRecord(0)->first_ware = 200; }},
        {"road to end flag", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.roads.GetRecord(0)->end_flag = 4; }},
        {"road to request", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.roads.GetRecord(0)->request = 500; }},
        {"ware to flag", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.wares.GetRecord(0)->next_flag = 4; }},
        {"request to flag", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.requests.GetRecord(0)->flag = 4; }},
        {"request to ware", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.requests.GetRecord(0)->assigned = 200; }},
        {"request to figure",
         [](LINKED_TABLES& t, WORLD_POINTERS&) {
             t.requests.GetRecord(0)->purpose = 0;
             t.requests.GetRecord(0)->assigned = 2000;
         }},
        {"building to cursor", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.buildings.GetRecord(0)->animation = 200; }},
        {"store to building", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.stores.GetRecord(0)->building = 200; }},
        {"garrison to building",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { t.garrisons.GetRecord(0)->building = 200; }},
        {"fight to opponent", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.fights.GetRecord(0)->opponent = 2000; }},
        {"ship to route", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.ships.GetRecord(0)->route = 50; }},
        {"missing road table", [](LINKED_TABLES&, WORLD_POINTERS& p) { p.roads = nullptr; }},
    };
    for (const BROKEN_LINK& broken : cases) {
        SCOPED_TRACE(broken.name);
        LINKED_TABLES tables;
        WORLD_POINTERS pointers = tables.Pointers();
        broken.apply(tables, pointers);
        EXPECT_FALSE(RecordLinksInRange(pointers));
    }
}

}  // namespace
