// Road-building marks, cursors and build-quality markers, the unknown
// object, slope arrows, and the inventory cell and count backing.
#include <vector>

#include "tools/mkdata/landscape/flat_picture.h"
#include "tools/mkdata/landscape/landscape_art.h"
#include "tools/mkdata/palette_layout.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;
using M = ART_MATERIAL;

// Adds the marks and cursors that are laid over the landscape, and two window pieces. Modelled
// pictures go through RenderParts and follow the climate's look; flat ones are painted on a
// FlatPicture in fixed palette colours, the same in every climate. AddMarkers renders the quality
// markers first and keeps them, because the quality cursors are those same pictures laid over the
// ring and the flag is used again under another id.
int16_t I16(int value) { return int16_t(value); }

/// Flag, small, medium and large building, mine and harbour, in the
/// markers' yellow: the order of the markers 50-55.
std::vector<ART_PART> QualityParts(int marker)
{
    switch (marker) {
    case 0:
        return {{SHAPE::box, M::timber, 0, 0, 0, 1, 1, 14, 0, 0, 0}, {SHAPE::box, M::gold, 4, 0, 9, 7, 1, 5, 0, 0, 0}};
    case 1:
    case 2:
    case 3: {
        // The three houses grow by formula: marker 1 is 12 wide with walls 7 high, marker 2 is 16
        // and 10, marker 3 is 20 and 13. The roof starts at wall height and is 2 wider than the
        // walls.
        const int16_t w = I16(8 + 4 * marker), h = I16(4 + 3 * marker);
        std::vector<ART_PART> parts = {{SHAPE::box, M::gold, 0, 0, 0, w, I16(w * 3 / 4), h, 0, 0, 0},
                                       {SHAPE::gable, M::roof_tile, 0, 0, h, I16(w + 2), I16(w * 3 / 4 + 2), I16(w / 2), 0, 0, 0}};
        // The large building alone gets a tower on its left edge, at x -10 and 21 high, so that
        // its outline differs by more than size.
        if (marker == 3)
            parts.push_back({SHAPE::box, M::gold, I16(-w / 2), 0, 0, 5, 5, I16(h + 8), 0, 0, 0});
        return parts;
    }
    case 4:
        return {{SHAPE::cone, M::gold, 0, 0, 0, 18, 14, 10, 20, 0, 0}, {SHAPE::box, M::hair, 0, 6, 0, 5, 2, 5, 0, 0, 0}};
    // Takes marker 5 and any other number, so the result is never an empty part list.
    default:
        return {{SHAPE::box, M::gold, 0, 0, 0, 16, 6, 3, 0, 0, 0},
                {SHAPE::box, M::timber, 0, 0, 3, 1, 1, 12, 0, 0, 0},
                {SHAPE::box, M::plaster, 3, 0, 6, 5, 1, 7, 0, 0, 0}};
    }
}

ART_PICTURE CursorRing()
{
    ART_PICTURE ring = FlatPicture(29, 17, 14, 8);
    // Radii 13 and 7 about the centre (14, 8) reach columns 1 to 27 and rows 1 to 15, which leaves
    // a free pixel on each side of the 29 by 17 picture for the outline.
    EllipseRing(ring, 14, 8, 13, 7, 2, palette_layout::white);
    Outline(ring, ArtRampColour(ART_RAMP::grey, 0));
    return ring;
}

/// Slope arrows: up in green to red, down in blues, one chevron per step.
ART_PICTURE SlopeArrow(int slope)
{
    ART_PICTURE arrow = FlatPicture(13, 15, 6, 7);
    if (slope == 0) {
        FillRect(arrow, 4, 5, 5, 5, ArtRampColour(ART_RAMP::grey, 8));
    } else {
        const int steps = slope > 0 ? slope : -slope;
        // The colour of a rise depends on its steps: green for one, gold for two, the roof ramp
        // for three. A descent is blue whatever its steps.
        const ART_RAMP ramp = slope > 0 ? (steps == 3 ? ART_RAMP::roof : steps == 2 ? ART_RAMP::gold : ART_RAMP::cloth_green)
                                        : ART_RAMP::blue;
        for (int c = 0; c < steps; ++c)
            for (int i = 0; i < 5; ++i) {
                // The arms leave column 6 sideways as i grows. Going up, the first tip is at row 2
                // and its arms end 4 rows lower; going down, the tip is at row 12 and the arms end
                // at row 8. Each further chevron is shifted by 4 rows.
                const int y = slope > 0 ? 2 + 4 * c + i : 12 - 4 * c - i;
                FillRect(arrow, 6 - i, y, 1, 2, ArtRampColour(ramp, 6));
                FillRect(arrow, 6 + i, y, 1, 2, ArtRampColour(ramp, 6));
            }
    }
    Outline(arrow, ArtRampColour(ART_RAMP::grey, 0));
    return arrow;
}

ART_PICTURE Cross(int size, uint8_t colour)
{
    // Size 11 gives a 13 by 13 picture with its hot spot at (6, 6). The strokes use rows 1 to 11,
    // so a row stays free above and below for the outline.
    ART_PICTURE cross = FlatPicture(size + 2, size + 2, size / 2 + 1, size / 2 + 1);
    for (int i = 0; i < size; ++i) {
        FillRect(cross, 1 + i, 1 + i, 2, 1, colour);
        FillRect(cross, size - i, 1 + i, 2, 1, colour);
    }
    Outline(cross, ArtRampColour(ART_RAMP::grey, 0));
    return cross;
}

/// A question mark on a grey stone: something the painter does not know.
ART_PICTURE Unknown()
{
    static constexpr const char* kMark[] = {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."};
    // The hot spot is in the bottom row, so the stone stands on its place instead of being centred
    // on it. The 5 by 7 glyph at offset 2 leaves a border of 2 pixels all round.
    ART_PICTURE mark = FlatPicture(9, 11, 4, 10);
    FillRect(mark, 0, 0, 9, 11, ArtRampColour(ART_RAMP::stone, 3));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (kMark[y][x] == '#')
                SetPixel(mark, 2 + x, 2 + y, palette_layout::white);
    return mark;
}

void AddWindowPieces(SPRITE_SET& set)
{
    ART_PICTURE cell = FlatPicture(28, 28, 14, 14);
    // Each rectangle covers the middle of the one before, so the order matters: what remains is a
    // 2 pixel frame, a 1 pixel line and a field of 22 by 22.
    FillRect(cell, 0, 0, 28, 28, ArtRampColour(ART_RAMP::timber, 2));
    FillRect(cell, 2, 2, 24, 24, ArtRampColour(ART_RAMP::timber, 5));
    FillRect(cell, 3, 3, 22, 22, ArtRampColour(ART_RAMP::plaster, 4));
    set.AddPicture(inventory_cell_frame, cell);
    ART_PICTURE backing = FlatPicture(18, 9, 9, 4);
    // Two crossed rectangles, 16 by 9 and 18 by 7, leave only the four corner pixels empty, which
    // rounds the backing.
    FillRect(backing, 1, 0, 16, 9, ArtRampColour(ART_RAMP::timber, 1));
    FillRect(backing, 0, 1, 18, 7, ArtRampColour(ART_RAMP::timber, 1));
    set.AddPicture(count_backing, backing);
}

}  // namespace

void AddMarkers(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    // Cursors are numbered differently from markers: cursor 1 shows marker 4, the mine, and
    // cursors 2 to 4 show the houses, markers 1 to 3.
    static constexpr int kCursorMarker[quality_cursor_count] = {0, 4, 1, 2, 3, 5};  // flag, mine, small, ...
    std::vector<ART_PICTURE> markers;
    for (int m = 0; m < quality_marker_count; ++m) {
        const std::vector<ART_PART> parts = QualityParts(m);
        markers.push_back(RenderParts(parts.data(), int(parts.size()), look).picture);
        set.AddPicture(uint16_t(quality_marker_first + m), markers.back());
    }
    const ART_PICTURE ring = CursorRing();
    for (int c = 0; c < quality_cursor_count; ++c)
        set.AddPicture(uint16_t(quality_cursor_first + c), Overlay(ring, markers[size_t(kCursorMarker[c])]));
    set.AddPicture(flag_to_end_on, markers[0]);
    static constexpr ART_PART kRoadEnd[] = {{SHAPE::cylinder, M::timber, 0, 0, 0, 3, 3, 8, 6, 0, 0},
                                            {SHAPE::ellipsoid, M::cloth_red, 0, 0, 7, 5, 5, 5, 0, 0, 0}};
    set.AddPicture(road_end, RenderParts(kRoadEnd, look).picture);
    set.AddPicture(node_cursor, ring);
    set.AddPicture(view_cross, Cross(11, palette_layout::white));
    set.AddPicture(stopped_marker, Cross(9, ArtRampColour(ART_RAMP::roof, 7)));
    set.AddPicture(unknown_object, Unknown());
    static constexpr int kSlopes[slope_arrow_count - 1] = {0, 1, 2, 3, -1, -2, -3};
    for (int a = 0; a + 1 < slope_arrow_count; ++a) set.AddPicture(uint16_t(slope_arrow_first + a), SlopeArrow(kSlopes[a]));
    // The loop above stops one short of slope_arrow_count, which leaves this id for a cross
    // instead of an arrow.
    set.AddPicture(uint16_t(slope_arrow_first + 7), Cross(7, ArtRampColour(ART_RAMP::grey, 6)));
    AddWindowPieces(set);
}
