// The textured polygon filler: slab clipping in 1/16 pixel, an edge table of
// left and right sides per row, and spans filled from the right with 8.16
// running texture and brightness values.
#include "engine/gfx/polygon_filler.h"

#include <algorithm>
#include <cstring>

POLYGON_PARAMS POLYGON_FILL{};

namespace {

// A vertex during clipping. Positions are in 1/16 pixel; everything is kept
// wide so that far-off corners of a large polygon cannot overflow.
struct ClipVertex {
    int64_t x;
    int64_t y;
    int64_t brightness;
    int64_t u;
    int64_t v;
};

// One side of one row: the values the span set-up needs, 16 bits each.
struct EdgeSide {
    int16_t x;
    uint16_t u;
    uint16_t v;
    uint16_t brightness;
};

struct EdgeRow {
    EdgeSide left;
    EdgeSide right;
};

// Work storage shared by every call. Rows outside the current polygon are
// kept zero so that a malformed polygon never reads another call's values.
ClipVertex clip_in[kPolygonMaxVertices];
ClipVertex clip_out[kPolygonMaxVertices];
EdgeRow edge_table[kPolygonMaxRows];

int64_t Lerp(int64_t a, int64_t b, int64_t bound_offset, int64_t span)
{
    // a + (b - a) x offset / span, truncated towards zero; the product can
    // exceed 64 bits for extreme inputs.
    const __int128 product = static_cast<__int128>(b - a) * bound_offset;
    return a + static_cast<int64_t>(product / span);
}

// The point where the edge s -> p meets `bound` on the chosen axis.
ClipVertex Intersect(const ClipVertex& s, const ClipVertex& p, bool on_x, int64_t bound)
{
    const int64_t sc = on_x ? s.x : s.y;
    const int64_t pc = on_x ? p.x : p.y;
    const int64_t offset = bound - sc;
    const int64_t span = pc - sc;
    ClipVertex r;
    if (on_x) {
        r.x = bound;
        r.y = Lerp(s.y, p.y, offset, span);
    } else {
        r.y = bound;
        r.x = Lerp(s.x, p.x, offset, span);
    }
    r.brightness = Lerp(s.brightness, p.brightness, offset, span);
    r.u = Lerp(s.u, p.u, offset, span);
    r.v = Lerp(s.v, p.v, offset, span);
    return r;
}

// Keeps the part of the polygon with lo <= coordinate <= hi on one axis
// (both bounds in one pass over the edges, the last vertex joined to the
// first). Returns the new vertex count.
int ClipSlab(const ClipVertex* in, int count, ClipVertex* out, bool on_x, int64_t lo, int64_t hi)
{
    auto zone = [&](const ClipVertex& c) {
        const int64_t value = on_x ? c.x : c.y;
        return value < lo ? -1 : (value > hi ? 1 : 0);
    };
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const ClipVertex& s = in[i];
        const ClipVertex& p = in[(i + 1) % count];
        const int zs = zone(s);
        const int zp = zone(p);
        if (zs == 0)
            out[n++] = s;
        if (zs == zp)
            continue;
        // Crossings in the order the edge meets them, from s towards p.
        if (zs < 0) {
            out[n++] = Intersect(s, p, on_x, lo);
            if (zp > 0)
                out[n++] = Intersect(s, p, on_x, hi);
        } else if (zs > 0) {
            out[n++] = Intersect(s, p, on_x, hi);
            if (zp < 0)
                out[n++] = Intersect(s, p, on_x, lo);
        } else {
            out[n++] = Intersect(s, p, on_x, zp < 0 ? lo : hi);
        }
    }
    return n;
}

int64_t FloorRow(int64_t y16)
{
    return y16 >> 4;
}

// Writes one edge from a (upper) to b (lower) into the chosen side of the
// rows it spans.
void WriteEdge(const ClipVertex& a, const ClipVertex& b, bool right_side, int64_t first_row, int64_t rows)
{
    const int64_t dy = b.y - a.y;
    const int64_t x_step = ((b.x - a.x) * 65536) / dy;
    const int64_t u_step = ((b.u - a.u) * 65536) / rows;
    const int64_t v_step = ((b.v - a.v) * 65536) / rows;
    const int64_t s_step = ((b.brightness - a.brightness) * 65536) / rows;
    int64_t x = a.x * 4096;
    int64_t u = a.u * 65536;
    int64_t v = a.v * 65536;
    int64_t s = a.brightness * 65536;
    EdgeRow* row = edge_table + first_row;
    for (int64_t k = 0; k < rows; ++k, ++row) {
        EdgeSide& side = right_side ? row->right : row->left;
        side.x = static_cast<int16_t>(x >> 16);
        side.u = static_cast<uint16_t>(u >> 16);
        side.v = static_cast<uint16_t>(v >> 16);
        side.brightness = static_cast<uint16_t>(s >> 16);
        x += x_step;
        u += u_step;
        v += v_step;
        s += s_step;
    }
}

// Fills pixels xl .. xr - 1 of one row, from the right: the pixel xr - 1
// takes the right side's values, each step left adds the span deltas.
template <bool kKeyed>
void FillSpan(uint8_t* row, int32_t xl, int32_t xr, const EdgeSide& left, const EdgeSide& right,
              const uint8_t* texture, const uint8_t* shading, uint8_t key)
{
    const int32_t width = xr - xl;
    const int32_t du = ((static_cast<int32_t>(left.u) - right.u) * 256) / width;
    const int32_t dv = ((static_cast<int32_t>(left.v) - right.v) * 256) / width;
    const int32_t ds = ((static_cast<int32_t>(left.brightness) - right.brightness) * 256) / width;
    uint32_t u = static_cast<uint32_t>(right.u) << 8;
    uint32_t v = static_cast<uint32_t>(right.v) << 8;
    uint32_t s = static_cast<uint32_t>(right.brightness) << 8;
    uint8_t* pixel = row + xr - 1;
    uint8_t* const stop = row + xl - 1;
    for (; pixel != stop; --pixel) {
        const uint8_t texel = texture[((v >> 8) & 0xFF00u) | ((u >> 16) & 0xFFu)];
        if (!kKeyed || texel != key)
            *pixel = shading[((s >> 8) & 0xFF00u) | texel];
        u += static_cast<uint32_t>(du);
        v += static_cast<uint32_t>(dv);
        s += static_cast<uint32_t>(ds);
    }
}

}  // namespace

void DrawTexturedTriangle()
{
    DrawTexturedTriangle(POLYGON_FILL);
}

void DrawTexturedTriangle(const POLYGON_PARAMS& block)
{
    const int count = block.vertex_count;
    if (count < 3 || count > kPolygonMaxInputVertices || block.target_pixels == nullptr ||
        block.texture_page == nullptr || block.shading_table == nullptr)
        return;

    // The clip rectangle is held to what the work storage and the 16-bit
    // edge table can address.
    const int64_t clip_left = std::max<int64_t>(block.clip_left, 0);
    const int64_t clip_top = std::max<int64_t>(block.clip_top, 0);
    const int64_t clip_right = std::min<int64_t>(block.clip_right, INT16_MAX);
    const int64_t clip_bottom = std::min<int64_t>(block.clip_bottom, kPolygonMaxRows + 1);
    if (clip_right - 1 < clip_left || clip_bottom - 1 < clip_top)
        return;

    for (int i = 0; i < count; ++i) {
        clip_in[i] = ClipVertex{int64_t{block.vertices[i].x} * 16, int64_t{block.vertices[i].y} * 16,
                                block.vertices[i].brightness, block.tex_coords[i].u, block.tex_coords[i].v};
    }
    const int after_x = ClipSlab(clip_in, count, clip_out, true, clip_left * 16, (clip_right - 1) * 16);
    if (after_x == 0)
        return;
    const int after_y = ClipSlab(clip_out, after_x, clip_in, false, clip_top * 16, (clip_bottom - 1) * 16);
    if (after_y == 0)
        return;

    int64_t top_row = INT64_MAX;
    int64_t end_row = INT64_MIN;
    for (int i = 0; i < after_y; ++i) {
        ClipVertex a = clip_in[i];
        ClipVertex b = clip_in[(i + 1) % after_y];
        if (a.y == b.y)
            continue;
        const bool right_side = b.y > a.y;
        if (!right_side)
            std::swap(a, b);
        const int64_t first_row = FloorRow(a.y);
        const int64_t rows = FloorRow(b.y) - first_row;
        if (rows <= 0)
            continue;
        top_row = std::min(top_row, first_row);
        end_row = std::max(end_row, FloorRow(b.y));
        WriteEdge(a, b, right_side, first_row, rows);
    }
    if (top_row >= end_row)
        return;

    const int32_t span_left = static_cast<int32_t>(clip_left);
    const int32_t span_right = static_cast<int32_t>(clip_right - 1);
    const bool keyed = block.key_colour >= 0 && block.key_colour <= 255;
    const uint8_t key = static_cast<uint8_t>(block.key_colour);
    for (int64_t y = top_row; y < end_row; ++y) {
        const EdgeRow& row = edge_table[y];
        const int32_t xl = std::max<int32_t>(row.left.x, span_left);
        const int32_t xr = std::min<int32_t>(row.right.x, span_right);
        if (xr - xl <= 0)
            continue;
        uint8_t* target = block.target_pixels + y * block.target_pitch;
        if (keyed)
            FillSpan<true>(target, xl, xr, row.left, row.right, block.texture_page, block.shading_table, key);
        else
            FillSpan<false>(target, xl, xr, row.left, row.right, block.texture_page, block.shading_table, key);
    }
    std::memset(edge_table + top_row, 0, static_cast<size_t>(end_row - top_row) * sizeof(EdgeRow));
}
