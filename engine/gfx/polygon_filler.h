// The textured, Gouraud-shaded polygon filler that draws every terrain
// triangle and border strip of the landscape: integer fixed point throughout.
#pragma once

#include <cstdint>

/// Largest number of surface rows the filler can draw into (the tallest screen).
constexpr int kPolygonMaxRows = 1024;
/// Room for vertices in the parameter block and in the clipping buffers.
constexpr int kPolygonMaxVertices = 32;
/// Most vertices a caller may hand in; clipping two slabs can at most
/// quadruple them, which still fits the work buffers.
constexpr int kPolygonMaxInputVertices = 8;

/// One corner: position in whole surface pixels, brightness in 8.8 fixed point.
struct POLYGON_VERTEX {
    int32_t x;
    int32_t y;
    int32_t brightness;
};

/// Texture position of a corner in 8.8 fixed-point texels (low 16 bits count).
struct POLYGON_TEXCOORD {
    int32_t u;
    int32_t v;
};

/// The parameter block the caller fills before each call.
struct POLYGON_PARAMS {
    int32_t clip_left;    ///< smallest x that may be covered
    int32_t clip_top;     ///< smallest y that may be covered
    int32_t clip_right;   ///< one more than the largest vertex x kept (surface width + 1)
    int32_t clip_bottom;  ///< one more than the largest vertex y kept (surface height + 1)
    uint8_t* target_pixels;
    int32_t target_pitch;
    int32_t target_height;  ///< kept for the caller; the filler does not read it
    POLYGON_VERTEX vertices[kPolygonMaxVertices];
    POLYGON_TEXCOORD tex_coords[kPolygonMaxVertices];
    int32_t vertex_count;          ///< 3 or 4 (at most kPolygonMaxInputVertices)
    const uint8_t* texture_page;   ///< 256 x 256 texels, row v at v x 256
    const uint8_t* shading_table;  ///< 256 rows of 256: row s maps a texel to its shade
    int32_t key_colour;            ///< -1 opaque, else texels of this colour are skipped
};

/// The shared parameter block of the landscape painter.
extern POLYGON_PARAMS POLYGON_FILL;

/// Fills the polygon described by the shared block (clockwise on screen;
/// the other winding draws nothing).
void DrawTexturedTriangle();

/// Fills the polygon described by `block`; same rules as the shared form.
void DrawTexturedTriangle(const POLYGON_PARAMS& block);
