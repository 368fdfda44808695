// Which class stands for each module type and task kind.
#include "ai/modules/module_factory.h"

#include "ai/framework/ai_context.h"
#include "ai/modules/building_plans.h"
#include "ai/modules/construction_modules.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/economy_module.h"
#include "ai/modules/expansion.h"
#include "ai/modules/reserved_modules.h"
#include "ai/modules/military_modules.h"
#include "ai/modules/road_upkeep.h"
#include "ai/modules/sector_planner.h"

// Apart from the four cases that share a class, no case hands the type number on, so each class
// has to give AI_MODULE its own number. A mismatch shows in module_stream_test.cpp, which compares
// the type of every module from 0 to 21 with the number asked for. The caller owns the new object.
AI_MODULE* CreateWorkerModule(uint16_t type)
{
    switch (type) {
    case module_type::acknowledger:
        return new AI_ACK_MODULE;
    case module_type::site_searcher:
        return new AI_SITE_MODULE;
    case module_type::connector:
        return new AI_CONNECT_MODULE;
    case module_type::shortcut_builder:
        return new AI_SHORTCUT_MODULE;
    case module_type::build_grouper:
        return new AI_BUILD_GROUP_MODULE;
    case module_type::counter:
        return new AI_COUNTER_MODULE;
    case module_type::pusher:
        return new AI_PUSH_MODULE;
    case module_type::targeter:
        return new AI_TARGET_MODULE;
    case module_type::builder:
        return new AI_BUILD_MODULE;
    case module_type::expansion_planner:
        // Made while its player is current, whose number sets it apart.
        return new AI_EXPANSION_MODULE(CURRENT_AI_NUMBER);
    case module_type::road_keeper:
        return new AI_ROAD_KEEPER_MODULE;
    case module_type::storehouse_planner:
        return new AI_STOREHOUSE_MODULE;
    case module_type::sector_planner:
        return new AI_SECTOR_PLANNER_MODULE;
    case module_type::attacker:
        return new AI_ATTACK_MODULE;
    case module_type::economist:
        return new AI_ECONOMY_MODULE;
    case module_type::defence_planner:
        return new AI_DEFENCE_MODULE;
    case module_type::plan_runner:
        return new AI_PLAN_MODULE;
    case module_type::parameter_cycler:
        return new AI_PARAMETER_MODULE;
    // One class serves these four types and cannot tell which of them it stands for, so the number
    // goes in as an argument: asking for 19 gives a module whose type is 19.
    case 18:
    case 19:
    case 20:
    case 21:
        return new AI_RESERVED_MODULE(type);
    default:
        return nullptr;
    }
}

// The task still lacks its working values. A loader calls Load on it next, while new work is made
// directly and filled by the Init function of its kind.
AI_TASK* CreateWorkerTask(uint16_t kind)
{
    switch (kind) {
    case task_kind::acknowledge:
        return new AI_ACK_TASK;
    case task_kind::site_search:
        return new AI_SITE_SEARCH_TASK;
    case task_kind::connect:
        return new AI_CONNECT_TASK;
    case task_kind::shortcut:
        return new AI_SHORTCUT_TASK;
    case task_kind::build_group:
        return new AI_BUILD_GROUP_TASK;
    case task_kind::push:
        return new AI_PUSH_TASK;
    case task_kind::target:
        return new AI_TARGET_TASK;
    case task_kind::build:
        return new AI_BUILD_TASK;
    case task_kind::plan:
        return new AI_PLAN_TASK;
    // Kind 9 is the first number to end here, so a caller has to test for null before it calls
    // Load.
    default:
        return nullptr;
    }
}
