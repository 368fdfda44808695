// A nation's list: border marker, flags, every building finished, framed
// and with its door open, burnt and site, mill and harbour phases.
#include "tools/mkdata/nation/nation_lists.h"

#include <vector>

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/landscape/landscape_art.h"
#include "tools/mkdata/nation/building_frames.h"
#include "tools/mkdata/nation/building_recipes.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;
using M = ART_MATERIAL;

// Renders each nation's pictures from lists of parts and writes them to the game tree as list
// files. MakeNationLists drives it: for each nation it saves a normal, a winter and an icon set,
// and copies the first two to their second names. A nation set is passed through AddFlags,
// AddBuilding and AddPhases, which work out slot ids from the bases in data_layout. Nation numbers
// index the tables directly and unchecked, so they must be 0 to 3.
constexpr const char* kNationStems[nation_count] = {"ROM", "VIK", "JAP", "AFR"};
constexpr int kIconSide = 30;

// A brace list rejects a non-constant int for a narrower field, so computed values are cast here
// by hand.
int16_t I16(int value) { return int16_t(value); }

ART_RENDER Render(const std::vector<ART_PART>& parts, const RENDER_OPTIONS& look, const PLACEMENT& placement = {})
{
    return RenderParts(parts.data(), int(parts.size()), look, placement);
}

/// Flags of kinds 1-3 (the flag, a long pennant, a banner with two tails)
/// on the nation's pole, 8 phases of wind.
std::vector<ART_PART> FlagParts(int nation, int kind, int phase)
{
    static constexpr M kPoles[nation_count] = {M::stone, M::timber, M::hair, M::wood};
    std::vector<ART_PART> parts = {{SHAPE::box, kPoles[nation], 0, 0, 0, 1, 1, 22, 0, 0, 0},
                                   {SHAPE::ellipsoid, M::gold, 0, 0, 22, 3, 3, 3, 0, 0, 0}};
    // Kinds 1, 2 and 3 come out 11, 14 and 17 long; the pennant, kind 2, is 4 high and the others
    // 7.
    const int length = 8 + 3 * kind, height = kind == 2 ? 4 : 7;
    for (int i = 0; i < 3; ++i) {
        // Eight phases of 45 degrees make a full turn, so the animation loops without a jump. The
        // three pieces of cloth lie 90 degrees apart: phase 0 gives waves of 0, 5 and 0.
        const int wave = int(MulDivRound(5, SinDegrees(45 * phase + 90 * i), kTrigOne));
        const int h = kind == 2 ? height - i : height;
        // The added 1 in the length closes the gaps left by whole-number division: kind 1 has
        // pieces at 2, 5 and 9, each 4 long. Taking h from 21 keeps the upper edge level while the
        // pennant narrows from 4 to 2.
        parts.push_back({SHAPE::box, M::player, I16(1 + length * i / 3 + length / 6), I16(wave / 2), I16(21 - h),
                         I16(length / 3 + 1), 1, I16(h), 0, 0, I16(wave * 3)});
    }
    if (kind == 3)
        parts.push_back({SHAPE::box, M::player, I16(2 + length), 0, 12, 3, 1, 2, 0, 0, 0});
    return parts;
}

void AddFlags(SPRITE_SET& set, int nation, const RENDER_OPTIONS& look)
{
    RENDER_OPTIONS cloth = look;
    // Flags are drawn without the winter look, so the normal and winter lists get the same ones.
    cloth.winter = false;
    for (int kind = 1; kind <= 3; ++kind)
        for (int phase = 0; phase < animation_phases; ++phase) {
            const ART_RENDER flag = Render(FlagParts(nation, kind, phase), cloth);
            const uint16_t id = uint16_t(flag_kind_first[kind - 1] + phase);
            set.AddPicture(id, flag.picture, true);
            set.AddShadow(uint16_t(id + flag_shadow_offset), flag.shadow);
        }
    const std::vector<ART_PART> marker = {{SHAPE::cylinder, M::stone, 0, 0, 0, 4, 4, 6, 6, 0, 0},
                                          {SHAPE::cone, M::player, 0, 0, 6, 5, 5, 4, 0, 0, 0}};
    set.AddPicture(border_marker, Render(marker, cloth).picture, true);
}

void AddBuilding(SPRITE_SET& set, const BUILDING_MODEL& model, int picture, const RENDER_OPTIONS& look)
{
    // Five slots are filled from this id: finished picture, its shadow, frame, its shadow, open
    // door. The stride must therefore be at least 5, or neighbouring buildings would overlap.
    const uint16_t id = uint16_t(building_first + building_stride * picture);
    set.AddRender(id, uint16_t(id + 1), Render(model.parts, look, BuildingPlacement()));
    set.AddRender(uint16_t(id + 2), uint16_t(id + 3), Render(FrameParts(model.parts), look, BuildingPlacement()));
    set.AddPicture(uint16_t(id + 4), Render(model.door, look, BuildingPlacement()).picture);
}

void AddPhases(SPRITE_SET& set, int nation, const RENDER_OPTIONS& look)
{
    for (int q = 0; q < animation_phases; ++q) {
        const ART_RENDER mill = Render(MillModel(nation, q).parts, look, BuildingPlacement());
        // Phases lie 5 slots apart, so phase 1 of the mill is at mill_phase_first + 5 with its
        // shadow one higher. The harbour phases store a picture only.
        set.AddRender(uint16_t(mill_phase_first + 5 * q), uint16_t(mill_phase_first + 5 * q + 1), mill);
        set.AddPicture(uint16_t(harbour_phase_first + 5 * q), Render(HarbourModel(nation, q).parts, look, BuildingPlacement()).picture);
    }
}

}  // namespace

std::string NationListName(int nation, const char* kind)
{
    const std::string stem = kNationStems[nation];
    const std::string k = kind;
    // The W of a winter kind moves in front of the stem: nation 0 with "WZ" gives WROM_Z.LST, with
    // "Z" ROM_Z.LST.
    if (k == "WZ" || k == "WY")
        return "DATA\\MBOB\\W" + stem + "_" + k.substr(1) + ".LST";
    return "DATA\\MBOB\\" + stem + "_" + k + ".LST";
}

SPRITE_SET MakeNationSet(int nation, bool winter)
{
    RENDER_OPTIONS look;
    look.winter = winter;
    SPRITE_SET set(nation_list_count);
    AddFlags(set, nation, look);
    // Slots follow the picture number that BUILDING_PICTURES gives for a type, not the type number
    // itself.
    for (int type = 0; type < 32; ++type) AddBuilding(set, BuildingModel(type, nation), BUILDING_PICTURES[type], look);
    set.AddRender(levelling_site, uint16_t(levelling_site + 1), Render(LevellingSiteParts(), look, BuildingPlacement()));
    set.AddRender(construction_site, uint16_t(construction_site + 1), Render(SiteParts(), look, BuildingPlacement()));
    AddPhases(set, nation, look);
    return set;
}

SPRITE_SET MakeIconSet(int nation)
{
    SPRITE_SET set(icon_list_count);
    for (int type = 0; type < 32; ++type) {
        const std::vector<ART_PART> parts = BuildingModel(type, nation).parts;
        PLACEMENT fit;
        fit.scale = 256;
        ART_PICTURE icon = Render(parts, {}, fit).picture;
        // Shrinks the model until both sides fit in 30 pixels, aiming at 29 to leave room for
        // rounding. A 60 by 45 picture goes from scale 256 to 256 * 29 / 60 = 123 and is rendered
        // again. Each pass lowers the scale, and the loop gives up at 16 or less even if the icon
        // is still too large. Models that fit at once are not enlarged.
        while ((icon.width > kIconSide || icon.height > kIconSide) && fit.scale > 16) {
            fit.scale = fit.scale * (kIconSide - 1) / std::max(icon.width, icon.height);
            icon = Render(parts, {}, fit).picture;
        }
        // Icons are anchored at their middle, whatever hot spot the rendering gave them.
        icon.hot_x = icon.width / 2;
        icon.hot_y = icon.height / 2;
        set.AddPicture(BUILDING_PICTURES[type], icon);
    }
    return set;
}

void MakeNationLists()
{
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\MBOB");
    for (int nation = 0; nation < nation_count; ++nation) {
        MakeNationSet(nation, false).Save(NationListName(nation, "Z"));
        // The copy reads the file just saved, so it has to come after Save.
        CopyDosFile(NationListName(nation, "Z"), NationListName(nation, "Y"));
        MakeNationSet(nation, true).Save(NationListName(nation, "WZ"));
        CopyDosFile(NationListName(nation, "WZ"), NationListName(nation, "WY"));
        MakeIconSet(nation).Save(NationListName(nation, "ICON"));
    }
}
