// For the cross-country and work-effect tests: the economy world with
// walkers of a job heading for a building's flag, standing on a node with a
// route to a spot.
#pragma once

#include <cstdint>

#include "world/figures/cross_country.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/route_pool.h"
#include "world/world_values.h"

class CROSS_COUNTRY_TEST : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        SetPlayers(game_mode_free);
        InitPlayerStats();
        WORLD_RANDOM = RANDOM(1234);
        messages = new MESSAGE_SYSTEM();
        home = PutBuilding(b, 0);
    }
    void TearDown() override
    {
        delete messages;
        ECONOMY_TEST::TearDown();
    }

    /** A walker of player 0 and the job at (x, y), heading for the home
     *  building's flag, with a route from there to the spot (a route of
     *  none when the spot is its own node). */
    uint16_t Walker(uint8_t job, uint16_t x, uint16_t y, uint16_t spot_x, uint16_t spot_y, uint8_t owner = 0)
    {
        const uint16_t figure = PutFigure(FIGURE::cross_country, x, y, job);
        FIGURE& record = Figure(figure);
        record.owner_kind = static_cast<uint8_t>(record.owner_kind | owner);
        record.SetWord(figure_field::fight, figure_field::none);
        record.SetByte(cross_country_figure::target_mode,
                       cross_country_figure::target_building | cross_country_figure::walking);
        record.SetWord(cross_country_figure::target, home);
        uint16_t route = world->routes->Create();
        world->routes->GetRecord(route)->target_x = spot_x;
        world->routes->GetRecord(route)->target_y = spot_y;
        if (spot_x != x || spot_y != y) {
            world->routes->Free(route);
            route = CreateGridRoute(x, y, spot_x, spot_y, GRID_RULE::unblocked, true);
        }
        record.SetWord(cross_country_figure::route, route);
        return figure;
    }
    /** The node the figure's route ends at; (0xFFFF, 0xFFFF) without one. */
    MAP_NODE RouteEnd(uint16_t figure) const
    {
        const uint16_t route = Figure(figure).GetWord(cross_country_figure::route);
        if (Figure(figure).GetKind() != FIGURE::cross_country || !world->routes->IsInUse(route))
            return MAP_NODE{-1, -1};
        uint16_t x = 0;
        uint16_t y = 0;
        world->routes->GetTarget(route, x, y);
        return MAP_NODE{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }
    bool GoesHome(uint16_t figure) const
    {
        const MAP_NODE end = RouteEnd(figure);
        return end.x == FlagRecord(b).x && end.y == FlagRecord(b).y;
    }
    MAP_NODE Pos(uint16_t figure) const
    {
        uint16_t x = 0;
        uint16_t y = 0;
        world->figures->GetPos(Figure(figure), x, y);
        return MAP_NODE{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }
    /** Moves the figure to (x, y) at once. */
    void Teleport(uint16_t figure, uint16_t x, uint16_t y)
    {
        world->figures->RemoveFromCell(figure);
        world->figures->PutOnCell(figure, x, y);
    }

    MESSAGE_SYSTEM* messages = nullptr;
    uint16_t home = 0;
};
