// Map-object ageing over the rows of the map.
#include "world/map/map_object_ageing.h"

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

template <class Age>
void AgeRow(uint16_t row, Age age)
{
    if (row >= MAP_LAYERS.height)
        return;
    // The planes are read along the row; only the rare node that ages is
    // written, through the accessors.
    const uint8_t* low = MapLayerBase(MapLayer::ObjectLow);
    const uint8_t* high = MapLayerBase(MapLayer::ObjectHigh);
    ForEachMapNode(0, row, MAP_LAYERS.width, 1, [&](int16_t x, int16_t y, uint32_t index) {
        const auto code = static_cast<uint16_t>(high[index] * 256 + low[index]);
        if (IsLandscapeObject(code))
            age(x, y, code);
    });
}

}  // namespace

void ResetMapAgeing()
{
    MAP_AGEING = MAP_AGEING_STATE{};
}

void AgeMapObjects()
{
    MAP_AGEING_STATE& s = MAP_AGEING;
    AgeRow(s.cursor_a, AgeRemainsFireRuins);
    s.cursor_a = NextRow(s.cursor_a);

    if (++s.counter_b < 2)
        return;
    s.counter_b = 0;
    AgeRow(s.cursor_b, GrowTree);
    s.cursor_b = NextRow(s.cursor_b);

    ++s.counter_c;
    const uint16_t count = s.counter_c & COUNTER_C_COUNT;
    const bool alternate = (s.counter_c & COUNTER_C_ALTERNATE) != 0;
    // A count beyond its limit (a damaged save) runs the phase at once
    // instead of never again.
    if (count >= (alternate ? 2 : 1)) {
        s.counter_c = static_cast<uint16_t>((s.counter_c & ~COUNTER_C_COUNT) ^ COUNTER_C_ALTERNATE);
        AgeRow(s.cursor_c, AgeFieldOrSign);
        s.cursor_c = NextRow(s.cursor_c);
    }
}
