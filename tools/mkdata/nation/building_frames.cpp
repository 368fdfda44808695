// Frames from the building's own boxes and roofs, so each type's frame
// grows into its finished outline.
#include "tools/mkdata/nation/building_frames.h"

namespace {

using M = ART_MATERIAL;
using S = SHAPE;

// The sums are int, and a braced ART_PART takes no narrowing without a cast.
int16_t I16(int value) { return int16_t(value); }

}  // namespace

// Goes through the parts once and adds posts and beams by shape, keeping each part's place and
// height. An empty list still gives the two door posts and their lintel.
std::vector<ART_PART> FrameParts(const std::vector<ART_PART>& building)
{
    // The door posts stand first, so every frame reaches down to the door.
    std::vector<ART_PART> frame = {{S::box, M::wood, -4, 0, 0, 2, 2, 10, 0, 0, 0},
                                   {S::box, M::wood, 4, 0, 0, 2, 2, 10, 0, 0, 0},
                                   {S::box, M::wood, 0, 0, 9, 10, 2, 2, 0, 0, 0}};
    for (const ART_PART& p : building) {
        // Tilted parts and those lower than 6 get no timber.
        if (p.tilt != 0 || p.sz < 6)
            continue;
        const int hx = p.sx / 2, hy = p.sy / 2;
        // Posts are 2 thick and centred on the corners, so at the least size of 6 they stand at -3
        // and 3 with a gap of 4 between them. A thinner box matches no branch and adds nothing.
        if (p.shape == S::box && p.sx >= 6 && p.sy >= 6) {
            for (int cx : {-hx, hx})
                for (int cy : {-hy, hy})
                    frame.push_back({S::box, M::wood, I16(p.x + cx), I16(p.y + cy), p.z, 2, 2, p.sz, 0, 0, p.turn});
            // The beams lie across the post tops: for a box from 0 to 20 they reach from 19 to 21.
            frame.push_back({S::box, M::wood, p.x, I16(p.y - hy), I16(p.z + p.sz - 1), p.sx, 2, 2, 0, 0, p.turn});
            frame.push_back({S::box, M::wood, p.x, I16(p.y + hy), I16(p.z + p.sz - 1), p.sx, 2, 2, 0, 0, p.turn});
            frame.push_back({S::box, M::wood, I16(p.x - hx), p.y, I16(p.z + p.sz - 1), 2, p.sy, 2, 0, 0, p.turn});
            frame.push_back({S::box, M::wood, I16(p.x + hx), p.y, I16(p.z + p.sz - 1), 2, p.sy, 2, 0, 0, p.turn});
        } else if (p.shape == S::hip || p.shape == S::gable || p.shape == S::curved || p.shape == S::cone) {
            // The ridge is two thirds of the roof's length and ends level with its top. With sx 30
            // it is 20 long, and the two posts at -10 and 10 stand under its ends.
            frame.push_back({S::box, M::wood, p.x, p.y, I16(p.z + p.sz - 2), I16(p.sx * 2 / 3), 2, 2, 0, 0, p.turn});
            for (int side : {-1, 1})
                frame.push_back({S::box, M::wood, I16(p.x + side * p.sx / 3), p.y, p.z, 2, 2, p.sz, 0, 0, p.turn});
        } else if (p.shape == S::cylinder) {
            for (int side : {-1, 1})
                frame.push_back({S::box, M::wood, I16(p.x + side * hx), p.y, p.z, 2, 2, p.sz, 0, 0, 0});
        }
    }
    return frame;
}

std::vector<ART_PART> LevellingSiteParts()
{
    // The heaps begin at -2, so they are sunk into the ground.
    std::vector<ART_PART> parts = {{S::ellipsoid, M::hair, -14, -8, -2, 18, 12, 7, 0, 0, 0},
                                   {S::ellipsoid, M::hair, 2, -18, -2, 14, 10, 6, 0, 0, 0},
                                   {S::ellipsoid, M::stone, -2, -4, -2, 8, 6, 3, 0, 0, 0}};
    // The stakes have the same places and size as the pegs in SiteParts, so they stay put when the
    // site changes from one picture to the other.
    for (int cx : {-24, 8})
        for (int cy : {-24, 0}) parts.push_back({S::box, M::wood, I16(cx), I16(cy), 0, 1, 1, 6, 0, 0, 0});
    return parts;
}

std::vector<ART_PART> SiteParts()
{
    // The ground sheet spans -25 to 9 and -25 to 1, one unit beyond the pegs' centres, and its top
    // is level with the ground at 0.
    std::vector<ART_PART> parts = {{S::box, M::timber, -8, -12, -1, 34, 26, 1, 0, 0, 0}};
    for (int cx : {-24, 8})
        for (int cy : {-24, 0}) parts.push_back({S::box, M::wood, I16(cx), I16(cy), 0, 1, 1, 6, 0, 0, 0});
    parts.push_back({S::box, M::wood, -14, -4, 0, 12, 4, 1, 0, 0, 10});
    // Lies on the first board, which is 1 high, and is turned the other way so that the two cross.
    parts.push_back({S::box, M::wood, -14, -4, 1, 12, 4, 1, 0, 0, -6});
    return parts;
}
