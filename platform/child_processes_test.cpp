// Jobs in child processes: reports come back in job order whatever order
// the children end in, failures and crashes are told apart from success,
// and a job changes nothing of the process that started it.
#include "platform/child_processes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int counter = 0;

TEST(ChildProcesses, ReportsComeBackInJobOrderAndJobsChangeNothingHere) {
  std::vector<CHILD_JOB> jobs;
  for (int i = 0; i < 5; ++i) {
    jobs.push_back([i](std::string& report) {
      // The first jobs end last.
      usleep(static_cast<useconds_t>((5 - i) * 20000));
      counter += 10 + i;
      report = "job " + std::to_string(i) + " saw " + std::to_string(counter);
      return true;
    });
  }
  const std::vector<CHILD_OUTCOME> outcomes = RunInChildProcesses(jobs, 3);
  ASSERT_EQ(outcomes.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(outcomes[i].succeeded) << i;
    EXPECT_EQ(outcomes[i].report, "job " + std::to_string(i) + " saw " + std::to_string(10 + i));
  }
  EXPECT_EQ(counter, 0);
}

TEST(ChildProcesses, FailuresThrowsAndCrashesAreFailures) {
  const std::vector<CHILD_JOB> jobs = {
      [](std::string& report) {
        report = "no room";
        return false;
      },
      [](std::string&) -> bool { throw 3; },
      [](std::string& report) {
        report = "never sent";
        std::raise(SIGKILL);
        return true;
      },
      [](std::string& report) {
        report = std::string(100000, 'x');
        return true;
      },
  };
  const std::vector<CHILD_OUTCOME> outcomes = RunInChildProcesses(jobs, 1);
  ASSERT_EQ(outcomes.size(), 4u);
  EXPECT_FALSE(outcomes[0].succeeded);
  EXPECT_EQ(outcomes[0].report, "no room");
  EXPECT_FALSE(outcomes[1].succeeded);
  EXPECT_NE(outcomes[1].report.find("exception"), std::string::npos);
  EXPECT_FALSE(outcomes[2].succeeded);
  EXPECT_EQ(outcomes[2].report, "the job's process was ended by signal 9");
  EXPECT_TRUE(outcomes[3].succeeded);
  EXPECT_EQ(outcomes[3].report.size(), 100000u) << "a report longer than a pipe holds";
}

}  // namespace
