// The program's loops never wait of their own accord: they draw and poll as
// fast as the machine lets them. Once a pass, the loop rests here; a pass
// that has nothing new to show for itself (no timer tick and no input came
// since the last one began) is not repeated until the next timer tick or
// input, and the machine sleeps on its front end meanwhile.
#pragma once

#include <cstdint>

/// What the rest needs of the machine.
class RestingMachine {
 public:
  virtual ~RestingMachine() = default;
  /// Timer ticks and input events handed to the program so far.
  virtual uint64_t Arrivals() const = 0;
  virtual uint64_t NowNs() = 0;
  /// When the next timer tick comes due.
  virtual uint64_t NextTickNs() const = 0;
  /// Sleeps until the front end has an event or `timeout_ns` passed.
  virtual void SleepUntilEvent(uint64_t timeout_ns) = 0;
  /// Brings the machine up to its clock (ticks and input delivered).
  virtual void Poll() = 0;
};

/// The rest of one pass of a program's loop.
class ProgramRest {
 public:
  /// Returns when the next pass has something new to see: at once when a
  /// tick or input came during the last pass, else after the next tick or
  /// input. It never sleeps past the next tick, so a program that cannot
  /// take ticks (its timer interrupt masked) still goes on.
  void Rest(RestingMachine& machine);

 private:
  uint64_t seen_arrivals_ = 0;
  bool started_ = false;
};
