// Decorations in the steppe's look; a headquarters of grey stone under red
// tiles, unlike any nation's.
#include "tools/mkdata/nation/mission_list.h"

#include "tools/mkdata/landscape/decorations.h"
#include "tools/mkdata/landscape/landscape_art.h"
#include "tools/mkdata/nation/building_recipes.h"
#include "world/data_layout.h"

namespace {

// Renders the mission list's sprites in a single climate look and saves them under the name from
// data_layout. Each decoration goes to the picture and shadow ids that StaticObjectDrawing gives
// for its object number. The headquarters model, built from the style below, takes fixed ids after
// that, and its open door is stored as a picture without a shadow.
constexpr NATION_STYLE kMissionStyle = {ART_MATERIAL::stone, ART_MATERIAL::roof_tile, ART_MATERIAL::timber, ROOF::hip, HOUSE_DETAIL::pillars};

}  // namespace

SPRITE_SET MakeMissionSet()
{
    using namespace data_layout;
    SPRITE_SET set(mission_list_count);
    const RENDER_OPTIONS steppe = ClimateLook(1);
    for (int n = mission_decoration_first; n < static_object_count; ++n) {
        const std::vector<ART_PART> parts = DecorationParts(DECORATIONS[n]);
        const STATIC_OBJECT_DRAWING drawing = StaticObjectDrawing(n);
        set.AddRender(drawing.picture, drawing.shadow, RenderParts(parts.data(), int(parts.size()), steppe));
    }
    const BUILDING_MODEL hq = HeadquartersModel(kMissionStyle);
    set.AddRender(mission_headquarters, mission_headquarters_shadow,
                  RenderParts(hq.parts.data(), int(hq.parts.size()), steppe, BuildingPlacement()));
    // The door uses the same look and placement as the house, so both pictures are measured from
    // one origin.
    set.AddPicture(mission_headquarters_door,
                   RenderParts(hq.door.data(), int(hq.door.size()), steppe, BuildingPlacement()).picture);
    return set;
}

void MakeMissionList() { MakeMissionSet().Save(data_layout::mission_list_name); }
