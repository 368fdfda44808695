// The desktop's block of the desktop file: the last mission text, the 50
// window-kind records and the statistics settings, 916 bytes in all.
#include <cstring>

#include "engine/core/file.h"
#include "ui/desktop/game_desktop.h"

namespace {

constexpr size_t records_size = sizeof(WINDOW_KIND_RECORD) * WINDOW_KIND_COUNT;
static_assert(4 + records_size + sizeof(STATISTICS_SETTINGS) == DESKTOP_BLOCK_SIZE);

constexpr uint32_t ware_groups_mask = (1u << 14) - 1;
constexpr int32_t scale_count = 4;
constexpr int16_t statistic_count = 8;
constexpr STATISTICS_SETTINGS default_statistics{1, 1, 1, 0};

// Settings out of their ranges (a damaged file) fall back to the defaults
// one by one, since the statistics windows index tables with them.
STATISTICS_SETTINGS Checked(const STATISTICS_SETTINGS& read)
{
    STATISTICS_SETTINGS settings = read;
    if ((settings.ware_mask & ~ware_groups_mask) != 0) settings.ware_mask = default_statistics.ware_mask;
    if (settings.ware_scale < 0 || settings.ware_scale >= scale_count) settings.ware_scale = default_statistics.ware_scale;
    if (settings.player_scale < 0 || settings.player_scale >= scale_count)
        settings.player_scale = default_statistics.player_scale;
    if (settings.player_statistic < 0 || settings.player_statistic >= statistic_count)
        settings.player_statistic = default_statistics.player_statistic;
    return settings;
}

}  // namespace

void GAME_DESKTOP::WriteWindowRecords(engine::FILE& file) const
{
    file.Write(&last_mission_text_, sizeof last_mission_text_);
    file.Write(kinds_, records_size);
    file.Write(&statistics_, sizeof statistics_);
}

void GAME_DESKTOP::ReadWindowRecords(engine::FILE& file)
{
    int32_t last_text = 0;
    WINDOW_KIND_RECORD read[WINDOW_KIND_COUNT];
    STATISTICS_SETTINGS settings{};
    file.ReadExact(&last_text, sizeof last_text);
    file.ReadExact(read, records_size);
    file.ReadExact(&settings, sizeof settings);

    last_mission_text_ = last_text;
    for (uint16_t kind = 0; kind < WINDOW_KIND_COUNT; ++kind) {
        WINDOW_KIND_RECORD& record = kinds_[kind];
        if (record.open_count != 0) continue;
        record.remembered = read[kind].remembered != 0 ? 1 : 0;
        record.x = read[kind].x;
        record.y = read[kind].y;
        record.w = read[kind].w;
        record.h = read[kind].h;
    }
    statistics_ = Checked(settings);
}

void WriteDesktopBlocks(engine::FILE& file)
{
    for (int i = 0; i < GameDesktopCount(); ++i) GameDesktopAt(i)->WriteWindowRecords(file);
}

void ReadDesktopBlocks(engine::FILE& file)
{
    for (int i = 0; i < GameDesktopCount(); ++i) {
        // The first block must be there (a short file throws); a file
        // written by one desktop has no second block, which then keeps its
        // records.
        if (i > 0 && file.Size() - file.Pos() < static_cast<int32_t>(DESKTOP_BLOCK_SIZE)) return;
        GameDesktopAt(i)->ReadWindowRecords(file);
    }
}
