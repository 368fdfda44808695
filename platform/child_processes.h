// Work spread over copies of this process: each job runs in a child made by
// fork, which starts as this process is and shares nothing with its
// siblings but the host's disk. Jobs that write different files thus run
// side by side with no lock, and each makes exactly what it would have made
// in this process.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// A job: true when it succeeded; what it reports (or why it failed) goes
/// into the text.
using CHILD_JOB = std::function<bool(std::string& report)>;

struct CHILD_OUTCOME {
  bool succeeded = false;
  /// The job's report; for a child that crashed or could not report, what
  /// ended it.
  std::string report;
};

/// Runs every job in a child process of its own, starting them in list
/// order with at most `at_once` (at least 1) running at a time, and waits
/// for all of them. A job that throws fails. When no child can be made, the
/// job runs in this process instead. The outcomes are in job order.
std::vector<CHILD_OUTCOME> RunInChildProcesses(const std::vector<CHILD_JOB>& jobs, unsigned at_once);

/// Processors the host offers this process, at least 1.
unsigned HostProcessorCount();
