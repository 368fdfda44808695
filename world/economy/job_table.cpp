// Lookups in the figure rows of the first nation.
#include "world/economy/job_table.h"

const JOB_ROW* GetJobRow(uint8_t job)
{
    return job < job_rows ? &JOB_TABLE[0][job] : nullptr;
}

uint8_t CountedJobOfNation(uint8_t nation, uint8_t job)
{
    if (job >= job_rows)
        return JOB_ROW::none;
    const JOB_ROW& row = JOB_TABLE[nation < job_nations ? nation : 0][job];
    // The counted-as job is not looked up again: row 39 gives 4, while row 40 holds 255 and so
    // gives 40, its own number.
    return row.counted_as != JOB_ROW::none ? row.counted_as : job;
}

uint8_t CountedJob(uint8_t job)
{
    return CountedJobOfNation(0, job);
}
