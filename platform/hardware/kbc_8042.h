// The keyboard controller with the keyboard behind it: host key strokes
// become set-1 scan code bytes that wait in the controller and reach the
// program one byte and one IRQ 1 at a time through port 0x60; commands to the
// keyboard (LEDs, echo, reset) are answered there too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/port_bus.h"

class Pic8259;

class Kbc8042 {
 public:
  Kbc8042(PortBus& bus, Pic8259& pic);

  /// A host key went down (a further down while held is key repeat and
  /// sends the make code again) or up. Key positions are USB HID usages.
  void OnHostKey(uint16_t key_position, bool down);

  /// Moves the next waiting byte into the empty output buffer and raises
  /// IRQ 1 for it; true when a byte moved. The machine calls it at poll
  /// points and again after each interrupt, so a handler that reads port
  /// 0x60 twice (its own read and the chained BIOS's) sees the same byte.
  bool LoadNextByte();

  /// The LED bits last sent with the LED command (1 Scroll, 2 Num, 4 Caps).
  uint8_t leds() const { return leds_; }
  /// Bytes waiting behind the output buffer.
  size_t waiting_bytes() const { return waiting_.size(); }
  bool output_full() const { return output_full_; }

 private:
  enum class Parameter : uint8_t { None, Leds, Typematic, ScanCodeSet, CommandByte };

  uint8_t ReadData();
  uint8_t ReadStatus() const;
  void WriteData(uint8_t value);
  void WriteCommand(uint8_t value);
  void KeyboardCommand(uint8_t value);
  /// Queues a key's bytes unless they would not fit.
  void QueueKeyBytes(const uint8_t* bytes, size_t count);
  /// Puts answers ahead of waiting key bytes and loads the first at once,
  /// so a program polling for the answer finds it next.
  void Answer(std::initializer_list<uint8_t> bytes);

  Pic8259& pic_;
  PortHandle data_port_;
  PortHandle command_port_;
  std::deque<uint8_t> waiting_;
  uint8_t output_ = 0;
  bool output_full_ = false;
  bool last_write_was_command_ = false;
  Parameter parameter_ = Parameter::None;
  uint8_t command_byte_ = 0x45;  // keyboard interrupt on, system flag, translation
  bool scanning_ = true;
  uint8_t leds_ = 0;
};
