// Every service call is a poll point: it first brings the machine up to its
// clock, then answers.
#pragma once

#include "platform/pc.h"

/// The running machine, polled as a service call does on entry.
inline PC& EnterService() {
  PC& pc = Machine();
  pc.Poll(PC::PollKind::ServiceCall);
  return pc;
}
