// The VGA's general registers:
//
//   port   read                                write
//   0x3C2  input status 0 (nothing to report)  miscellaneous output
//   0x3CC  miscellaneous output                -
//   0x3DA  input status 1: bit 3 vertical      feature control (ignored)
//          retrace, bit 0 display blanked
//
// Programs wait for the retrace by reading 0x3DA in a loop, so each read is
// a poll of its own: on the poll-paced clock of scripted runs it moves time
// on, and every such wait ends.
#include "platform/hardware/vga_status.h"

#include "platform/clock.h"
#include "platform/hardware/vga_timing.h"

namespace {

constexpr uint16_t kMiscWritePort = 0x3C2;
constexpr uint16_t kMiscReadPort = 0x3CC;
constexpr uint16_t kInputStatus1Port = 0x3DA;
constexpr uint8_t kVerticalRetrace = 0x08;
constexpr uint8_t kDisplayBlanked = 0x01;

}  // namespace

VgaStatus::VgaStatus(PortBus& bus, Clock& clock)
    : clock_(clock),
      misc_port_(bus.Register(kMiscWritePort, 1,
                              {[](uint16_t) -> uint8_t { return 0x00; },
                               [this](uint16_t, uint8_t value) { misc_output_ = value; }})),
      misc_read_port_(bus.Register(kMiscReadPort, 1, {[this](uint16_t) { return misc_output_; }, nullptr})),
      status_port_(bus.Register(kInputStatus1Port, 1, {[this](uint16_t) { return ReadInputStatus1(); }, nullptr})) {}

uint8_t VgaStatus::ReadInputStatus1() {
  clock_.OnExplicitPoll();
  // Between retraces the display blanks at the end of every line; a status
  // read sees that as a bit that comes and goes.
  blank_toggle_ = !blank_toggle_;
  if (InVerticalRetrace(clock_.NowNs())) return kVerticalRetrace | kDisplayBlanked;
  return blank_toggle_ ? kDisplayBlanked : 0;
}
