// The module and task factories over the makers that the modules plug in.
#include "ai/framework/ai_factory.h"

#include "ai/framework/ai_module.h"
#include "ai/framework/ai_task.h"

namespace {

constexpr uint16_t FIRST_RESERVED_KIND = 9;

AI_MODULE_MAKER MODULE_MAKER = nullptr;
AI_TASK_MAKER TASK_MAKER = nullptr;

}  // namespace

void SetAiMakers(AI_MODULE_MAKER modules, AI_TASK_MAKER tasks)
{
    MODULE_MAKER = modules;
    TASK_MAKER = tasks;
}

AI_MODULE* CreateAiModule(uint16_t type)
{
    if (type >= AI_MODULE_TYPES || MODULE_MAKER == nullptr)
        return nullptr;
    AI_MODULE* module = MODULE_MAKER(type);
    // A maker that answers with another type would put a module in the
    // wrong slot.
    if (module != nullptr && module->type != type) {
        delete module;
        return nullptr;
    }
    return module;
}

AI_TASK* CreateAiTask(uint16_t kind)
{
    if (kind >= AI_TASK_KINDS)
        return nullptr;
    if (kind >= FIRST_RESERVED_KIND)
        return new AI_RESERVED_TASK();
    return TASK_MAKER != nullptr ? TASK_MAKER(kind) : nullptr;
}
