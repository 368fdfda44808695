// Decoration forms as parts, and the landscape list's decorations with
// their scattered shadow numbers.
#include "tools/mkdata/landscape/decorations.h"

#include "tools/mkdata/landscape/landscape_art.h"
#include "world/data_layout.h"

namespace {

// Arithmetic on int16_t yields int, which a braced list will not narrow silently, hence the
// explicit cast. There is no range check, so results must fit 16 bits.
int16_t I16(int value) { return int16_t(value); }

// Scatters parts by modular arithmetic instead of random numbers, so every run gives the same
// picture. For five parts of size 10, x runs -4, 0, 4, -2, 2; a sixth part would repeat the first
// x. Colours alternate, beginning with the main one.
void AddCluster(std::vector<ART_PART>& parts, SHAPE shape, const DECORATION& d, int count, int16_t height)
{
    for (int i = 0; i < count; ++i) {
        const int16_t x = I16((i * 7 % 5 - 2) * d.size / 5), y = I16((i * 3 % 4 - 1) * d.size / 6);
        parts.push_back({shape, i % 2 ? d.second : d.main, x, y, 0, I16(d.size / 3), I16(d.size / 3), height, 30, 0,
                         I16(37 * i)});
    }
}

}  // namespace

// Lays the parts out around the origin, with most measures derived from the size by truncating
// integer division. Heights count up from the ground at 0. The switch has no default, so a form
// without a case yields an empty list.
std::vector<ART_PART> DecorationParts(const DECORATION& d)
{
    std::vector<ART_PART> parts;
    const int16_t s = d.size;
    switch (d.form) {
    case DECOR_FORM::flowers:
        // The same scatter as in AddCluster, but with two parts per spot: a stem 4 high and a
        // blossom resting on its top at height 4.
        for (int i = 0; i < 5; ++i) {
            const int16_t x = I16((i * 7 % 5 - 2) * s / 5), y = I16((i * 3 % 4 - 1) * s / 6);
            parts.push_back({SHAPE::box, d.second, x, y, 0, 1, 1, 4, 0, 0, 0});
            parts.push_back({SHAPE::ellipsoid, d.main, x, y, 4, 3, 3, 3, 0, 0, 0});
        }
        break;
    case DECOR_FORM::tuft: AddCluster(parts, SHAPE::cone, d, 5, I16(s / 2 + 2)); break;
    case DECOR_FORM::pebbles: AddCluster(parts, SHAPE::ellipsoid, d, 4, I16(s / 4 + 1)); break;
    case DECOR_FORM::mushroom:
        parts.push_back({SHAPE::cylinder, d.second, 0, 0, 0, I16(s / 3), I16(s / 3), I16(s / 2), 6, 0, 0});
        // The cap starts where the stem ends. For size 8 the stem is 2 wide and 4 high, and the
        // cap is 8 wide from height 4 to 8.
        parts.push_back({SHAPE::cone, d.main, 0, 0, I16(s / 2), s, s, I16(s / 2), 0, 0, 0});
        break;
    case DECOR_FORM::reeds:
        // Multiplying by 5 modulo 7 gives seven different columns in mixed order. Stalks 0, 3 and
        // 6 are timber, and heights cycle through s, s + 3 and s + 6.
        for (int i = 0; i < 7; ++i)
            parts.push_back({SHAPE::box, i % 3 ? d.main : ART_MATERIAL::timber, I16((i * 5 % 7 - 3) * s / 7),
                             I16((i % 3 - 1) * 2), 0, 1, 1, I16(s + (i % 3) * 3), 0, I16((i % 3 - 1) * 8), 0});
        break;
    case DECOR_FORM::bush:
        parts.push_back({SHAPE::ellipsoid, d.main, 0, 0, -1, s, I16(s * 4 / 5), I16(s * 2 / 3), 0, 0, 0});
        parts.push_back({SHAPE::ellipsoid, d.second, I16(-s / 4), I16(s / 5), 0, I16(s / 2), I16(s / 2), I16(s / 2), 0, 0, 0});
        break;
    case DECOR_FORM::boulder:
        // Sunk 3 below the ground, so the stone does not balance on the lowest point of its
        // ellipsoid.
        parts.push_back({SHAPE::ellipsoid, d.main, 0, 0, -3, s, I16(s * 3 / 4), I16(s * 3 / 4), 0, 0, 0});
        parts.push_back({SHAPE::ellipsoid, d.second, I16(s / 3), I16(s / 4), -2, I16(s / 2), I16(s / 2), I16(s / 3), 0, 0, 0});
        break;
    case DECOR_FORM::dead_tree:
        // Here size is the height and the thickness is fixed. For size 26 the branches start at 13
        // and 17.
        parts.push_back({SHAPE::cylinder, d.main, 0, 0, 0, 4, 4, I16(s), 6, -5, 0});
        parts.push_back({SHAPE::box, d.main, -1, 0, I16(s / 2), 2, 2, I16(s / 2), 0, -45, 0});
        parts.push_back({SHAPE::box, d.main, 1, 0, I16(s * 2 / 3), 2, 2, I16(s / 3), 0, 50, 0});
        break;
    case DECOR_FORM::cactus:
        parts.push_back({SHAPE::cylinder, d.main, 0, 0, 0, 6, 6, s, 8, 0, 0});
        parts.push_back({SHAPE::cylinder, d.second, -5, 0, I16(s / 3), 4, 4, I16(s / 3), 8, 0, 0});
        parts.push_back({SHAPE::cylinder, d.second, 5, 0, I16(s / 2), 4, 4, I16(s / 3), 8, 0, 0});
        break;
    case DECOR_FORM::column:
        // Size is the shaft's width. For 12, the shaft fills heights 3 to 39 and the upper slab
        // sits at 39; changing the slab or shaft height means moving the parts above it too.
        parts.push_back({SHAPE::box, d.main, 0, 0, 0, I16(s + 4), I16(s + 4), 3, 0, 0, 0});
        parts.push_back({SHAPE::cylinder, d.main, 0, 0, 3, s, s, I16(s * 3), 10, 0, 0});
        parts.push_back({SHAPE::box, d.main, 0, 0, I16(s * 3 + 3), I16(s + 4), I16(s + 4), 3, 0, 0, 0});
        break;
    case DECOR_FORM::broken_column:
        parts.push_back({SHAPE::box, d.main, 0, 0, 0, I16(s + 4), I16(s + 4), 3, 0, 0, 0});
        parts.push_back({SHAPE::cylinder, d.main, 0, 0, 3, s, s, I16(s * 3 / 2), 10, 0, 0});
        parts.push_back({SHAPE::cylinder, d.main, I16(s * 3 / 2), 2, 0, s, s, I16(s), 10, 90, 0});
        break;
    case DECOR_FORM::cairn:
        // Stones shrink upwards: size 16 gives widths 16, 13, 10, 7 at heights 0, 4, 8, 12. Each
        // is 5 high, so neighbours overlap and leave no gap.
        for (int i = 0; i < 4; ++i)
            parts.push_back({SHAPE::ellipsoid, i % 2 ? d.second : d.main, 0, 0, I16(i * s / 4), I16(s - i * s / 5),
                             I16(s - i * s / 5), I16(s / 3), 0, 0, 0});
        break;
    case DECOR_FORM::log:
        parts.push_back({SHAPE::cylinder, d.main, I16(-s / 2), 0, 3, 7, 7, s, 8, 90, 20});
        // The cut face is a thin, narrower disc set one px beyond the trunk's end; level with the
        // end it would be buried in the bark.
        parts.push_back({SHAPE::cylinder, d.second, I16(-s / 2 - 1), 0, 3, 5, 5, 1, 8, 90, 20});
        break;
    case DECOR_FORM::crystal:
        // The two outer crystals lean apart at full height; the middle one stands upright, shorter
        // by a third and shifted 3 px.
        for (int i = 0; i < 3; ++i)
            parts.push_back({SHAPE::cone, d.main, I16((i - 1) * s / 3), I16(i % 2 * 3), 0, I16(s / 3), I16(s / 3),
                             I16(s - (i % 2) * s / 3), 0, I16((i - 1) * 15), 0});
        break;
    }
    return parts;
}

void AddDecorations(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    using namespace data_layout;
    for (int n = 0; n < landscape_decoration_count; ++n) {
        const std::vector<ART_PART> parts = DecorationParts(DECORATIONS[n]);
        // Shadow numbers follow no fixed offset from the picture number, so they are looked up for
        // each decoration.
        set.AddRender(uint16_t(decoration_first + n), DecorationShadow(n),
                      RenderParts(parts.data(), int(parts.size()), look));
    }
}
