// Map-object ageing over the rows of the map.
#include "world/map/map_object_ageing.h"

#include <initializer_list>

#include "engine/gfx/map_layers.h"
#include "world/map/build_quality.h"
#include "world/map/map_object_type.h"

MAP_AGEING_STATE MAP_AGEING;

namespace {

// Every cursor runs over 256 rows whatever the map height, so a row is
// visited at a fixed period; rows beyond the map are simply skipped.
constexpr uint16_t CURSOR_ROWS = 256;
constexpr uint16_t COUNTER_C_COUNT = 0x000F;
constexpr uint16_t COUNTER_C_ALTERNATE = 0x8000;

uint16_t NextRow(uint16_t cursor)
{
    return static_cast<uint16_t>((cursor + 1) % CURSOR_ROWS);
}

void AgeRemainsFireRuins(int16_t x, int16_t y, uint16_t code)
{
    using namespace map_object;
    switch (ObjectKind(code)) {
    case REMAINS:
        if (code & (7 * REMAINS_PASS))
            SetNodeObject(x, y, static_cast<uint16_t>(code - REMAINS_PASS));
        else if ((code & REMAINS_PICTURE_MASK) == PICTURE_GRAVE)
            SetNodeObject(x, y, REMAINS_LATE_GRAVE);
        else
            SetNodeObject(x, y, NONE);
        break;
    case FIRE:
        if (code & FIRE_PASSES_MASK)
            SetNodeObject(x, y, static_cast<uint16_t>(code - 1));
        else
            SetNodeObject(x, y, static_cast<uint16_t>(RUINS_START + (code & VARIANT_MASK)));
        break;
    case RUINS:
        if (code & RUINS_PASSES_MASK) {
            SetNodeObject(x, y, static_cast<uint16_t>(code - 1));
        } else {
            SetNodeObject(x, y, NONE);
            UpdateBuildQualityAround(x, y);
            UpdateBuildQualityAround(x, y);
        }
        break;
    default:
        break;
    }
}

void GrowTree(int16_t x, int16_t y, uint16_t code)
{
    using namespace map_object;
    if (ObjectKind(code) != TREE || (code & TREE_BEING_FELLED) || (code & TREE_GROWTH_MASK) == TREE_GROWN)
        return;
    SetNodeObject(x, y, static_cast<uint16_t>(code + TREE_GROWTH_STEP));
}

void AgeFieldOrSign(int16_t x, int16_t y, uint16_t code)
{
    using namespace map_object;
    if (ObjectKind(code) == FIELD) {
        if ((code & 7) != 3)
            SetNodeObject(x, y, static_cast<uint16_t>(code + 1));
    } else if (ObjectKind(code) == SIGN) {
        SetNodeObject(x, y, (code & SIGN_PASSES_MASK) ? static_cast<uint16_t>(code - 1) : NONE);
    }
}

// The landscape kinds (code >> 10, 0 .. 63) a pass ages, one bit each: a
// node's high byte names its kind, so the pass reads only that plane and
// calls the ageing only at the nodes it can change. Every other node, most
// of them trees, is left as the ageing would leave it.
using KIND_SET = uint64_t;
constexpr int KIND_SHIFT = 10;

constexpr KIND_SET Kinds(std::initializer_list<uint16_t> kinds)
{
    KIND_SET set = 0;
    for (const uint16_t kind : kinds)
        set |= KIND_SET{1} << (kind >> KIND_SHIFT);
    return set;
}

template <class Age>
void AgeRow(uint16_t row, KIND_SET kinds, Age age)
{
    const uint16_t width = MAP_LAYERS.width;
    if (row >= MAP_LAYERS.height)
        return;
    const uint32_t start = static_cast<uint32_t>(row) * width;
    const uint8_t* high = MapLayerBase(MapLayer::ObjectHigh) + start;
    const uint8_t* low = MapLayerBase(MapLayer::ObjectLow) + start;
    for (uint16_t x = 0; x < width; ++x) {
        if (((kinds >> (high[x] >> (KIND_SHIFT - 8))) & 1) != 0)
            age(static_cast<int16_t>(x), static_cast<int16_t>(row), static_cast<uint16_t>(high[x] * 256 + low[x]));
    }
}

}  // namespace

void ResetMapAgeing()
{
    MAP_AGEING = MAP_AGEING_STATE{};
}

void AgeMapObjects()
{
    MAP_AGEING_STATE& s = MAP_AGEING;
    using namespace map_object;
    AgeRow(s.cursor_a, Kinds({REMAINS, FIRE, RUINS}), AgeRemainsFireRuins);
    s.cursor_a = NextRow(s.cursor_a);

    if (++s.counter_b < 2)
        return;
    s.counter_b = 0;
    AgeRow(s.cursor_b, Kinds({TREE}), GrowTree);
    s.cursor_b = NextRow(s.cursor_b);

    ++s.counter_c;
    const uint16_t count = s.counter_c & COUNTER_C_COUNT;
    const bool alternate = (s.counter_c & COUNTER_C_ALTERNATE) != 0;
    // A count beyond its limit (a damaged save) runs the phase at once
    // instead of never again.
    if (count >= (alternate ? 2 : 1)) {
        s.counter_c = static_cast<uint16_t>((s.counter_c & ~COUNTER_C_COUNT) ^ COUNTER_C_ALTERNATE);
        AgeRow(s.cursor_c, Kinds({FIELD, SIGN}), AgeFieldOrSign);
        s.cursor_c = NextRow(s.cursor_c);
    }
}
