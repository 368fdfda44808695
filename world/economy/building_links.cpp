// Until the fights exist: nobody fights at a building.
#include "world/economy/building_links.h"

void ReleaseFighters(uint16_t /*building*/, uint8_t /*owner*/, bool /*joining*/) {}
