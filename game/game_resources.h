// What a game needs besides its session and its world: the resource set
// over the session's palette, the game's texts, and the world's calls to
// the interface answered by views, desktops and session. Made after the
// session and before the world, gone after the world.
#pragma once

#include <memory>

class GAME_SESSION;
class GAME_TEXTS;
class RESOURCE_SET;

class GAME_RESOURCES {
public:
    /// A missing or damaged file throws the file error; nothing stays
    /// published then.
    explicit GAME_RESOURCES(const GAME_SESSION& session);
    /// Puts the world's headless calls back, then lets texts and resources go.
    ~GAME_RESOURCES();
    GAME_RESOURCES(const GAME_RESOURCES&) = delete;
    GAME_RESOURCES& operator=(const GAME_RESOURCES&) = delete;

    RESOURCE_SET& Resources() const { return *resources_; }

private:
    std::unique_ptr<RESOURCE_SET> resources_;
    std::unique_ptr<GAME_TEXTS> texts_;
};
