// A node position on the wrapping map, carrying the map size with it: steps
// in the six directions, torus distances and byte access at the node.
#pragma once

#include <cstdint>

#include "world/map/map_type.h"

namespace map_pos_detail {
// Column change of one step, by row parity (0 even, 1 odd) and direction.
inline constexpr int8_t STEP_DX[2][6] = {{1, 0, -1, -1, -1, 0}, {1, 1, 0, -1, 0, 1}};
inline constexpr int8_t STEP_DY[6] = {0, 1, 1, 0, -1, -1};
}  // namespace map_pos_detail

// Six 16-bit fields in the order that world records and the computer
// players copy. A copy takes position and size but starts with both wrap
// parities cleared, so seam crossings count from where the copy was made.
class MAPPOS {
public:
    int16_t x = 0;
    int16_t y = 0;
    uint16_t width = 1;
    uint16_t height = 1;
    uint16_t x_wrap_parity = 0;
    uint16_t y_wrap_parity = 0;

    MAPPOS() = default;
    MAPPOS(const MAPPOS& other) : x(other.x), y(other.y), width(other.width), height(other.height) {}
    MAPPOS& operator=(const MAPPOS& other)
    {
        x = other.x;
        y = other.y;
        width = other.width;
        height = other.height;
        x_wrap_parity = 0;
        y_wrap_parity = 0;
        return *this;
    }
    /** Position (x, y), wrapped, on a map of the given size. */
    MAPPOS(int x, int y, uint16_t width, uint16_t height) { Init(x, y, width, height); }
    /** Position (0, 0) on a map of the given size. */
    MAPPOS(uint16_t width, uint16_t height) { Init(0, 0, width, height); }

    /** Stores x and y, clears both parities, then wraps into the map. */
    void Set(int new_x, int new_y)
    {
        // Nearly every caller passes a node of the map: that needs no
        // division and no call (an empty map of size 0 takes the wrap).
        if (static_cast<unsigned>(new_x) < width && static_cast<unsigned>(new_y) < height) {
            x = static_cast<int16_t>(new_x);
            y = static_cast<int16_t>(new_y);
            x_wrap_parity = 0;
            y_wrap_parity = 0;
            return;
        }
        SetWrapped(new_x, new_y);
    }
    /** Set with the other position's x and y. */
    void CopyPos(const MAPPOS& other) { Set(other.x, other.y); }
    /** Stores the size and wraps the current coordinates into it. */
    void SetSize(uint16_t new_width, uint16_t new_height);
    void Init(int new_x, int new_y, uint16_t new_width, uint16_t new_height)
    {
        SetSize(new_width, new_height);
        Set(new_x, new_y);
    }
    /** Folds x and y into the map (the only operation that divides). */
    void Wrap();

    /** One step in direction d with wrapping; any other d leaves the position. */
    void Step(int d)
    {
        if (d < 0 || d > 5)
            return;
        int nx = x + map_pos_detail::STEP_DX[y & 1][d];
        int ny = y + map_pos_detail::STEP_DY[d];
        if (nx >= width)
            nx = 0;
        else if (nx < 0)
            nx = width - 1;
        if (ny >= height)
            ny = 0;
        else if (ny < 0)
            ny = height - 1;
        x = static_cast<int16_t>(nx);
        y = static_cast<int16_t>(ny);
    }

    /** Step that flips bit 0 of a parity each time its coordinate wraps, so
     *  ring walks can tell the nodes they reach across the seam. */
    void StepToggleWrap(int d);

    /** Direction 0 .. 5 in which (tx, ty) neighbours this position, or -1. */
    int DirectionTo(int tx, int ty) const;
    /** |dx| + |dy| with each folded to the shorter way round the torus. */
    int Distance(int tx, int ty) const;
    /** |dx| + |dy| without wrapping. */
    int StepDistance(int tx, int ty) const;
    /** Truncated square root of dx*dx + dy*dy, without wrapping. */
    int EuclidDistance(int tx, int ty) const;

    /** Byte of a width x height grid at this node. */
    uint8_t GetByte(const uint8_t* layer) const { return layer[Index()]; }
    void SetByte(uint8_t* layer, uint8_t v) const { layer[Index()] = v; }
    void OrByte(uint8_t* layer, uint8_t bits) const { layer[Index()] |= bits; }
    /** Byte of the grid at the neighbour in direction d, without moving. */
    uint8_t GetNeighbourByte(const uint8_t* layer, int d) const
    {
        MAPPOS n = *this;
        n.Step(d);
        return n.GetByte(layer);
    }

    /** Appends x, y as two words and advances the buffer pointer. */
    void Push(uint16_t*& buffer) const
    {
        *buffer++ = static_cast<uint16_t>(x);
        *buffer++ = static_cast<uint16_t>(y);
    }
    /** Takes y, then x back from the end of the buffer. */
    void Pop(uint16_t*& buffer)
    {
        y = static_cast<int16_t>(*--buffer);
        x = static_cast<int16_t>(*--buffer);
    }
    void StepAndPush(int d, uint16_t*& buffer)
    {
        Step(d);
        Push(buffer);
    }
    /** Pushes the six neighbours (north-east, east, south-east, south-west,
     *  west, north-west) and ends back on the centre. */
    void PushRing(uint16_t*& buffer);

private:
    void SetWrapped(int new_x, int new_y);
    int Index() const { return y * width + x; }
};

static_assert(sizeof(MAPPOS) == 12);

/** Direction 0 .. 5 from node 1 towards node 2, without wrapping; ties go to
 *  east or west. */
int DirectionBetween(int x1, int y1, int x2, int y2);

/** Calls visit(pos) for the 6 * radius nodes of the ring around the centre:
 *  start radius steps north-west, then radius steps in each direction 0 to
 *  5, visiting each node before the step. Stops early when visit returns
 *  false; returns whether the walk ran to its end. */
template <class Visit>
bool WalkRing(MAPPOS pos, int radius, Visit visit)
{
    for (int i = 0; i < radius; ++i)
        pos.Step(DIR_NORTH_WEST);
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        for (int i = 0; i < radius; ++i) {
            if (!visit(static_cast<const MAPPOS&>(pos)))
                return false;
            pos.Step(d);
        }
    }
    return true;
}

/** The ring walk of WalkRing with seam-counting steps (StepToggleWrap):
 *  only nodes reached without crossing the map's seam are visited. */
template <class Visit>
bool WalkRingThisSide(const MAPPOS& centre, int radius, Visit visit)
{
    MAPPOS pos = centre;
    for (int i = 0; i < radius; ++i)
        pos.StepToggleWrap(DIR_NORTH_WEST);
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        for (int i = 0; i < radius; ++i) {
            if (pos.x_wrap_parity == 0 && pos.y_wrap_parity == 0 && !visit(static_cast<const MAPPOS&>(pos)))
                return false;
            pos.StepToggleWrap(d);
        }
    }
    return true;
}

// Width and height of the map of the world in play.
struct MAP_SIZE_VALUE {
    uint16_t width = 0;
    uint16_t height = 0;
};

extern MAP_SIZE_VALUE MAP_SIZE;
// The shared scratch position and out-parameter of the world operations;
// valid only until the next world operation.
extern MAPPOS MAP_CURSOR;

/** Sets MAP_SIZE and gives MAP_CURSOR that size. */
void SetMapSize(uint16_t width, uint16_t height);
