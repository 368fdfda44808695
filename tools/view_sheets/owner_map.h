// For a person to look at: the whole map as one picture, each node a
// square of its owner's colour (roads and buildings in darker shades of
// it) over the unowned land, water and mountains in muted colours.
#pragma once

#include "platform/host/host.h"

/** The published map, each node `scale` x `scale` pixels; rows of odd
 *  number shifted half a node right, as the map lies. */
HostPicture OwnerMapPicture(int scale);
