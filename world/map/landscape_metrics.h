// The numbers that tie the node grid to screen pixels and limit its slopes,
// taken from the resource set's landscape geometry; the geometry's defaults
// until a resource set hands its own over.
#pragma once

#include <cstdint>

#include "engine/gfx/gfx_region.h"

struct LANDSCAPE_METRICS {
    uint16_t slope_limit = REGION_DESC::default_slope_limit;  // largest height step between neighbours
    uint16_t node_width = REGION_DESC::default_node_spacing;  // pixels from a node to its east neighbour
    uint16_t half_width = REGION_DESC::default_node_spacing / 2;
    uint16_t row_height = REGION_DESC::default_row_margin +
                          REGION_DESC::default_slope_limit * REGION_DESC::default_height_scale;
    uint16_t height_step = REGION_DESC::default_height_scale;  // pixels per height unit
};

extern LANDSCAPE_METRICS MAP_METRICS;

/** Takes the metrics of a geometry (the resource set's, at a game's start). */
void UseLandscapeMetrics(const GFX_REGION& region);
