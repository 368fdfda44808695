// The figure rows of the four nations. Rows 0-29 are the jobs stores count;
// among the rows above are the bearers that carry a product out (counted as
// their worker, bringing the product into a store), the type-16 worker with
// ware 1 (69) and the water-road carrier (70: tool 30, counted as a carrier).
// The nations share these bytes; each has its own looks (the drawing bytes,
// shared with the data tool).
#include "world/data_layout.h"
#include "world/economy/job_table.h"

namespace {

static_assert(data_layout::job_look_rows == job_rows && data_layout::nation_count == job_nations);

/// The bytes of a row after its drawing bytes.
struct JOB_ROW_ECONOMY {
    uint8_t tool;
    uint8_t unused;
    uint8_t picture;
    uint8_t counted_as;
    uint8_t brings_ware;
};

// tool, unused, picture, counted as, ware brought in
constexpr JOB_ROW_ECONOMY NATION_ROWS[job_rows] = {
    {255, 255, 0, 255, 255},  // 0
    {17, 255, 1, 255, 255},  // 1
    {23, 255, 2, 255, 255},  // 2
    {21, 255, 3, 255, 255},  // 3
    {18, 255, 4, 255, 255},  // 4
    {19, 255, 5, 255, 255},  // 5
    {27, 255, 6, 255, 255},  // 6
    {24, 255, 7, 255, 255},  // 7
    {255, 255, 8, 255, 255},  // 8
    {26, 255, 9, 255, 255},  // 9
    {25, 255, 10, 255, 255},  // 10
    {19, 255, 11, 255, 255},  // 11
    {255, 255, 12, 255, 255},  // 12
    {255, 255, 13, 255, 255},  // 13
    {255, 255, 14, 255, 255},  // 14
    {22, 255, 15, 255, 255},  // 15
    {22, 255, 16, 255, 255},  // 16
    {16, 255, 17, 255, 255},  // 17
    {20, 255, 18, 255, 255},  // 18
    {20, 255, 19, 255, 255},  // 19
    {21, 255, 20, 255, 255},  // 20
    {20, 255, 21, 255, 255},  // 21
    {255, 255, 22, 255, 255},  // 22
    {255, 255, 23, 255, 255},  // 23
    {255, 255, 24, 255, 255},  // 24
    {255, 255, 25, 255, 255},  // 25
    {255, 255, 26, 255, 255},  // 26
    {27, 255, 27, 255, 255},  // 27
    {20, 255, 28, 255, 255},  // 28
    {255, 255, 29, 255, 255},  // 29
    {255, 255, 0, 255, 255},  // 30
    {255, 255, 0, 12, 10},  // 31
    {255, 255, 0, 255, 255},  // 32
    {255, 255, 0, 18, 28},  // 33
    {255, 255, 0, 18, 29},  // 34
    {255, 255, 0, 255, 255},  // 35
    {255, 255, 0, 255, 255},  // 36
    {255, 255, 0, 255, 255},  // 37
    {255, 255, 0, 255, 255},  // 38
    {255, 255, 0, 4, 1},  // 39
    {255, 255, 0, 255, 255},  // 40
    {255, 255, 0, 16, 15},  // 41
    {255, 255, 0, 11, 13},  // 42
    {255, 255, 0, 11, 12},  // 43
    {255, 255, 0, 11, 11},  // 44
    {255, 255, 0, 11, 2},  // 45
    {255, 255, 0, 15, 14},  // 46
    {255, 255, 0, 255, 255},  // 47
    {255, 255, 0, 255, 255},  // 48
    {255, 255, 0, 255, 255},  // 49
    {255, 255, 0, 13, 3},  // 50
    {255, 255, 0, 10, 7},  // 51
    {255, 255, 0, 8, 5},  // 52
    {255, 255, 0, 9, 8},  // 53
    {255, 255, 0, 255, 255},  // 54
    {255, 255, 0, 17, 16},  // 55
    {255, 255, 0, 17, 20},  // 56
    {255, 255, 0, 17, 17},  // 57
    {255, 255, 0, 17, 19},  // 58
    {255, 255, 0, 17, 21},  // 59
    {255, 255, 0, 17, 22},  // 60
    {255, 255, 0, 17, 23},  // 61
    {255, 255, 0, 17, 24},  // 62
    {255, 255, 0, 255, 255},  // 63
    {255, 255, 0, 17, 25},  // 64
    {255, 255, 0, 17, 26},  // 65
    {255, 255, 0, 17, 18},  // 66
    {255, 255, 0, 255, 255},  // 67
    {255, 255, 0, 28, 30},  // 68
    {255, 255, 0, 28, 1},  // 69
    {30, 255, 0, 0, 255},  // 70
    {255, 255, 0, 0, 9},  // 71
};

constexpr JOB_TABLE_ROWS EveryNation()
{
    JOB_TABLE_ROWS table{};
    for (int nation = 0; nation < job_nations; ++nation) {
        for (int row = 0; row < job_rows; ++row) {
            const data_layout::JOB_DRAWING& look = data_layout::JOB_DRAWINGS[size_t(nation)][size_t(row)];
            const JOB_ROW_ECONOMY& economy = NATION_ROWS[row];
            table[size_t(nation)][size_t(row)] = {look.walker_set,  look.walker_row, look.variant,
                                                  economy.tool,     economy.unused,  economy.picture,
                                                  economy.counted_as, economy.brings_ware};
        }
    }
    return table;
}

}  // namespace

const JOB_TABLE_ROWS JOB_TABLE = EveryNation();
