// The landscape metrics in use.
#include "world/map/landscape_metrics.h"

// Keeps one shared set of node-to-pixel numbers at its defaults until UseLandscapeMetrics copies a
// region's numbers over all five fields.
LANDSCAPE_METRICS MAP_METRICS;

void UseLandscapeMetrics(const GFX_REGION& region)
{
    MAP_METRICS.slope_limit = region.description.slope_limit;
    MAP_METRICS.node_width = region.description.node_spacing;
    MAP_METRICS.half_width = region.half_spacing;
    MAP_METRICS.row_height = region.row_height;
    MAP_METRICS.height_step = region.description.height_scale;
}
