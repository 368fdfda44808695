// Buildings in rows of eight, two nodes apart; the flag one node down to
// the right, as on the map.
#include "tools/mkdata/sheets/scene_sheet.h"

#include "tools/mkdata/palette_layout.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;

// Paints one fixed picture: thirty-two building types in four rows of eight, then a strip of trees
// and animals and below it a row of wares. SceneSheet fills the background, sets an anchor in each
// cell and draws there the building, its flag, a ware and the extras that DrawLayout takes from
// the nation's layout tables. Everything but the numbers goes through Draw, which picks the shadow
// or the picture routine. Shadows are drawn before the pictures they belong to, so that they stay
// underneath.
constexpr int kCellWidth = 168, kCellHeight = 168, kColumns = 8;

// An id the set lacks is skipped, so an incomplete set still gives a sheet. The entry itself tells
// whether it is a shadow: `remap` matters only then, and `player` only otherwise.
void Draw(SHEET& sheet, const SPRITE_SET& set, uint16_t id, int x, int y, const std::array<uint8_t, 256>& remap,
          int player = 0)
{
    const SPRITE_ENTRY* e = set.Find(id);
    if (e == nullptr)
        return;
    if (e->shadow)
        DrawShadow(sheet, e->picture, x, y, remap);
    else
        DrawPicture(sheet, e->picture, x, y, player);
}

/// What the building painter adds at the layout's offsets: smoke, glow
/// (as a shadow here), stopped marker, garrison flags and pennant, yard
/// animals.
void DrawLayout(SHEET& sheet, const SPRITE_SET& landscape, int type, int nation, int x, int y, int player,
                const std::array<uint8_t, 256>& remap)
{
    const BUILDING_LAYOUT_ROW& row = BUILDING_LAYOUT[nation][type];
    if (row.smoke)
        Draw(sheet, landscape, smoke_first, x + row.smoke_x, y + row.smoke_y, remap);
    if (row.working)
        Draw(sheet, landscape, work_glow_first, x + row.work_x, y + row.work_y, remap);
    if (type == 0)
        Draw(sheet, landscape, stopped_marker, x + row.marker_x, y + row.marker_y, remap);
    if (type >= 25 && type <= 28) {
        for (int j = 0; j < 2; ++j)
            Draw(sheet, landscape, uint16_t(garrison_flag_first + j), x + row.flag_x, y + row.flag_y - 2 + 3 * j, remap, player);
        const PIXEL_OFFSET& pennant = PENNANT_OFFSETS[nation][type - 25];
        // Ids step by four per type, so type 27 takes pennant_first + 8.
        Draw(sheet, landscape, uint16_t(pennant_first + 4 * (type - 25)), x + pennant.x, y + pennant.y, remap, player);
    }
    if (type == 7)
        for (int d = 0; d < 5; ++d) {
            const PIXEL_OFFSET& o = PIG_YARD_OFFSETS[nation][d];
            Draw(sheet, landscape, uint16_t(yard_animal_shadow_first + (d > 0)), x + o.x, y + o.y, remap);
            // The first animal has a picture and a shadow of its own. The others share the second
            // shadow, and their pictures lie eight ids apart, from +20 for d = 1 to +44 for d = 4.
            Draw(sheet, landscape, uint16_t(d == 0 ? yard_animal_first : yard_animal_first + 12 + 8 * d), x + o.x, y + o.y,
                 remap);
        }
    if (type == 8)
        for (int i = 0; i < 3; ++i) {
            const PIXEL_OFFSET& o = FOAL_YARD_OFFSETS[nation][i];
            // The three foals read the table at 0, 15 and 30, so each shows a different point of
            // it.
            Draw(sheet, landscape, uint16_t(yard_frame_base + FOAL_FRAMES[15 * i % 40]), x + o.x, y + o.y, remap);
        }
    if (type == 23)
        for (const PIXEL_OFFSET& o : HARBOUR_WARE_OFFSETS[nation])
            Draw(sheet, landscape, uint16_t(ware_lying_first + 23), x + o.x, y + o.y, remap);
}

}  // namespace

SHEET SceneSheet(const SPRITE_SET& landscape, const SPRITE_SET& nation, int climate, int nation_index)
{
    const std::array<uint8_t, 256> remap = ShadowRemap(climate);
    SHEET sheet;
    sheet.width = kCellWidth * kColumns;
    // Four rows of cells plus two strips of 90 pixels, 852 in all.
    sheet.height = kCellHeight * 4 + 2 * 90;
    sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height),
                        ArtRampShade(climate == 2 ? ART_RAMP::snow : climate == 1 ? ART_RAMP::steppe : ART_RAMP::grass, 130));
    for (int type = 0; type < 32; ++type) {
        // The anchor sits right of and below the cell's middle. Type 10 falls in column 2 of row
        // 1, at x = 446, y = 298.
        const int x = (type % kColumns) * kCellWidth + 110, y = (type / kColumns) * kCellHeight + 130;
        const uint16_t p = uint16_t(building_first + building_stride * BUILDING_PICTURES[type]);
        const int player = type % 8;
        Draw(sheet, nation, uint16_t(p + 1), x, y, remap);
        Draw(sheet, nation, p, x, y, remap);
        Draw(sheet, nation, uint16_t(flag_kind_first[0] + 10 + type % 8), x + 28, y + 28, remap);
        Draw(sheet, nation, uint16_t(flag_kind_first[0] + type % 8), x + 28, y + 28, remap, player);
        Draw(sheet, landscape, uint16_t(ware_lying_first + type % 34), x + 30, y + 33, remap);
        DrawLayout(sheet, landscape, type, nation_index, x, y, player, remap);
        DrawNumber(sheet, type, x - 100, y - 120, palette_layout::white);
    }
    const int trees_y = kCellHeight * 4 + 70;
    for (int kind = 0; kind < tree_kind_count; ++kind) {
        Draw(sheet, landscape, uint16_t(TreePicture(kind, 0) + tree_shadow_offset), 40 + kind * 56, trees_y, remap);
        Draw(sheet, landscape, TreePicture(kind, 0), 40 + kind * 56, trees_y, remap);
    }
    for (int t = 0; t < animal_type_count; ++t) {
        const ANIMAL_DRAWING& d = ANIMAL_DRAWINGS[t];
        // Animals stand on the trees' line from x = 544, which leaves nine places of 56 pixels for
        // the trees.
        const int x = 40 + 9 * 56 + t * 40;
        Draw(sheet, landscape, uint16_t(animal_first + d.shadow_base + 1), x, trees_y, remap);
        Draw(sheet, landscape, uint16_t(animal_first + d.walking_base + 4), x, trees_y, remap);
    }
    for (int w = 0; w < ware_picture_count; ++w) Draw(sheet, landscape, uint16_t(ware_window_first + w), 20 + w * 26, trees_y + 70, remap);
    return sheet;
}
