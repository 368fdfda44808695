// Which class stands for each module type and task kind.
#include "ai/modules/module_factory.h"

#include "ai/modules/construction_modules.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/reserved_modules.h"

AI_MODULE* CreateWorkerModule(uint16_t type)
{
    switch (type) {
    case module_type::acknowledger:
        return new AI_ACK_MODULE;
    case module_type::site_searcher:
        return new AI_SITE_MODULE;
    case module_type::connector:
        return new AI_CONNECT_MODULE;
    case module_type::build_grouper:
        return new AI_BUILD_GROUP_MODULE;
    case module_type::counter:
        return new AI_COUNTER_MODULE;
    case module_type::builder:
        return new AI_BUILD_MODULE;
    case 18:
    case 19:
    case 20:
    case 21:
        return new AI_RESERVED_MODULE(type);
    default:
        return nullptr;
    }
}

AI_TASK* CreateWorkerTask(uint16_t kind)
{
    switch (kind) {
    case task_kind::acknowledge:
        return new AI_ACK_TASK;
    case task_kind::site_search:
        return new AI_SITE_SEARCH_TASK;
    case task_kind::connect:
        return new AI_CONNECT_TASK;
    case task_kind::build_group:
        return new AI_BUILD_GROUP_TASK;
    case task_kind::build:
        return new AI_BUILD_TASK;
    default:
        return nullptr;
    }
}
