// Job icons 2300-2329 of the landscape lists (2322-2326 the soldier ranks).
#pragma once

#include "tools/mkdata/art/sprite_set.h"

void AddJobIcons(SPRITE_SET& set);
