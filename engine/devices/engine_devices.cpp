// One holder for the start and stop order of the devices.
#include "engine/devices/engine_devices.h"

#include "engine/devices/event_manager.h"
#include "engine/devices/keyboard.h"
#include "engine/devices/mouse.h"
#include "engine/devices/timer.h"

ENGINE_DEVICES::ENGINE_DEVICES()
{
    KeyboardStart();
    TimerStart();
    MiceStart();
    EventManagerStart();
}

ENGINE_DEVICES::~ENGINE_DEVICES()
{
    EventManagerStop();
    MiceStop();
    TimerStop();
    KeyboardStop();
}
