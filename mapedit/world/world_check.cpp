// The world check and its report lines.
#include "mapedit/world/world_check.h"

#include <array>
#include <cstdint>

#include "engine/core/text_values.h"
#include "engine/gfx/map_layers.h"
#include "mapedit/world/world_holder.h"
#include "world/map/headquarters_rule.h"
#include "world/map/terrain_rules.h"
#include "world/map/terrain_type.h"

namespace {

// The report is built in a fixed order: headquarters findings, then the resource lines, then the
// closing pass line if no finding has set the failed flag. Headquarters are judged from the header
// by FindHeadquartersFaults, while resources are summed from the published map layers, so a
// landscape must be published before the check runs. Each line's wording comes by id from the
// current holder.
constexpr uint8_t RESOURCE_AMOUNT_MASK = 0x07;
constexpr int RESOURCE_KIND_SHIFT = 3;
constexpr uint8_t RESOURCE_KIND_MASK = 0x03;

std::string Text(int id)
{
    const WORLDHOLDER* holder = CurrentWorldHolder();
    return holder ? holder->Text(id) : std::string();
}

void ReportHeadquarters(const MAP_HEADER& header, WORLD_CHECK_REPORT& report)
{
    for (const HEADQUARTERS_FINDING& finding : FindHeadquartersFaults(header)) {
        report.failed = true;
        // Findings count players from 0 and the report from 1, so finding 0 is shown as player 1.
        const unsigned player = finding.player + 1u;
        switch (finding.fault) {
        case HeadquartersFault::Missing:
            report.lines.push_back(FillText(Text(TEXT_CHECK_NO_HEADQUARTERS).c_str(), {player}));
            break;
        case HeadquartersFault::NotLargeSite:
            report.lines.push_back(FillText(Text(TEXT_CHECK_BAD_SITE).c_str(), {player}));
            break;
        case HeadquartersFault::TooClose:
            report.lines.push_back(FillText(Text(TEXT_CHECK_TOO_CLOSE).c_str(), {player, finding.other + 1u}));
            break;
        }
    }
}

// Resource amounts on mining ground, by kind (bits 3-4 of the byte).
std::array<uint32_t, 4> MiningResourceSums()
{
    // The braces start all four sums at 0, so a kind that is absent still gets a share of 0%.
    std::array<uint32_t, 4> sums{};
    const uint8_t* resources = MapLayerBase(MapLayer::Resources);
    ForEachMapNode(0, 0, MAP_LAYERS.width, MAP_LAYERS.height, [&](int16_t x, int16_t y, uint32_t index) {
        if ((GetNodeTerrainProps(x, y) & terrain_props::ALL_MOUNTAIN) == 0)
            return;
        const uint8_t byte = resources[index];
        // Byte 0x17 adds 7 to kind 2: 0x17 >> 3 is 2 and 0x17 & 7 is 7. The kind mask keeps the
        // index within 0 to 3 when higher bits are set.
        sums[(byte >> RESOURCE_KIND_SHIFT) & RESOURCE_KIND_MASK] += byte & RESOURCE_AMOUNT_MASK;
    });
    return sums;
}

void ReportResources(WORLD_CHECK_REPORT& report)
{
    const std::array<uint32_t, 4> sums = MiningResourceSums();
    const uint32_t total = sums[0] + sums[1] + sums[2] + sums[3];
    // Leaving here also keeps the share below from dividing by zero.
    if (total == 0) {
        report.lines.push_back(Text(TEXT_CHECK_NO_RESOURCES));
        return;
    }
    report.lines.push_back(Text(TEXT_CHECK_RESOURCES));
    // Shares in per cent, truncated: they may add up to less than 100.
    auto share = [total](uint32_t sum) { return static_cast<unsigned>(sum * 1000 / (total * 1000 / 100)); };
    // Gold is kind 2, iron 1, coal 0, granite 3.
    const std::pair<int, int> order[] = {
        {TEXT_RESOURCE_GOLD, 2}, {TEXT_RESOURCE_IRON, 1}, {TEXT_RESOURCE_COAL, 0}, {TEXT_RESOURCE_GRANITE, 3}};
    // Example: with sums of 6 for gold and 2 for iron the total is 8, so gold gets 6000 / 80 = 75
    // and iron 2000 / 80 = 25.
    std::string line;
    for (const auto& [text, kind] : order) {
        if (!line.empty())
            line += ' ';
        line += Text(text) + ':' + std::to_string(share(sums[kind])) + '%';
    }
    report.lines.push_back(line);
}

}  // namespace

WORLD_CHECK_REPORT CheckWorld(const MAP_HEADER& header)
{
    WORLD_CHECK_REPORT report;
    ReportHeadquarters(header, report);
    ReportResources(report);
    if (!report.failed)
        report.lines.push_back(Text(TEXT_CHECK_PASSED));
    return report;
}
