/*
 * Draws production and player histories as line charts. A chart's Draw first finds the maximum
 * over all its series, has DrawFrame paint the axes and labels, and then gives every series the
 * one factor from ScaleFactor, so that the lines can be compared. Histories are stored newest
 * first but drawn with the oldest sample at the left. Stored scales and statistics are clamped
 * before they index a table.
 */
#include "ui/windows/statistics_chart.h"

#include <cstring>

#include "engine/gui/draw_context.h"
#include "engine/gui/gui_texts.h"
#include "ui/desktop/game_desktop.h"
#include "world/control/game_control_block.h"
#include "world/players/player_stats.h"

namespace {

constexpr uint8_t axis_colour = 26;
constexpr int label_font = 2;
// Also the height of the middle tick, half way between 40 and 120.
constexpr int picture_y = 80;
constexpr int axis_right = 203;
constexpr int axis_top = 40;
constexpr int axis_line_y = 120;
constexpr int label_line = 124;
constexpr int label_span = 178;
constexpr int maximum_right = 199;
constexpr int maximum_line = 38;

}  // namespace

int16_t ClampedScale(int32_t scale)
{
    return static_cast<int16_t>(scale < 0 ? 0 : (scale >= CHART_SCALES ? CHART_SCALES - 1 : scale));
}

int16_t ClampedStatistic(int32_t statistic)
{
    return static_cast<int16_t>(statistic < 0 ? 0 : (statistic >= CHART_STATISTICS ? CHART_STATISTICS - 1 : statistic));
}

// 1600000 over the 20000 in ValueY gives the 80 pixels that the maximum takes. A maximum above
// 1600000 yields 0, which draws the whole series on the bottom line.
int32_t chart_geometry::ScaleFactor(int64_t maximum)
{
    return maximum <= 0 ? 0 : static_cast<int32_t>(1600000 / maximum);
}

// Multiplying before dividing keeps the 4.56 pixels of a step: p = 39 gives 17784 / 100 = 177, so
// x is 202.
int chart_geometry::PointX(int p)
{
    return left + p * 456 / 100;
}

// A maximum of 30000 has the factor 53: 1590000 / 20000 = 79, so y is 39. The product is formed in
// 64 bits.
int chart_geometry::ValueY(int64_t value, int32_t factor)
{
    return static_cast<int>(bottom - value * factor / 20000);
}

bool PlayerTakesPart(uint8_t player)
{
    return player < CONTROL_PLAYERS && GAME_CONTROL.slots[player].active != 0;
}

// The copy relies on eight 32-bit fields lying side by side from land_area on, in the order of the
// statistic numbers. Player and sample are not clamped, so they must be in range.
int64_t PlayerStatistic(uint8_t player, int16_t scale, int sample, int16_t statistic)
{
    const STATISTICS_SAMPLE& s = PLAYER_STATISTICS[player].history[ClampedScale(scale)][sample];
    int32_t values[CHART_STATISTICS];
    std::memcpy(values, &s.land_area, sizeof values);
    return values[ClampedStatistic(statistic)];
}

// The constructor stores its scale as given, so the readers of scale_ clamp it again.
void STATISTICS_CHART::SetScale(int16_t scale)
{
    scale_ = ClampedScale(scale);
    InvalidateAll();
}

bool STATISTICS_CHART::DrawFrame(DRAWCONTEXT& context, CLIP& surface, const RECT& clip, int64_t maximum)
{
    if (!OpenOnEmblem(context, surface, clip, label_font, rect_.w / 2, picture_y)) return false;
    context.Line(chart_geometry::left, axis_line_y, axis_right, axis_line_y, axis_colour);
    context.Line(axis_right, 123, axis_right, axis_top, axis_colour);
    context.Line(200, picture_y, 206, picture_y, axis_colour);
    context.Line(200, axis_top, 206, axis_top, axis_colour);
    context.SetFont(label_font);
    context.SetTextColour(axis_colour);
    const TIME_SCALE& scale = TIME_SCALES[ClampedScale(scale_)];
    char text[24];
    for (int i = 0; i < scale.count; ++i) {
        // Needs a count of at least 2. With {3, 6} the labels -15, -12 and so on up to 0 stand at
        // x 25, 60, 96, 131, 167 and 203.
        const int x = chart_geometry::left + i * label_span / (scale.count - 1);
        std::snprintf(text, sizeof text, "%d", scale.step * (i - scale.count + 1));
        context.Text(x - context.TextWidth(text) / 2, label_line, text);
        // The last label stands under the vertical axis, which already runs down to 123.
        if (i != scale.count - 1) context.Line(x, 121, x, 122, axis_colour);
    }
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(maximum));
    context.Text(maximum_right - context.TextWidth(text), maximum_line, text);
    return true;
}

void STATISTICS_CHART::DrawSeries(DRAWCONTEXT& context, const int64_t* samples, int32_t factor, uint8_t colour)
{
    for (int i = 1; i < CHART_SAMPLES; ++i) {
        const int x0 = chart_geometry::PointX(i - 1);
        const int x1 = chart_geometry::PointX(i);
        // For i = 1 the line goes from samples[39], the oldest, to samples[38]; for i = 39 it ends
        // at samples[0].
        const int y0 = chart_geometry::ValueY(samples[CHART_SAMPLES - i], factor);
        const int y1 = chart_geometry::ValueY(samples[CHART_SAMPLES - 1 - i], factor);
        context.Line(x0, y0, x1, y1, colour);
        // Thickens the line downwards: a value of 0 covers 118 and 119, just above the axis at
        // 120.
        context.Line(x0, y0 + 1, x1, y1 + 1, colour);
    }
}

int64_t WARE_CHART::Maximum(uint8_t player, uint32_t mask, int16_t scale)
{
    int64_t maximum = 0;
    for (int g = 0; g < CHART_GROUPS; ++g) {
        if ((mask & (1u << g)) == 0) continue;
        for (const STATISTICS_SAMPLE& sample : PLAYER_STATISTICS[player].history[ClampedScale(scale)])
            if (sample.produced_per_group[g] > maximum) maximum = sample.produced_per_group[g];
    }
    return maximum;
}

void WARE_CHART::SetMask(uint32_t mask)
{
    mask_ = mask;
    InvalidateAll();
}

void WARE_CHART::Draw(CLIP& surface, const RECT& clip)
{
    const uint8_t player = CurrentPlayer();
    DRAWCONTEXT context;
    const int64_t maximum = Maximum(player, mask_, scale_);
    if (!DrawFrame(context, surface, clip, maximum)) return;
    const int32_t factor = chart_geometry::ScaleFactor(maximum);
    for (int g = 0; g < CHART_GROUPS; ++g) {
        if ((mask_ & (1u << g)) == 0) continue;
        int64_t samples[CHART_SAMPLES];
        for (int i = 0; i < CHART_SAMPLES; ++i)
            samples[i] = PLAYER_STATISTICS[player].history[ClampedScale(scale_)][i].produced_per_group[g];
        DrawSeries(context, samples, factor, WARE_GROUP_COLOURS[g]);
    }
}

int64_t PLAYER_CHART::Maximum(int16_t statistic, int16_t scale)
{
    // Returned before any history is read, so the scale stays the same whatever the values.
    if (ClampedStatistic(statistic) == CHART_PERCENT_STATISTIC) return 100;
    int64_t maximum = 0;
    for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) {
        if (!PlayerTakesPart(p)) continue;
        for (int i = 0; i < CHART_SAMPLES; ++i) {
            const int64_t value = PlayerStatistic(p, scale, i, statistic);
            if (value > maximum) maximum = value;
        }
    }
    return maximum;
}

void PLAYER_CHART::SetStatistic(int16_t statistic)
{
    statistic_ = ClampedStatistic(statistic);
    InvalidateAll();
}

void PLAYER_CHART::Draw(CLIP& surface, const RECT& clip)
{
    DRAWCONTEXT context;
    const int64_t maximum = Maximum(statistic_, scale_);
    if (!DrawFrame(context, surface, clip, maximum)) return;
    context.SetFont(0);
    context.SetTextColour(26);
    context.TextCentredAt(20, GetText(520 + ClampedStatistic(statistic_)));
    const int32_t factor = chart_geometry::ScaleFactor(maximum);
    for (uint8_t p = 0; p < CONTROL_PLAYERS; ++p) {
        if (!PlayerTakesPart(p)) continue;
        int64_t samples[CHART_SAMPLES];
        for (int i = 0; i < CHART_SAMPLES; ++i) samples[i] = PlayerStatistic(p, scale_, i, statistic_);
        // Player 2 gets colour 136, player 5 gets 148.
        DrawSeries(context, samples, factor, static_cast<uint8_t>(128 + 4 * p));
    }
}
