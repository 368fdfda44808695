// Anchors to offsets.
#include "tools/mkdata/nation/building_layout.h"

data_layout::BUILDING_LAYOUT_ROW LayoutOfModel(const BUILDING_MODEL& m)
{
    auto at = [](const ANCHOR& a) { return a.used ? AnchorOffset(a) : SCREEN_OFFSET{0, 0}; };
    const SCREEN_OFFSET work = at(m.work), entrance = at(m.entrance), flag = at(m.flag), smoke = at(m.smoke),
                        marker = at(m.marker);
    return {uint16_t(m.work.used),  int16_t(work.x),  int16_t(work.y),  int16_t(entrance.x), int16_t(entrance.y),
            int16_t(flag.x),        int16_t(flag.y),  uint16_t(m.smoke.used), int16_t(smoke.x), int16_t(smoke.y),
            int8_t(marker.x),       int8_t(marker.y)};
}
