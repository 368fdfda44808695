// Plaster and red tiles on pillared walls; dark planks and thatch under
// crossed gable beams; pale stone on a plinth, dark iron trim and slate in
// curved tiers; round clay walls under pointed reed roofs.
#include "tools/mkdata/nation/nation_style.h"

const NATION_STYLE NATION_STYLES[4] = {
    {ART_MATERIAL::plaster, ART_MATERIAL::roof_tile, ART_MATERIAL::stone, ROOF::hip, HOUSE_DETAIL::pillars},
    {ART_MATERIAL::wood, ART_MATERIAL::thatch, ART_MATERIAL::timber, ROOF::steep_gable, HOUSE_DETAIL::crossed_gables},
    {ART_MATERIAL::stone, ART_MATERIAL::slate, ART_MATERIAL::iron, ROOF::curved, HOUSE_DETAIL::plinth_and_horns},
    {ART_MATERIAL::skin, ART_MATERIAL::foliage_dry, ART_MATERIAL::wood, ROOF::pyramid, HOUSE_DETAIL::round_walls},
};
