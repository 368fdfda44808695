// The 8042 keyboard controller as the programs and the BIOS drive it.
//
//   port  read                                    write
//   0x60  output buffer (the last byte again       keyboard command or its parameter,
//         when empty)                               or the controller command's parameter
//   0x64  status: 0 output full, 1 input full      controller command
//         (never: commands are taken at once),
//         2 system flag, 3 last write was a
//         command, 4 keyboard not inhibited
//
// The acknowledge pulse that handlers send on port 0x61 reaches the system
// control port of the timer chip, where it is harmless.
#include "platform/hardware/kbc_8042.h"


#include "platform/hardware/pic_8259.h"
#include "platform/hardware/scan_code_table.h"

namespace {

constexpr uint16_t kDataPort = 0x60;
constexpr uint16_t kCommandPort = 0x64;
constexpr int kKeyboardIrq = 1;

constexpr uint8_t kStatusOutputFull = 0x01;
constexpr uint8_t kStatusSystemFlag = 0x04;
constexpr uint8_t kStatusCommand = 0x08;
constexpr uint8_t kStatusNotInhibited = 0x10;

constexpr uint8_t kCommandByteInterrupt = 0x01;
constexpr uint8_t kCommandByteKeyboardOff = 0x10;

constexpr uint8_t kAck = 0xFA;
constexpr uint8_t kResend = 0xFE;
constexpr uint8_t kEcho = 0xEE;
constexpr uint8_t kSelfTestPassed = 0xAA;
constexpr uint8_t kReleaseBit = 0x80;
constexpr uint8_t kExtendedPrefix = 0xE0;

// A keyboard holds a few keys; a program that reads nothing for a long time
// loses the strokes that come after these.
constexpr size_t kMaxWaitingBytes = 256;

}  // namespace

Kbc8042::Kbc8042(PortBus& bus, Pic8259& pic)
    : pic_(pic),
      data_port_(bus.Register(kDataPort, 1,
                              {[this](uint16_t) { return ReadData(); },
                               [this](uint16_t, uint8_t value) { WriteData(value); }})),
      command_port_(bus.Register(kCommandPort, 1,
                                 {[this](uint16_t) { return ReadStatus(); },
                                  [this](uint16_t, uint8_t value) { WriteCommand(value); }})) {}

void Kbc8042::OnHostKey(uint16_t key_position, bool down) {
  if (!scanning_) return;
  if (key_position == kKeyPositionPause) {
    // Pause sends one sequence when pressed and nothing when released.
    static constexpr uint8_t kPause[] = {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5};
    if (down) QueueKeyBytes(kPause, sizeof(kPause));
    return;
  }
  if (key_position == kKeyPositionPrintScreen) {
    static constexpr uint8_t kPrintScreenDown[] = {0xE0, 0x2A, 0xE0, 0x37};
    static constexpr uint8_t kPrintScreenUp[] = {0xE0, 0xB7, 0xE0, 0xAA};
    QueueKeyBytes(down ? kPrintScreenDown : kPrintScreenUp, 4);
    return;
  }
  const ScanCode* code = FindScanCode(key_position);
  if (code == nullptr) return;
  uint8_t bytes[2];
  size_t count = 0;
  if (code->extended) bytes[count++] = kExtendedPrefix;
  bytes[count++] = static_cast<uint8_t>(code->make | (down ? 0 : kReleaseBit));
  QueueKeyBytes(bytes, count);
}

void Kbc8042::QueueKeyBytes(const uint8_t* bytes, size_t count) {
  if (waiting_.size() + count > kMaxWaitingBytes) return;
  waiting_.insert(waiting_.end(), bytes, bytes + count);
}

bool Kbc8042::LoadNextByte() {
  if (output_full_ || waiting_.empty() || (command_byte_ & kCommandByteKeyboardOff)) return false;
  output_ = waiting_.front();
  waiting_.pop_front();
  output_full_ = true;
  if (command_byte_ & kCommandByteInterrupt) pic_.Raise(kKeyboardIrq);
  return true;
}

void Kbc8042::Answer(std::initializer_list<uint8_t> bytes) {
  if (output_full_) {
    // The unread key byte goes back in line behind the answer.
    waiting_.push_front(output_);
    output_full_ = false;
    pic_.Lower(kKeyboardIrq);
  }
  waiting_.insert(waiting_.begin(), bytes.begin(), bytes.end());
  output_ = waiting_.front();
  waiting_.pop_front();
  output_full_ = true;
  if (command_byte_ & kCommandByteInterrupt) pic_.Raise(kKeyboardIrq);
}

uint8_t Kbc8042::ReadData() {
  if (output_full_) {
    output_full_ = false;
    // A byte read before the processor took its interrupt needs none.
    pic_.Lower(kKeyboardIrq);
  }
  return output_;
}

uint8_t Kbc8042::ReadStatus() const {
  return static_cast<uint8_t>(kStatusSystemFlag | kStatusNotInhibited | (output_full_ ? kStatusOutputFull : 0) |
                              (last_write_was_command_ ? kStatusCommand : 0));
}

void Kbc8042::WriteCommand(uint8_t value) {
  last_write_was_command_ = true;
  switch (value) {
    case 0x20:  // read the command byte
      Answer({command_byte_});
      return;
    case 0x60:  // the next data byte is the new command byte
      parameter_ = Parameter::CommandByte;
      return;
    case 0xAA:  // controller self test
      Answer({0x55});
      return;
    case 0xAB:  // keyboard interface test
      Answer({0x00});
      return;
    case 0xAD:
      command_byte_ |= kCommandByteKeyboardOff;
      return;
    case 0xAE:
      command_byte_ &= static_cast<uint8_t>(~kCommandByteKeyboardOff);
      return;
    default:
      return;
  }
}

void Kbc8042::WriteData(uint8_t value) {
  last_write_was_command_ = false;
  Parameter parameter = parameter_;
  parameter_ = Parameter::None;
  switch (parameter) {
    case Parameter::CommandByte:
      command_byte_ = value;
      return;
    case Parameter::Leds:
      leds_ = value & 0x07;
      Answer({kAck});
      return;
    case Parameter::Typematic:
    case Parameter::ScanCodeSet:
      Answer({kAck});
      return;
    case Parameter::None:
      KeyboardCommand(value);
      return;
  }
}

void Kbc8042::KeyboardCommand(uint8_t value) {
  switch (value) {
    case 0xED:
      parameter_ = Parameter::Leds;
      Answer({kAck});
      return;
    case 0xEE:
      Answer({kEcho});
      return;
    case 0xF0:
      parameter_ = Parameter::ScanCodeSet;
      Answer({kAck});
      return;
    case 0xF2:  // identify: a multi-function keyboard
      Answer({kAck, 0xAB, 0x83});
      return;
    case 0xF3:
      parameter_ = Parameter::Typematic;
      Answer({kAck});
      return;
    case 0xF4:
      scanning_ = true;
      Answer({kAck});
      return;
    case 0xF5:
      scanning_ = false;
      Answer({kAck});
      return;
    case 0xF6:
      scanning_ = true;
      Answer({kAck});
      return;
    case 0xFF:
      waiting_.clear();
      output_full_ = false;
      pic_.Lower(kKeyboardIrq);
      leds_ = 0;
      scanning_ = true;
      Answer({kAck, kSelfTestPassed});
      return;
    default:
      Answer({kResend});
      return;
  }
}
