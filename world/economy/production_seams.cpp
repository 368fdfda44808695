// The safe answers of the parts that production waits for.
#include "world/economy/production_seams.h"

bool IsNodeInMainView(int16_t /*x*/, int16_t /*y*/)
{
    return false;
}

bool MayFellTreeSpecies(uint16_t /*species*/)
{
    return false;
}

int16_t OtherNationWorkAnimation(uint8_t /*nation*/, uint8_t /*type*/)
{
    return -1;
}

bool ThrowStone(uint16_t /*building*/)
{
    return false;
}
