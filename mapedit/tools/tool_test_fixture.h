// For the tool tests: a published 32 x 32 landscape of meadow at height 0,
// the header of its world, the editor's random generator and tool settings
// back at their start values for each test.
#pragma once

#include "engine/core/random.h"
#include "mapedit/tools/refresh_countdown.h"
#include "mapedit/tools/tool_hooks.h"
#include "mapedit/tools/tool_settings.h"
#include "mapedit/tools/tool_world.h"
#include "mapedit/world/editor_random.h"
#include "world/map/map_header.h"
#include "world/map/map_test_fixture.h"

inline constexpr uint16_t TOOL_MAP_SIDE = 32;

class TOOL_TEST : public MAP_TEST {
protected:
    void SetUp() override
    {
        MakeMap(TOOL_MAP_SIDE, TOOL_MAP_SIDE, test_terrain::MEADOW, 0);
        EDITOR_TOOLS = TOOL_SETTINGS{};
        EDITOR_REFRESH_COUNTDOWN = 0;
    }

    void TearDown() override
    {
        EDITOR_TOOLS = TOOL_SETTINGS{};
        EDITOR_REFRESH_COUNTDOWN = 0;
        ResetEditorToolHooks();
        MAP_TEST::TearDown();
    }

    static int16_t X(int x) { return static_cast<int16_t>(x); }

    MAP_HEADER header = EmptyMapHeader(TOOL_MAP_SIDE, TOOL_MAP_SIDE, 3);
    RANDOM random{EDITOR_RANDOM_SEED};
    TOOL_WORLD world{header, 0, random};
};
