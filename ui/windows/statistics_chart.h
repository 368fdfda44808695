// The two history charts of the statistics windows: the produced wares of
// chosen ware groups, and one statistic of every taking player, over the
// 40 samples of one of four time scales, redrawn every frame.
#pragma once

#include <cstdint>

#include "ui/windows/emblem_panel.h"

class DRAWCONTEXT;

inline constexpr int CHART_SCALES = 4;
inline constexpr int CHART_SAMPLES = 40;
inline constexpr int CHART_STATISTICS = 8;
inline constexpr int CHART_GROUPS = 14;
/// The statistic that is a percentage, drawn against 100.
inline constexpr int CHART_PERCENT_STATISTIC = 6;

/// The x-axis of a time scale: `count` labels, `step` apart, the last 0.
struct TIME_SCALE {
    int16_t step;
    int16_t count;
};
extern const TIME_SCALE TIME_SCALES[CHART_SCALES];
/// The chart colours of the ware groups.
extern const uint8_t WARE_GROUP_COLOURS[CHART_GROUPS];

/// The time scale (0-3) and statistic (0-7) as stored values may hold any
/// number: anything outside becomes the nearest end.
int16_t ClampedScale(int32_t scale);
int16_t ClampedStatistic(int32_t statistic);

/// The geometry of a chart, in the element's pixels: samples 39 (oldest)
/// to 0 (newest) from left to right, 0 on the bottom line, `maximum` on
/// the top one.
namespace chart_geometry {
inline constexpr int left = 25;
inline constexpr int bottom = 118;
/// Fixed point: 1,600,000 / maximum, 0 for a maximum of 0 (or less).
int32_t ScaleFactor(int64_t maximum);
/// The x of point p (0 to 39, oldest first).
int PointX(int p);
/// The y of a value under a scale factor.
int ValueY(int64_t value, int32_t factor);
}  // namespace chart_geometry

class STATISTICS_CHART : public EMBLEM_PANEL {
public:
    STATISTICS_CHART(const RECT& rect, int16_t scale) : EMBLEM_PANEL(rect), scale_(scale) {}

    /// Redraws every frame: the history moves on.
    void Refresh() override { InvalidateAll(); }
    void SetScale(int16_t scale);
    int16_t Scale() const { return scale_; }

protected:
    /// The background, the emblem, both axes, the time labels and the
    /// maximum; false when there is nothing to draw on.
    bool DrawFrame(DRAWCONTEXT& context, CLIP& surface, const RECT& clip, int64_t maximum);
    /// One history, newest sample first, as 39 two-pixel segments.
    static void DrawSeries(DRAWCONTEXT& context, const int64_t* samples, int32_t factor, uint8_t colour);

    int16_t scale_;
};

/// The produced wares of the ware groups in a mask, for the player of the
/// desktop handling the frame.
class WARE_CHART : public STATISTICS_CHART {
public:
    WARE_CHART(const RECT& rect, uint32_t mask, int16_t scale) : STATISTICS_CHART(rect, scale), mask_(mask) {}
    void Draw(CLIP& surface, const RECT& clip) override;
    void SetMask(uint32_t mask);
    uint32_t Mask() const { return mask_; }
    /// The largest count of the chosen groups over the player's samples.
    static int64_t Maximum(uint8_t player, uint32_t mask, int16_t scale);

private:
    uint32_t mask_;
};

/// One statistic of every taking player.
class PLAYER_CHART : public STATISTICS_CHART {
public:
    PLAYER_CHART(const RECT& rect, int16_t statistic, int16_t scale)
        : STATISTICS_CHART(rect, scale), statistic_(statistic)
    {
    }
    void Draw(CLIP& surface, const RECT& clip) override;
    void SetStatistic(int16_t statistic);
    int16_t Statistic() const { return statistic_; }
    /// 100 for the percentage, else the largest value of any taking player.
    static int64_t Maximum(int16_t statistic, int16_t scale);

private:
    int16_t statistic_;
};

/// The value of statistic s (0-7) in sample i of a player's scale.
int64_t PlayerStatistic(uint8_t player, int16_t scale, int sample, int16_t statistic);
/// Whether the control block has the player taking part.
bool PlayerTakesPart(uint8_t player);
