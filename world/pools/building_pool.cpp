// Buildings: the stream with the occupation counter in front of the pool.
#include "world/pools/building_pool.h"

void BUILDING_POOL::Save(engine::FILE& stream) const
{
    WriteU16(stream, next_occupation_number_);
    WORLD_RECORDPOOL::Save(stream);
}

void BUILDING_POOL::Load(engine::FILE& stream)
{
    const uint16_t next_occupation_number = ReadU16(stream);
    WORLD_RECORDPOOL::Load(stream);
    next_occupation_number_ = next_occupation_number;
}
