// Until the military and shipping layers exist: no fights and no harbour
// records.
#include "world/economy/building_links.h"

void ReleaseFighters(uint16_t /*building*/, uint8_t /*owner*/, bool /*joining*/) {}

uint16_t CreateHarbourFor(uint16_t /*building*/)
{
    return 0xFFFF;
}

void ForgetHarbour(uint16_t /*building*/) {}
