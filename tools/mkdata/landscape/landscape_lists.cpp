// One set per drawn climate, written once and copied byte for byte.
#include "tools/mkdata/landscape/landscape_lists.h"

#include <cstdio>

#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/landscape/landscape_art.h"
#include "tools/mkdata/walkers/job_icons.h"
#include "world/data_layout.h"

// Draws one sprite set per climate through a fixed row of Add functions, saves it under the normal
// name and then copies that finished file to the low-memory name. One climate is never drawn: its
// normal list is a copy of another climate's file.
std::string LandscapeListName(int climate, const char* suffix)
{
    char name[32];
    std::snprintf(name, sizeof name, data_layout::landscape_list_pattern, climate, suffix);
    return name;
}

SPRITE_SET MakeLandscapeSet(int climate)
{
    const RENDER_OPTIONS look = ClimateLook(climate);
    SPRITE_SET set(data_layout::landscape_list_count);
    AddTrees(set, look);
    AddGroundObjects(set, look);
    AddDecorations(set, look);
    AddMarkers(set, look);
    AddEffects(set, look);
    AddCreatures(set, look);
    AddWares(set, look);
    AddBanners(set, look);
    AddJobIcons(set);
    return set;
}

void MakeLandscapeLists()
{
    using namespace data_layout;
    MakeDosFolder("DATA");
    for (int climate = 0; climate < climate_count; ++climate) {
        const std::string normal = LandscapeListName(climate, normal_suffix);
        // Climates are written in rising order, so the copied climate must have a higher number
        // than its source, whose file has to be on disk by now.
        if (climate == climate_with_copied_lists)
            CopyDosFile(LandscapeListName(climate_copied_from, normal_suffix), normal);
        else
            MakeLandscapeSet(climate).Save(normal);
        CopyDosFile(normal, LandscapeListName(climate, low_memory_suffix));
    }
}
