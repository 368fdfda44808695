// Oak, pine, birch, palm, cypress, fruit tree, fir, twin-crowned beech and
// a red-leaved maple.
#include "tools/mkdata/landscape/tree_kinds.h"

// AddTrees reads this table by kind number, so a row's position decides which picture ids it
// fills. Sizes are model units, scaled later by each frame's placement. The palm's crown height
// has no effect, since AddCrown shapes its fronds from the crown width alone.
const TREE_KIND TREE_KINDS[9] = {
    {CROWN::round, 14, 5, 30, 26, ART_MATERIAL::bark, ART_MATERIAL::foliage},
    {CROWN::cones, 8, 4, 24, 40, ART_MATERIAL::bark, ART_MATERIAL::foliage_dark},
    {CROWN::slim, 20, 3, 16, 26, ART_MATERIAL::plaster, ART_MATERIAL::foliage},
    {CROWN::palm, 38, 3, 30, 8, ART_MATERIAL::wood, ART_MATERIAL::foliage},
    {CROWN::column, 6, 3, 12, 46, ART_MATERIAL::bark, ART_MATERIAL::foliage_dark},
    {CROWN::fruit, 10, 4, 24, 18, ART_MATERIAL::wood, ART_MATERIAL::foliage},
    {CROWN::wide_cones, 6, 5, 34, 34, ART_MATERIAL::bark, ART_MATERIAL::cloth_green},
    {CROWN::twin, 16, 4, 22, 20, ART_MATERIAL::bark, ART_MATERIAL::foliage},
    {CROWN::autumn, 14, 4, 26, 24, ART_MATERIAL::timber, ART_MATERIAL::roof_tile},
};
