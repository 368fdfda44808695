// The safe answers of the parts that production waits for.
#include "world/economy/production_seams.h"

bool ThrowStone(uint16_t /*building*/)
{
    return false;
}
