// The resources, texts and interface calls of one game.
#include "game/game_resources.h"

#include "game/game_session.h"
#include "game/session_hooks.h"
#include "session/resources/game_texts.h"
#include "session/resources/resource_set.h"
#include "world/hooks/ui_hooks.h"

GAME_RESOURCES::GAME_RESOURCES(const GAME_SESSION& session)
    : resources_(std::make_unique<RESOURCE_SET>(*session.Palette())), texts_(std::make_unique<GAME_TEXTS>())
{
    // Comes last, so that a file error thrown while loading leaves the hooks untouched; the
    // destructor would not run then.
    InstallGameSessionHooks();
}

GAME_RESOURCES::~GAME_RESOURCES()
{
    // Comes first, so that no world call can reach texts or resources already freed.
    ResetWorldUiHooks();
    texts_.reset();
    resources_.reset();
}
