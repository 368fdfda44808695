// Production's look-ups in the tables shared with the data tool.
#include "world/economy/production_tables.h"

#include "world/data_layout.h"

int16_t WorkAnimationOf(uint8_t nation, uint8_t type)
{
    if (nation >= data_layout::nation_count || type >= building_type::count)
        return data_layout::no_work_animation;
    return data_layout::WORK_ANIMATIONS[nation][type];
}

bool MayFellTreeSpecies(uint16_t species)
{
    return species < data_layout::tree_species_count && data_layout::TREE_SPECIES[species].may_fell != 0;
}
