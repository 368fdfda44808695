// Buildings in rows of eight, two nodes apart; the flag one node down to
// the right, as on the map.
#include "tools/mkdata/sheets/scene_sheet.h"

#include "tools/mkdata/palette_layout.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;

constexpr int kCellWidth = 168, kCellHeight = 168, kColumns = 8;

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

}  // namespace

SHEET SceneSheet(const SPRITE_SET& landscape, const SPRITE_SET& nation, int climate)
{
    const std::array<uint8_t, 256> remap = ShadowRemap(climate);
    SHEET sheet;
    sheet.width = kCellWidth * kColumns;
    sheet.height = kCellHeight * 4 + 2 * 90;
    sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height),
                        ArtRampShade(climate == 2 ? ART_RAMP::snow : climate == 1 ? ART_RAMP::steppe : ART_RAMP::grass, 130));
    for (int type = 0; type < 32; ++type) {
        const int x = (type % kColumns) * kCellWidth + 110, y = (type / kColumns) * kCellHeight + 130;
        const uint16_t p = uint16_t(building_first + building_stride * BUILDING_PICTURES[type]);
        const int player = type % 8;
        Draw(sheet, nation, uint16_t(p + 1), x, y, remap);
        Draw(sheet, nation, p, x, y, remap);
        Draw(sheet, nation, uint16_t(flag_kind_first[0] + 10 + type % 8), x + 28, y + 28, remap);
        Draw(sheet, nation, uint16_t(flag_kind_first[0] + type % 8), x + 28, y + 28, remap, player);
        Draw(sheet, landscape, uint16_t(ware_lying_first + type % 34), x + 30, y + 33, remap);
        DrawNumber(sheet, type, x - 100, y - 120, palette_layout::white);
    }
    const int trees_y = kCellHeight * 4 + 70;
    for (int kind = 0; kind < tree_kind_count; ++kind) {
        Draw(sheet, landscape, uint16_t(TreePicture(kind, 0) + tree_shadow_offset), 40 + kind * 56, trees_y, remap);
        Draw(sheet, landscape, TreePicture(kind, 0), 40 + kind * 56, trees_y, remap);
    }
    for (int t = 0; t < animal_type_count; ++t) {
        const ANIMAL_DRAWING& d = ANIMAL_DRAWINGS[t];
        const int x = 40 + 9 * 56 + t * 40;
        Draw(sheet, landscape, uint16_t(animal_first + d.shadow_base + 1), x, trees_y, remap);
        Draw(sheet, landscape, uint16_t(animal_first + d.walking_base + 4), x, trees_y, remap);
    }
    for (int w = 0; w < ware_picture_count; ++w) Draw(sheet, landscape, uint16_t(ware_window_first + w), 20 + w * 26, trees_y + 70, remap);
    return sheet;
}
