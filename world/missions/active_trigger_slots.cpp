// The watched triggers: their 40 slots in the stream, each checked against
// the trigger table loaded before them.
#include "world/missions/trigger_pool.h"

#include "engine/core/stream_io.h"

void ACTIVE_TRIGGER_SLOTS::Save(engine::FILE& stream) const
{
    stream.Write(slots_.data(), slots_.size());
}

void ACTIVE_TRIGGER_SLOTS::Load(engine::FILE& stream)
{
    std::array<uint8_t, slot_count> slots{};
    stream.ReadExact(slots.data(), slots.size());
    const POOL_STATIC& triggers = POOL_STATICS::Get(RECORD_CLASS::triggers);
    for (const uint8_t slot : slots) {
        if (slot == empty) {
            continue;
        }
        const bool names_trigger = triggers.records != nullptr && slot <= triggers.highest &&
                                   TRIGGER_POOL::At(slot)->IsUsed();
        if (!names_trigger) {
            ThrowBadData(stream);
        }
    }
    slots_ = slots;
}
