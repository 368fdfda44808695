// Plaster and red tiles; dark planks and thatch; pale stone, dark iron
// trim and slate in curved tiers; clay walls under pointed reed roofs.
#include "tools/mkdata/nation/nation_style.h"

const NATION_STYLE NATION_STYLES[4] = {
    {ART_MATERIAL::plaster, ART_MATERIAL::roof_tile, ART_MATERIAL::stone, ROOF::hip},
    {ART_MATERIAL::wood, ART_MATERIAL::thatch, ART_MATERIAL::timber, ROOF::steep_gable},
    {ART_MATERIAL::stone, ART_MATERIAL::slate, ART_MATERIAL::iron, ROOF::curved},
    {ART_MATERIAL::skin, ART_MATERIAL::foliage_dry, ART_MATERIAL::wood, ROOF::pyramid},
};
