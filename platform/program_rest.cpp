/*
 * Holds a program's loop after a poll until arrivals change or the next tick's due time, read once
 * before sleeping, has passed.
 */
#include "platform/program_rest.h"

void ProgramRest::Rest(RestingMachine& machine) {
  machine.Poll();
  if (started_ && machine.Arrivals() == seen_arrivals_) {
    const uint64_t due_ns = machine.NextTickNs();
    for (uint64_t now_ns = machine.NowNs(); machine.Arrivals() == seen_arrivals_ && now_ns < due_ns;
         now_ns = machine.NowNs()) {
      machine.SleepUntilEvent(due_ns - now_ns);
      machine.Poll();
    }
  }
  started_ = true;
  seen_arrivals_ = machine.Arrivals();
}
