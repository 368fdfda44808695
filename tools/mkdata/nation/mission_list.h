// "DATA\MIS1BOBS.LST": the steppe's own decorations and the mission
// headquarters (picture, shadow, open door).
#pragma once

#include "tools/mkdata/art/sprite_set.h"

SPRITE_SET MakeMissionSet();
void MakeMissionList();
