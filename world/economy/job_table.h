// What each figure row of a nation is: the tool that makes a carrier into
// it, its picture, the job stores and statistics count it as and the ware
// it brings into a store.
#pragma once

#include <array>
#include <cstdint>

#pragma pack(push, 1)
struct JOB_ROW {
    static constexpr uint8_t none = 255;

    uint8_t walker_set;   // drawing bytes of the figure
    uint8_t walker_row;
    uint8_t variant;
    uint8_t tool;         // the ware that turns a carrier into this job, 255 none
    uint8_t unused;       // 255
    uint8_t picture;      // job picture of the windows (rows 0-29)
    uint8_t counted_as;   // the job stores and statistics count it as, 255 its own
    uint8_t brings_ware;  // the ware it brings into a store, 255 none
};
#pragma pack(pop)
static_assert(sizeof(JOB_ROW) == 8);

inline constexpr int job_nations = 4;
inline constexpr int job_rows = 72;
/// Jobs 0-29 are counted in stores; the rows above are figures of their own.
inline constexpr uint8_t counted_jobs = 30;

using JOB_TABLE_ROWS = std::array<std::array<JOB_ROW, job_rows>, job_nations>;
extern const JOB_TABLE_ROWS JOB_TABLE;

/// The row of a job of the first nation, which stores and the tool
/// balancing read; null for a job of 72 or more.
const JOB_ROW* GetJobRow(uint8_t job);
/// The job a figure of the nation (0-3; any other: the first) is counted
/// as in the statistics; 255 for a job beyond the table.
uint8_t CountedJobOfNation(uint8_t nation, uint8_t job);
/// The job a figure is counted as (its own, or the row's counted-as job);
/// 255 when it is not counted (a job beyond the table).
uint8_t CountedJob(uint8_t job);
