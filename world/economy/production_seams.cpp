// The safe answers of the parts that production waits for.
#include "world/economy/production_seams.h"

bool IsNodeInMainView(int16_t /*x*/, int16_t /*y*/)
{
    return false;
}

bool ThrowStone(uint16_t /*building*/)
{
    return false;
}
