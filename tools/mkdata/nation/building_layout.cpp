// Anchors to offsets, and the footprint to the builder's round.
#include "tools/mkdata/nation/building_layout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

// An unused anchor becomes offset 0, 0. For work and smoke the row also stores whether the anchor
// is used, which tells a real 0, 0 from none.
data_layout::BUILDING_LAYOUT_ROW LayoutOfModel(const BUILDING_MODEL& m)
{
    auto at = [](const ANCHOR& a) { return a.used ? AnchorOffset(a) : SCREEN_OFFSET{0, 0}; };
    const SCREEN_OFFSET work = at(m.work), entrance = at(m.entrance), flag = at(m.flag), smoke = at(m.smoke),
                        marker = at(m.marker);
    return {uint16_t(m.work.used),  int16_t(work.x),  int16_t(work.y),  int16_t(entrance.x), int16_t(entrance.y),
            int16_t(flag.x),        int16_t(flag.y),  uint16_t(m.smoke.used), int16_t(smoke.x), int16_t(smoke.y),
            int8_t(marker.x),       int8_t(marker.y)};
}

namespace {

/// Pixels from a node within which the builder would stand on it.
constexpr int kClearOfNode = 20;
/// How far outside the footprint the builder stands.
constexpr int kBeside = 6;

}  // namespace

// Takes the screen bounds of the parts on the ground, sets six places around them, moves each
// clear of the covered nodes and narrows the result to 8 bits.
data_layout::BUILDER_PATH BuilderPathOfModel(const BUILDING_MODEL& model, bool large)
{
    // Starting from 0 keeps the origin inside the bounds, even for a model with no part on the
    // ground.
    int left = 0, right = 0, back = 0, front = 0;
    for (const ART_PART& part : model.parts) {
        if (part.z != 0) continue;
        for (const int cx : {part.x - part.sx / 2, part.x + part.sx / 2})
            for (const int cy : {part.y - part.sy / 2, part.y + part.sy / 2}) {
                const SCREEN_OFFSET corner = AnchorOffset({true, {cx, cy, 0}});
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                back = std::min(back, corner.y);
                front = std::max(front, corner.y);
            }
    }
    // Half way to the back, within limits: back -60 gives -30, -20 gives -14 and -100 gives -40.
    const int side_y = std::clamp(back / 2, -40, -14);
    // The order matters, as the loop below goes by index: 0 and 1 are in front, 2 and 3 on the
    // left, 4 and 5 on the right.
    std::array<std::pair<int, int>, data_layout::builder_phases> places = {{
        {std::max(right / 2, 12), front + kBeside},
        {std::min(left / 2, -12), front + kBeside},
        {left - kBeside - 4, 0},
        {left - kBeside, side_y},
        {right + kBeside, side_y},
        {right + kBeside + 4, 0},
    }};
    std::vector<std::pair<int, int>> covered = {{0, 0}};
    if (large) covered.insert(covered.end(), {{-56, 0}, {-28, -28}, {28, -28}});
    const int left_node = large ? -56 : 0, right_node = large ? 28 : 0;
    for (int phase = 0; phase < data_layout::builder_phases; ++phase) {
        int& x = places[size_t(phase)].first;
        int& y = places[size_t(phase)].second;
        // Out of the way of every covered node: the front places step
        // towards the viewer, the side places outwards.
        const auto near = [&] {
            for (const auto& [nx, ny] : covered)
                if (std::abs(x - nx) + std::abs(y - ny) < kClearOfNode) return true;
            // Side places must also lie beyond the outermost node. Otherwise, on a large building,
            // one could stop at -28, 0, which is 28 from its nearest nodes but between them.
            return phase >= 2 && (phase < 4 ? x >= left_node : x <= right_node);
        };
        // Each step leads away from the nodes in the end, so the loop finishes. A front place at
        // 12, 6 is 18 from the origin and stops at 12, 8, where the sum is 20.
        while (near()) {
            if (phase < 2) ++y;
            else x += phase < 4 ? -1 : 1;
        }
    }
    data_layout::BUILDER_PATH path{};
    for (int phase = 0; phase < data_layout::builder_phases; ++phase) {
        // Without the clamp, 140 would wrap to -116 in 8 bits and put the builder on the opposite
        // side.
        path.x[phase] = int8_t(std::clamp(places[size_t(phase)].first, -127, 127));
        path.y[phase] = int8_t(std::clamp(places[size_t(phase)].second, -127, 127));
    }
    return path;
}
