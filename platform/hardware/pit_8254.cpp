// The 8254 timer chip as the programs program it, and port 0x61's speaker
// bits.
//
//   port  write                                   read
//   0x40  channel 0 count (by the access mode)     channel 0 count or latch
//   0x41  channel 1 count                           channel 1 count or latch
//   0x42  channel 2 count (speaker tone)            channel 2 count or latch
//   0x43  control: channel, access, mode, latch     -
//   0x61  speaker gate and data bits (stored)       stored bits, refresh toggle
#include "platform/hardware/pit_8254.h"

namespace {

// Emulates the timer from clock time: no counter is stepped, and a channel stores only its divisor
// and the time it was loaded. Counts and due ticks are worked out from the input cycles elapsed
// since then. A control write picks the access mode, the data writes that follow load the divisor,
// and each load restarts the channel's timing. The owner asks for channel 0's due ticks, which are
// remembered as taken so that none is handed out twice.
constexpr uint16_t kCounterPort0 = 0x40;
constexpr uint16_t kControlPort = 0x43;
constexpr uint16_t kSystemControlPort = 0x61;
constexpr uint8_t kAccessLatch = 0;
constexpr uint8_t kAccessLow = 1;
constexpr uint8_t kAccessHigh = 2;
constexpr uint8_t kRefreshBit = 0x10;
constexpr uint64_t kNsPerSecond = 1000000000;

// The product needs 128 bits: in 64 it would overflow after about 4.3 hours of nanoseconds. A time
// at or before the start gives 0 instead of wrapping.
uint64_t CyclesBetween(uint64_t from_ns, uint64_t to_ns) {
  if (to_ns <= from_ns) return 0;
  return static_cast<uint64_t>(static_cast<unsigned __int128>(to_ns - from_ns) * kPitInputHz /
                               kNsPerSecond);
}

}  // namespace

Pit8254::Pit8254(PortBus& bus, Clock& clock)
    : clock_(clock),
      counter_ports_(bus.Register(kCounterPort0, 4,
                                  {[this](uint16_t port) { return ReadPort(port); },
                                   [this](uint16_t port, uint8_t value) { WritePort(port, value); }})),
      control_port_(bus.Register(kSystemControlPort, 1,
                                 {[this](uint16_t port) { return ReadPort(port); },
                                  [this](uint16_t port, uint8_t value) { WritePort(port, value); }})) {
  // Without this the first tick query would count from clock time 0 instead of from construction.
  for (Channel& channel : channels_) channel.loaded_ns = clock_.NowNs();
}

uint32_t Pit8254::TakeDueTicks(uint64_t now_ns) {
  Channel& channel = channels_[0];
  uint64_t elapsed = CyclesBetween(channel.loaded_ns, now_ns) / channel.divisor;
  if (elapsed <= channel.ticks_taken) return 0;
  uint64_t due = elapsed - channel.ticks_taken;
  uint64_t one_second = kPitInputHz / channel.divisor;
  if (one_second == 0) one_second = 1;
  // With divisor 65536 one second is 18 ticks: after two idle seconds 36 have elapsed, 18 are
  // returned and all 36 are marked taken.
  if (due > one_second) due = one_second;
  channel.ticks_taken = elapsed;
  return static_cast<uint32_t>(due);
}

uint64_t Pit8254::NextTickNs() const {
  const Channel& channel = channels_[0];
  // Counting from the load time, not from the last tick, keeps rounding errors from adding up.
  unsigned __int128 cycles = static_cast<unsigned __int128>(channel.ticks_taken + 1) * channel.divisor;
  // Rounded up: at the time returned the tick is due.
  return channel.loaded_ns + static_cast<uint64_t>((cycles * kNsPerSecond + kPitInputHz - 1) / kPitInputHz);
}

void Pit8254::Load(Channel& channel, uint32_t count) {
  channel.divisor = count == 0 ? 65536 : count;
  channel.loaded_ns = clock_.NowNs();
  channel.ticks_taken = 0;
}

uint16_t Pit8254::CurrentCount(const Channel& channel) const {
  uint64_t cycles = CyclesBetween(channel.loaded_ns, clock_.NowNs());
  // Counts down from the divisor to 1, then reloads: divisor 100 after 250 cycles reads 50. A full
  // 65536 wraps to 0 in 16 bits.
  return static_cast<uint16_t>(channel.divisor - cycles % channel.divisor);
}

void Pit8254::WriteControl(uint8_t value) {
  int index = value >> 6;
  if (index == 3) return;  // read-back command: not used by the programs
  Channel& channel = channels_[index];
  uint8_t access = (value >> 4) & 3;
  if (access == kAccessLatch) {
    // Freezes the count for the coming reads; the access mode and the running channel stay as they
    // are.
    channel.latch = CurrentCount(channel);
    channel.latched = true;
    channel.read_high_next = false;
    return;
  }
  // The old divisor keeps running until a new count is loaded. Both byte orders restart at the low
  // byte.
  channel.access = access;
  channel.write_high_next = false;
  channel.read_high_next = false;
  channel.latched = false;
}

uint8_t Pit8254::ReadPort(uint16_t port) {
  if (port == kSystemControlPort) {
    // Flips on every read, whatever the time, so a loop waiting for the bit to change ends.
    refresh_toggle_ = !refresh_toggle_;
    return static_cast<uint8_t>((port_61_ & 0x0F) | (refresh_toggle_ ? kRefreshBit : 0));
  }
  if (port == kControlPort) return 0xFF;
  Channel& channel = channels_[port - kCounterPort0];
  uint16_t count = channel.latched ? channel.latch : CurrentCount(channel);
  if (channel.access == kAccessLow) return static_cast<uint8_t>(count);
  if (channel.access == kAccessHigh) return static_cast<uint8_t>(count >> 8);
  bool high = channel.read_high_next;
  channel.read_high_next = !high;
  // The latch is held until the high byte is read, so both bytes come from one count.
  if (high) channel.latched = false;
  return static_cast<uint8_t>(high ? count >> 8 : count);
}

void Pit8254::WritePort(uint16_t port, uint8_t value) {
  if (port == kSystemControlPort) {
    port_61_ = value;
    return;
  }
  if (port == kControlPort) {
    WriteControl(value);
    return;
  }
  Channel& channel = channels_[port - kCounterPort0];
  if (channel.access == kAccessLow) {
    Load(channel, value);
  } else if (channel.access == kAccessHigh) {
    Load(channel, uint32_t{value} << 8);
  } else if (!channel.write_high_next) {
    // Nothing is loaded until the high byte comes: 0x9B then 0x2E loads 0x2E9B, 11931, about 100
    // Hz.
    channel.pending_low = value;
    channel.write_high_next = true;
  } else {
    channel.write_high_next = false;
    Load(channel, channel.pending_low | (uint32_t{value} << 8));
  }
}
