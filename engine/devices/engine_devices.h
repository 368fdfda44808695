// The devices of a program, started in the programs' order (keyboard,
// timer, mice, event manager) for as long as the holder lives and stopped
// in reverse.
#pragma once

class ENGINE_DEVICES {
public:
    ENGINE_DEVICES();
    ~ENGINE_DEVICES();
    ENGINE_DEVICES(const ENGINE_DEVICES&) = delete;
    ENGINE_DEVICES& operator=(const ENGINE_DEVICES&) = delete;
};
