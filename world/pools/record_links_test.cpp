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
    // Both tables are made with room for 4, so the cases below use index 4 as the first one past
    // them. A road index of 3 would still be in range.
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

    // Fills every table with its first record and links them by index 0, so later code can fetch
    // any of them with GetRecord(0). The links are plain numbers: the flag may name road 0 and
    // ware 0 before either is created, because nothing is checked until RecordLinksInRange runs
    // over the finished set. This set has to stay sound, since each failing case is this set with
    // one thing spoiled.
    LINKED_TABLES()
    {
        FLAG& flag = *flags.GetRecord(flags.CreateRecord());
        flag.road[0] = 0;
        flag.first_ware = 0;
        ROAD& road = *roads.GetRecord(roads.CreateRecord());
        road.start_flag = 0;
        // An open road has no end flag, so this marker must pass although it is no index into the
        // flag table. Ordinary links use 0xFFFF for none.
        road.end_flag = ROAD::open_end;
        road.request = 0;
        WARE& ware = *wares.GetRecord(wares.CreateRecord());
        ware.next_ware = 0xFFFF;
        ware.next_flag = 0;
        ware.request = 0;
        figures.GetRecord(figures.CreateRecord())->x = 1;
        REQUEST& request = *requests.GetRecord(requests.CreateRecord());
        request.flag = 0;
        // The purpose decides what the assigned index names. With 255 it is a ware, so 0 means
        // ware 0 and 200 is out of range; with purpose 0 the same field is a figure index, where
        // 200 would still fit.
        request.purpose = 255;
        request.assigned = 0;
        request.harbour = 0xFFFF;
        BUILDING& building = *buildings.GetRecord(buildings.CreateRecord());
        building.flag = 0;
        building.animation = 0xFFFF;
        building.state = 0x0044;  // a site with its builder
        // The state above makes this word the builder's figure index. Change the state and the
        // builder case further down no longer tests that link.
        building.extra = 0;
        stores.GetRecord(stores.CreateRecord())->building = 0;
        harbours.GetRecord(harbours.CreateRecord())->building = 0;
        *garrisons.GetRecord(garrisons.CreateRecord()) = GARRISON{0, 2, 7, 1, 3, {1, 0, 2, 0, 0}, 9};
        FIGHT& fight = *fights.GetRecord(fights.CreateRecord());
        // The side in the kind selects the table that the target belongs to: a figure for a
        // defender, a building for an attacker. The low bits hold the phase, here 3.
        fight.kind = FIGHT::defender | 3;
        fight.figure = 0;
        fight.opponent = 0xFFFF;
        // Figure 1 is never created, only figure 0. The link still has to pass, so this check asks
        // for a place inside the table and not for a record in use.
        fight.target = 1;
        SHIP& ship = *ships.GetRecord(ships.CreateRecord());
        ship.state_mode = SHIP::state_idle | SHIP::mode_service;
        ship.figure = 0;
        ship.route = 0xFFFF;
        // In this idle service state the word is read as a harbour index, and 0xFFFF means none.
        // The harbour case relies on that reading when it stores 200 here.
        ship.harbour_or_x = 0xFFFF;
        TRIGGER& trigger = *triggers.GetRecord(triggers.Create());
        trigger.number = 1;
        // The kind gives the parameters their meaning. For kind 3 the first parameter is a ware
        // type, with 30 the highest that passes, and building type 31 is likewise the last one
        // accepted; the cases add one to each.
        trigger.kind = 3;
        trigger.parameters[0] = 30;
        trigger.building_types[0] = 31;
    }

    // Returns a fresh set of pointers into this object's own members, so the object must outlive
    // the result and stay where it is. Setting a pointer to null in the result hides a table from
    // the check without touching the table itself.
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
    // The shift binds tighter than the or, so the kind goes into the upper bits and owner 1 into
    // the lower ones. The cast is needed because the expression is computed as int.
    figure.owner_kind = static_cast<uint8_t>(kind << FIGURE::kind_shift | 1);
    figure.job = job;
    return &figure;
}

// Figure 0 as a door figure of the action byte, subject and cargo.
void Door(LINKED_TABLES& t, uint8_t action, uint16_t subject, uint16_t cargo)
{
    // Owned has to run first: the cargo word written last covers bytes 15 and 16, and Owned fills
    // the word at 16, which would spoil the cargo.
    FIGURE* figure = Owned(t, 22, FIGURE::at_door);
    figure->SetWord(9, 0xFFFF);
    // The action byte tells how subject and cargo are read. With 0x80 the subject is a request,
    // with 0xC1 a road and with 0x42 a building. Under 0x04 the cargo is a route and 50 fails, yet
    // with bit 0x08 added even 500 passes, because the words then name nothing that is checked.
    figure->SetByte(12, action);
    figure->SetWord(13, subject);
    figure->SetWord(15, cargo);
}

// Figure 0 as a wild animal of the type, chosen by the hunter.
void Animal(LINKED_TABLES& t, uint8_t type, uint16_t hunter)
{
    // Does not go through Owned, because a wild animal has no owner; job and owner together mark
    // it. Types 0 to 9 pass and 10 is the first refused. A hunter of 0xFFFF means that none has
    // chosen the animal.
    FIGURE& figure = *t.figures.GetRecord(0);
    figure.owner_kind = FIGURE::ownerless;
    figure.job = FIGURE::animal;
    figure.SetByte(12, type);
    figure.SetWord(16, hunter);
}

// Figure 0 as a carrier at the start of road 0 (an open road without inner
// nodes), idle, with nothing to carry.
FIGURE* Carrier(LINKED_TABLES& t)
{
    // The fields written here cover bytes 9 to 17 without a gap: variant, idle cursor, road, ware,
    // place on the road and state. Nothing that Owned put there remains, so a case that changes
    // one field of the returned figure breaks just that field.
    FIGURE* figure = Owned(t, FIGURE::no_job, FIGURE::road_carrier);
    figure->SetByte(9, 0);
    figure->SetWord(10, 0xFFFF);
    figure->SetWord(12, 0);
    figure->SetWord(14, 0xFFFF);
    // The place counts nodes from the road's start. Road 0 has no inner nodes, so 0 is its start
    // and 1 its end, and 2 lies past the road.
    figure->SetByte(16, 0);
    figure->SetByte(17, 0);
    return figure;
}

// Figure 0 as a road walker of the job at the start of road 0 with the
// purpose and its goal flag or request.
FIGURE* Walker(LINKED_TABLES& t, uint8_t purpose, uint16_t goal, uint8_t job = 5)
{
    // The low bits of the purpose choose the table for the goal: 1 means a flag, so 3 passes and 4
    // fails, while 3 means a request, so 500 fails. Bit 0x08 may be added without changing that,
    // but a purpose of 5 is refused. Word 9 is not read as a fight for a road walker, even with
    // the soldier's job 24, which is why 100 passes there.
    FIGURE* figure = Owned(t, job, FIGURE::road_walker);
    figure->SetWord(12, 0);
    figure->SetWord(14, goal);
    figure->SetByte(16, 0);
    figure->SetByte(17, purpose);
    return figure;
}

// A case receives both the tables and the pointers, because most cases spoil a record while the
// missing table case must clear a pointer.
struct BROKEN_LINK {
    const char* name;
    std::function<void(LINKED_TABLES&, WORLD_POINTERS&)> apply;
};

TEST(RecordLinksTest, EveryLinkMustStayInsideItsTable)
{
    UseTestHeap();
    {
        // The untouched set must pass first. If it failed, every broken case below would return
        // false as well and prove nothing about its own link.
        LINKED_TABLES sound;
        EXPECT_TRUE(RecordLinksInRange(sound.Pointers()));
        // The same words are sound where the action or kind names nothing
        // there, and where they are in their tables.
        const std::function<void(LINKED_TABLES&)> sound_figures[] = {
            [](LINKED_TABLES& t) { Door(t, 0x80, 0, 0xFFFF); },
            [](LINKED_TABLES& t) { Door(t, 0xC1, 0xFFFF, 0); },
            [](LINKED_TABLES& t) { Door(t, 0x06, 0, 0x03); },
            [](LINKED_TABLES& t) { Door(t, 0x08 | 0x04, 200, 500); },
            [](LINKED_TABLES& t) { Walker(t, 0, 0, 24)->SetWord(9, 100); },
            [](LINKED_TABLES& t) { Walker(t, 1 | 0x08, 3)->SetByte(16, 1); },
            [](LINKED_TABLES& t) { Walker(t, 4, 499); },
            [](LINKED_TABLES& t) { Carrier(t); },
            [](LINKED_TABLES& t) {
                // A loaded carrier at the upper limits: variant 2, cursor 199, the far end of the
                // road, and state 4 with bit 0x08 set. The whole byte is 12, so the check has to
                // separate the state from that bit before comparing; plain state 5 fails.
                FIGURE* carrier = Carrier(t);
                carrier->SetByte(9, 2);
                carrier->SetWord(10, 199);
                carrier->SetWord(14, 0);
                carrier->SetByte(16, 1);
                carrier->SetByte(17, 4 | 0x08);
            },
            [](LINKED_TABLES& t) { Owned(t, 24, FIGURE::working)->SetWord(9, 0); },
            [](LINKED_TABLES& t) {
                // For job 6 word 9 names the hunted animal among the figures, so 500 passes. For a
                // soldier the same word names a fight, and 100 is already too high. Word 16 keeps
                // the 0xFFFF from Owned, meaning no route.
                FIGURE* hunter = Owned(t, 6, FIGURE::cross_country);
                hunter->SetWord(9, 500);
                hunter->SetByte(12, 0x0B);
            },
            [](LINKED_TABLES& t) { Animal(t, 9, 1999); },
            [](LINKED_TABLES& t) { Animal(t, 0, 0xFFFF); },
        };
        // Each figure gets its own tables, so words left by one maker can't make the next one pass
        // or fail.
        for (const auto& make : sound_figures) {
            LINKED_TABLES tables;
            make(tables);
            EXPECT_TRUE(RecordLinksInRange(tables.Pointers()));
        }
    }
    // Each case makes one link or value wrong in an otherwise sound set, mostly by storing the
    // first index past the table. The garrison cases rest on a sum instead: the ranks 1, 0, 2, 0,
    // 0 add up to the 3 soldiers present. Setting ranks[4] to 1 makes 4, one too many, and setting
    // ranks[2] to 1 makes 2, one too few.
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
             // The purpose has to change along with the index, or assigned would still be checked
             // as a ware and the figure link would go untested.
             t.requests.GetRecord(0)->purpose = 0;
             t.requests.GetRecord(0)->assigned = 2000;
         }},
        {"building to cursor", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.buildings.GetRecord(0)->animation = 200; }},
        {"site to builder", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.buildings.GetRecord(0)->extra = 2000; }},
        {"store to building", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.stores.GetRecord(0)->building = 200; }},
        {"garrison to building",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { t.garrisons.GetRecord(0)->building = 200; }},
        {"garrison owner 8", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.garrisons.GetRecord(0)->owner = 8; }},
        {"garrison threat 3", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.garrisons.GetRecord(0)->threat = 3; }},
        {"garrison ranks beyond those present",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { t.garrisons.GetRecord(0)->ranks[4] = 1; }},
        {"garrison ranks short of those present",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { t.garrisons.GetRecord(0)->ranks[2] = 1; }},
        {"fight to opponent", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.fights.GetRecord(0)->opponent = 2000; }},
        {"fight of no side", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.fights.GetRecord(0)->kind = 0x0003; }},
        {"fight of two sides", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.fights.GetRecord(0)->kind = 0x1403; }},
        {"fight with a stray bit", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.fights.GetRecord(0)->kind = 0x0808; }},
        {"fight of a side in phase 5",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { t.fights.GetRecord(0)->kind = 0x0C05; }},
        {"defender to figure", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.fights.GetRecord(0)->target = 2000; }},
        {"attacker to building",
         [](LINKED_TABLES& t, WORLD_POINTERS&) {
             // 200 is a valid figure index but lies past the buildings, so this fails only if the
             // attacker's target is really looked up as a building.
             t.fights.GetRecord(0)->kind = FIGHT::attacker;
             t.fights.GetRecord(0)->target = 200;
         }},
        {"ship to route", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.ships.GetRecord(0)->route = 50; }},
        {"missing road table", [](LINKED_TABLES&, WORLD_POINTERS& p) { p.roads = nullptr; }},
        {"trigger kind", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.triggers.GetRecord(0)->kind = 18; }},
        {"trigger to ware", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.triggers.GetRecord(0)->parameters[0] = 31; }},
        {"trigger to building type",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { t.triggers.GetRecord(0)->building_types[0] = 32; }},
        {"carrier to ware", [](LINKED_TABLES& t, WORLD_POINTERS&) { Carrier(t)->SetWord(14, 200); }},
        {"carrier to road", [](LINKED_TABLES& t, WORLD_POINTERS&) { Carrier(t)->SetWord(12, 4); }},
        {"carrier to a free road", [](LINKED_TABLES& t, WORLD_POINTERS&) { Carrier(t)->SetWord(12, 1); }},
        {"carrier to idle cursor", [](LINKED_TABLES& t, WORLD_POINTERS&) { Carrier(t)->SetWord(10, 200); }},
        {"carrier state", [](LINKED_TABLES& t, WORLD_POINTERS&) { Carrier(t)->SetByte(17, 5); }},
        {"carrier variant", [](LINKED_TABLES& t, WORLD_POINTERS&) { Carrier(t)->SetByte(9, 3); }},
        {"carrier past its road's end", [](LINKED_TABLES& t, WORLD_POINTERS&) { Carrier(t)->SetByte(16, 2); }},
        {"walker to road", [](LINKED_TABLES& t, WORLD_POINTERS&) { Walker(t, 0, 0)->SetWord(12, 4); }},
        {"walker past its road's end", [](LINKED_TABLES& t, WORLD_POINTERS&) { Walker(t, 0, 0)->SetByte(16, 2); }},
        {"walker purpose", [](LINKED_TABLES& t, WORLD_POINTERS&) { Walker(t, 5, 0); }},
        {"walker to goal flag", [](LINKED_TABLES& t, WORLD_POINTERS&) { Walker(t, 1, 4); }},
        {"walker to request", [](LINKED_TABLES& t, WORLD_POINTERS&) { Walker(t, 3, 500); }},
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
             // A builder at work must have a building, so the usual 0xFFFF for none is not
             // accepted in word 12.
             t.figures.GetRecord(0)->job = FIGURE::building_bound;
             t.figures.GetRecord(0)->SetWord(12, 0xFFFF);
         }},
        {"animal of type 10", [](LINKED_TABLES& t, WORLD_POINTERS&) { Animal(t, 10, 0xFFFF); }},
        {"animal to hunter", [](LINKED_TABLES& t, WORLD_POINTERS&) { Animal(t, 1, 2000); }},
        {"soldier to fight",
         [](LINKED_TABLES& t, WORLD_POINTERS&) { Owned(t, 24, FIGURE::cross_country)->SetWord(9, 100); }},
        {"walker to target flag",
         [](LINKED_TABLES& t, WORLD_POINTERS&) {
             FIGURE* walker = Owned(t, 1, FIGURE::cross_country);
             // With 0x09 in byte 12 the walker heads for a flag and word 14 holds its index; 4 is
             // the first past the flag table.
             walker->SetByte(12, 0x09);
             walker->SetWord(14, 4);
         }},
        {"walker to route",
         [](LINKED_TABLES& t, WORLD_POINTERS&) {
             FIGURE* walker = Owned(t, 1, FIGURE::cross_country);
             // With 0x0B the walker follows a route held in word 16. Owned leaves 0xFFFF there,
             // which would count as no route, so the index must be set after it.
             walker->SetByte(12, 0x0B);
             walker->SetWord(16, 200);
         }},
        {"walker of no target kind", [](LINKED_TABLES& t, WORLD_POINTERS&) { Owned(t, 1, FIGURE::cross_country); }},
        {"hunter to animal",
         [](LINKED_TABLES& t, WORLD_POINTERS&) {
             FIGURE* hunter = Owned(t, 6, FIGURE::cross_country);
             hunter->SetByte(12, 0x0B);
             // Apart from this word the figure matches the hunter that passes above, so the
             // failure comes from the animal index alone: 500 is inside the figure table, 5000 is
             // not.
             hunter->SetWord(9, 5000);
         }},
        {"ship to harbour", [](LINKED_TABLES& t, WORLD_POINTERS&) { t.ships.GetRecord(0)->harbour_or_x = 200; }},
        {"ship figure to ship",
         [](LINKED_TABLES& t, WORLD_POINTERS&) {
             t.figures.GetRecord(0)->owner_kind = FIGURE::ownerless;
             t.figures.GetRecord(0)->job = FIGURE::ship;
             // For an ownerless figure with the ship job, word 13 is the index of its ship record.
             // In a door figure the same word is the subject, so owner and job must be set for
             // this link to be checked.
             t.figures.GetRecord(0)->SetWord(13, 200);
         }},
    };
    for (const BROKEN_LINK& broken : cases) {
        SCOPED_TRACE(broken.name);
        LINKED_TABLES tables;
        // The pointers are taken before the case runs, so it can clear one of them. Changes to
        // records are still seen, as the pointers lead to the same tables.
        WORLD_POINTERS pointers = tables.Pointers();
        broken.apply(tables, pointers);
        // A failed expectation does not end the test, so the remaining cases still run, and the
        // trace set above names the link that was wrongly accepted.
        EXPECT_FALSE(RecordLinksInRange(pointers));
    }
}

}  // namespace
