// The boat lists "DATA\BOOT_Z.LST" and "_Y" (ships at anchor and sailing,
// hulls on the slip, cargo, the owner's flag) and the boat walkers
// "DATA\BOBS\BOAT.LST" (a carrier paddling a small boat).
#pragma once

#include "tools/mkdata/art/sprite_set.h"

SPRITE_SET MakeBoatSet();
SPRITE_SET MakeBoatWalkerSet();

/// Writes both boat lists and the boat walkers into the current game tree.
void MakeBoatLists();
