// A picture of the published map for a person to look at: ground by
// terrain and shading, woods, rocks, scattered objects, animals, ores,
// harbour sites and the headquarters marks.
#pragma once

#include "platform/host/host.h"

/** Each node as a `zoom` x `zoom` cell, odd rows half a cell to the east. */
HostPicture MapPicture(int zoom);
