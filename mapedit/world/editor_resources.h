// The resources byte of the editor's world: the ground class of every node
// recomputed from its terrain, mining ground keeping the kind and amount
// that the resource tool painted.
#pragma once

namespace mapedit {

/** Pass 0 sets class-6 ground and leaves water alone; pass 1 marks shore
 *  water and clears class-6 ground. */
void RecomputeResourcesRect(int x, int y, int width, int height, int pass);
/** Pass 0, then pass 1, over the whole map. */
void RecomputeResourcesAll();

}  // namespace mapedit
