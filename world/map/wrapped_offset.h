// The shorter signed way from one coordinate to another along a side of the
// wrapping map, for code that lays things out relative to a point.
#pragma once

/** `d` (any difference of two coordinates) folded onto a side of `side`
 *  nodes: the offset of least size that reaches the same node, in
 *  [-side / 2, side / 2) when the side is even. */
constexpr int WrappedOffset(int d, int side)
{
    d %= side;
    if (d < 0)
        d += side;
    if (d >= (side + 1) / 2)
        d -= side;
    return d;
}
