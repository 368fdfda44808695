// The null front end's record of sound events.
#include "platform/sound/sound_event_log.h"

void SoundEventLog::Record(uint32_t tick, SoundEventKind kind, int32_t handle, int32_t v0, int32_t v1, int32_t v2,
                           int32_t v3) {
  if (!enabled_ || events_.size() >= kMaxEvents) return;
  events_.push_back(SoundEvent{tick, kind, handle, {v0, v1, v2, v3}});
}
