// Storage of the process-wide pointers to the world's tables.
#include "world/world_ptrs.h"

WORLD_POINTERS WORLD_PTRS;
ACTIVE_TRIGGER_SLOTS ACTIVE_TRIGGERS;
PROJECTILE_POOL* CURRENT_PROJECTILES = nullptr;
