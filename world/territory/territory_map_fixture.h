// For the territory tests: a published 16 x 16 landscape owned by nobody,
// with the map size set for MAP_CURSOR.
#pragma once

#include "world/map/map_pos.h"
#include "world/territory/territory_init.h"
#include "world/world_test_support.h"

class TERRITORY_MAP_TEST : public WORLD_TEST {
protected:
    static constexpr uint16_t SIDE = 16;

    void SetUp() override
    {
        WORLD_TEST::SetUp();
        MakeLandscape(SIDE, SIDE);
        SetMapSize(SIDE, SIDE);
        InitTerritory();
    }

    void TearDown() override
    {
        SetMapSize(0, 0);
        WORLD_TEST::TearDown();
    }
};
