// Links between the record tables: a small set of tables whose records link
// each other passes, and each link moved just past its table fails.
#include "world/pools/record_links.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/test_heap.h"
#include "world/missions/trigger_pool.h"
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
    TRIGGER_POOL triggers;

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
        building.state = 0x0044;  // a site with its builder
        building.extra = 0;
        stores.GetRecord(stores.CreateRecord())->building = 0;
        harbours.GetRecord(harbours.CreateRecord())->building = 0;
        garrisons.GetRecord(garrisons.CreateRecord())->building = 0;
        FIGHT& fight = *fights.GetRecord(fights.CreateRecord());
        fight.figure = 0;
        fight.opponent = 0xFFFF;
        SHIP& ship = *ships.GetRecord(ships.CreateRecord());
        ship.state_mode = SHIP::state_idle | SHIP::mode_service;
        ship.figure = 0;
        ship.route = 0xFFFF;
        ship.harbour_or_x = 0xFFFF;
        TRIGGER& trigger = *triggers.GetRecord(triggers.Create());
        trigger.number = 1;
        trigger.kind = 3;
        trigger.parameters[0] = 30;
        trigger.building_types[0] = 31;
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
        tables.triggers = &triggers;
        return tables;
    }
};

// Figure 0 as an owned figure of the job and kind, its other words sound.
FIGURE* Owned(LINKED_TABLES& t, uint8_t job, uint8_t kind)
{
    FIGURE& figure = *t.figures.GetRecord(0);
    for (int offset = 9; offset < 18; offset += 2)
        figure.SetByte(offset, 0xFF);
    figure.SetWord(16, 0xFFFF);
    figure.owner_kind = static_cast<uint8_t>(kind << FIGURE::kind_shift | 1);
    figure.job = job;
    return &figure;
}

// Figure 0 as a door figure of the action byte, subject and cargo.
void Door(LINKED_TABLES& t, uint8_t action, uint16_t subject, uint16_t cargo)
{
    FIGURE* figure = Owned(t, 22, FIGURE::at_door);
    figure->SetWord(9, 0xFFFF);
    figure->SetByte(12, action);
    figure->SetWord(13, subject);
    figure->SetWord(15, cargo);
}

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
        // The same words are sound where the action or kind names nothing
        // there, and where they are in their tables.
        const std::function<void(LINKED_TABLES&)> sound_figures[] = {
            [](LINKED_TABLES& t) { Door(t, 0x80, 0, 0xFFFF); },
            [](LINKED_TABLES& t) { Door(t, 0xC1, 0xFFFF, 0); },
            [](LINKED_TABLES& t) { Door(t, 0x06, 0, 0x03); },
            [](LINKED_TABLES& t) { Door(t, 0x08 | 0x04, 200, 500); },
            [](LINKED_TABLES& t) { Owned(t, 24, FIGURE::road_walker)->SetWord(9, 100); },
            [](LINKED_TABLES& t) { Owned(t, 24, FIGURE::working)->SetWord(9, 0); },
            [](LINKED_TABLES& t) { Owned(t, 6, FIGURE::cross_country)->SetWord(9, 500); },
        };
        for (const auto& make : sound_figures) {
            LINKED_TABLES tables;
            make(tables);
            EXPECT_TRUE(RecordLinksInRange(tables.Pointers()));
        }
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
        {"site to builder", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.buildings.GetRecord(0)->extra = 2000; }},
        {"store to building", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.stores.GetRecord(0)->building = 200; }},
        {"garrison to building",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { t.garrisons.GetRecord(0)->building = 200; }},
        {"fight to opponent", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.fights.GetRecord(0)->opponent = 2000; }},
        {"ship to route", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.ships.GetRecord(0)->route = 50; }},
        {"missing road table", [](LINKED_TABLES&, WORLD_POINTERS& p) { p.roads = nullptr; }},
        {"trigger kind", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.triggers.GetRecord(0)->kind = 18; }},
        {"trigger to ware", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.triggers.GetRecord(0)->parameters[0] = 31; }},
        {"trigger to building type",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { t.triggers.GetRecord(0)->building_types[0] = 32; }},
        {"carrier to ware", [](LINKED_TABLES& t, WORLD_POINTERS&) { Owned(t, 0, FIGURE::road_carrier)->SetWord(14, 200); }},
        {"door figure taking its place to request",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { Door(t, 0x80, 500, 0xFFFF); }},
        {"door carrier to road", [](LINKED_TABLES& t, WORLD_POINTERS&) { Door(t, 0xC1, 4, 0); }},
        {"door carrier to ware", [](LINKED_TABLES& t, WORLD_POINTERS&) { Door(t, 0xC1, 0, 200); }},
        {"ware bearer to building", [](LINKED_TABLES& t, WORLD_POINTERS&) { Door(t, 0x42, 200, 0); }},
        {"ware bearer to ware", [](LINKED_TABLES& t, WORLD_POINTERS&) { Door(t, 0x42, 0, 200); }},
        {"store leaver to request", [](LINKED_TABLES& t, WORLD_POINTERS&) { Door(t, 0x03, 500, 0); }},
        {"worker leaving to route", [](LINKED_TABLES& t, WORLD_POINTERS&) { Door(t, 0x04, 0, 50); }},
        {"product bearer to building", [](LINKED_TABLES& t, WORLD_POINTERS&) { Door(t, 0x06, 200, 3); }},
        {"working figure to cursor",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { Owned(t, 0, FIGURE::working)->SetWord(16, 200); }},
        {"builder at work to building",
         [](LINKED_TABLES& t, WORLD_POINTERS&) {
             t.figures.GetRecord(0)->job = FIGURE::building_bound;
             t.figures.GetRecord(0)->SetWord(12, 0xFFFF);
         }},
        {"soldier to fight",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { Owned(t, 24, FIGURE::cross_country)->SetWord(9, 100); }},
        {"ship to harbour", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.ships.GetRecord(0)->harbour_or_x = 200; }},
        {"ship figure to ship",
         [](LINKED_TABLES& t, WORLD_POINTERS&) {
             t.figures.GetRecord(0)->owner_kind = FIGURE::ownerless;
             t.figures.GetRecord(0)->job = FIGURE::ship;
             t.figures.GetRecord(0)->SetWord(13, 200);
         }},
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
