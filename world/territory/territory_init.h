// The territory of a new world: nobody owns any node yet.
#pragma once

/** Every node of the published landscape gets influence 0 and owner 7
 *  (nobody); the other bits of both bytes stay. */
void InitTerritory();
