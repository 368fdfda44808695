// Lookups in the figure rows of the first nation.
#include "world/economy/job_table.h"

const JOB_ROW* GetJobRow(uint8_t job)
{
    return job < job_rows ? &JOB_TABLE[0][job] : nullptr;
}

uint8_t CountedJob(uint8_t job)
{
    const JOB_ROW* row = GetJobRow(job);
    if (row == nullptr)
        return JOB_ROW::none;
    return row->counted_as != JOB_ROW::none ? row->counted_as : job;
}
