// The game's explicit start-up sequence.
#include "session/game_startup.h"

#include "engine/core/core_classes.h"
#include "engine/core/dos_utils.h"
#include "engine/gfx/gfx_classes.h"
#include "session/system_log.h"
#include "world/map/landscape.h"
#include "world/world.h"

namespace {

/// The heap of the game: granularity 16 keeps every object aligned.
constexpr uint32_t game_heap_granularity = 16;

}  // namespace

GAME_STARTUP::GAME_STARTUP() : heap_init_(game_heap_granularity)
{
    InstallCriticalErrorHandler();
    devices_.emplace();
    RegisterCoreClasses();
    RegisterGfxClasses();
    RegisterLandscapeClasses();
    RegisterWorldClasses();
    OpenSystemLog();
}
