// Until the military layer exists: no fights, no garrisons.
#include "world/economy/building_links.h"

void ReleaseFighters(uint16_t /*building*/, uint8_t /*owner*/, bool /*joining*/) {}

uint16_t CreateGarrisonFor(uint16_t /*building*/)
{
    return 0xFFFF;
}
