// Decorative objects per ground, and how rarely each ground gets one.
#include "world/map/decor_scatter_table.h"

namespace {
constexpr uint8_t N = DECOR_SCATTER_NONE;
}  // namespace

const DECOR_SCATTER_ROW DECOR_SCATTER_TABLE[DECOR_SCATTER_GROUNDS] = {
    {266, {0, 1, 34, 2, 3, 4, 2, 14, 15, 1, 3, 2, 19, 20}},
    {168, {12, 13, 7, 8, 11, 2, 3, 4, N, N, N, N, N, N}},
    {280, {37, 37, 38, 38, 39, 39, 40, 40, 41, 41, 42, 42, 37, 38}},
    {70, {5, 6, 20, 14, 19, 15, 15, 14, 19, 20, N, N, N, N}},
};
