// The figure rows: tools, pictures, what a row is counted as and brings in.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "world/data_layout.h"
#include "world/economy/building_types.h"
#include "world/economy/job_table.h"

namespace {

TEST(JobTableTest, ToolsOfTheCountedJobs)
{
    // Indexed by job, 255 where no tool makes it. A tool may serve several jobs, such as 19 for
    // jobs 5 and 11.
    const uint8_t tools[30] = {255, 17, 23, 21, 18, 19, 27, 24, 255, 26, 25, 19, 255, 255, 255,
                               22,  22, 16, 20, 20, 21, 20, 255, 255, 255, 255, 255, 27, 20, 255};
    for (uint8_t job = 0; job < counted_jobs; ++job) {
        EXPECT_EQ(JOB_TABLE[0][job].tool, tools[job]) << +job;
        EXPECT_EQ(JOB_TABLE[0][job].picture, job) << +job;
        EXPECT_EQ(CountedJob(job), job) << +job;
    }
}

TEST(JobTableTest, BearersAreCountedAsTheirWorkerAndBringTheProduct)
{
    // Bearer rows by building type (types 13 and 14 by their product).
    struct BEARER {
        uint8_t row;
        uint8_t type;
        uint8_t ware;
    };
    // Type 13 has eleven bearers here, one for each ware from 16 to 26, so its rows can be told
    // apart by the ware alone.
    const BEARER bearers[] = {
        {39, 5, 1},   {50, 7, 3},   {51, 9, 7},   {52, 10, 5},  {53, 11, 8},  {46, 12, 14}, {55, 13, 16},
        {57, 13, 17}, {66, 13, 18}, {58, 13, 19}, {56, 13, 20}, {59, 13, 21}, {60, 13, 22}, {61, 13, 23},
        {62, 13, 24}, {64, 13, 25}, {65, 13, 26}, {33, 14, 28}, {34, 14, 29}, {41, 15, 15}, {68, 16, 30},
        {31, 17, 10}, {42, 18, 13}, {43, 19, 12}, {44, 20, 11}, {45, 21, 2},  {71, 30, 9},
    };
    for (const BEARER& bearer : bearers) {
        SCOPED_TRACE(+bearer.row);
        // The expected worker comes from the building type, so a change to a type's job must be
        // matched in the counted-as byte of its bearers.
        EXPECT_EQ(CountedJob(bearer.row), BUILDING_TYPES[bearer.type].job);
        EXPECT_EQ(JOB_TABLE[0][bearer.row].brings_ware, bearer.ware);
        EXPECT_EQ(JOB_TABLE[0][bearer.row].picture, 0);
    }
    EXPECT_EQ(CountedJob(69), 28);
    EXPECT_EQ(JOB_TABLE[0][69].brings_ware, 1);
    EXPECT_EQ(JOB_TABLE[0][70].tool, 30);
    EXPECT_EQ(CountedJob(70), 0);
    EXPECT_EQ(CountedJob(40), 40) << "a row of its own, not counted in stores";
    EXPECT_EQ(CountedJob(72), JOB_ROW::none);
    EXPECT_EQ(GetJobRow(72), nullptr);
}

TEST(JobTableTest, EveryNationCountsAlike)
{
    for (uint8_t nation = 0; nation < job_nations; ++nation) {
        for (uint8_t job = 0; job < job_rows; ++job) {
            EXPECT_EQ(CountedJobOfNation(nation, job), CountedJob(job));
            EXPECT_EQ(JOB_TABLE[nation][job].tool, JOB_TABLE[0][job].tool);
        }
    }
    EXPECT_EQ(CountedJobOfNation(9, 39), 4) << "an unknown nation reads the first";
}

TEST(JobTableTest, EveryNationAndRowHasALookOfItsOwn)
{
    // Rows 0-69 draw from the jobs walker and 70, 71 from the carrier
    // walker after its ware rows; apart from the carrier of row 0 no two
    // rows of any nations share a look, and every look lies in its walker.
    std::set<std::pair<int, int>> looks;
    for (uint8_t nation = 0; nation < job_nations; ++nation) {
        for (uint8_t row = 0; row < job_rows; ++row) {
            SCOPED_TRACE(std::to_string(nation) + "/" + std::to_string(row));
            const JOB_ROW& job = JOB_TABLE[nation][row];
            // Two looks to a walker row: row 3 with variant 1 gives 7. With a variant above 1, two
            // different pairs could give the same number.
            const int set = 2 * job.walker_row + job.variant;
            EXPECT_LE(job.variant, 1);
            if (row >= 70) {
                EXPECT_EQ(job.walker_set, 0);
                // All four nations share walker rows 34 and 35 for these two, so they would fail
                // the uniqueness check below and must leave the loop here.
                EXPECT_EQ(job.walker_row, 34 + row - 70);
                continue;
            }
            EXPECT_EQ(job.walker_set, 1);
            EXPECT_LT(set, data_layout::jobs_walker_sets);
            if (row == 0) {
                EXPECT_EQ(set, 0) << "the empty-handed carrier";
                continue;
            }
            EXPECT_GE(set, 2);
            // The insertion reports false when the pair is already in the set, so the trace names
            // the nation and row that repeat a look.
            EXPECT_TRUE(looks.insert({job.walker_set, set}).second);
        }
    }
    // Rows 0, 70 and 71 never reach the set, which leaves 72 - 3 = 69 rows for each of 4 nations,
    // 276 looks.
    EXPECT_EQ(looks.size(), size_t(job_nations * 69));
}

}  // namespace
