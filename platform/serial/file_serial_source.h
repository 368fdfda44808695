// A serial device behind a host file: a tty (set to 1200 baud, 7 data bits,
// with the port's DTR and RTS passed on), a FIFO, or a file of recorded
// bytes. Bytes come at most at the serial mouse's line pace.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/serial/serial_source.h"

class FileSerialSource final : public SerialSource {
 public:
  /// Opens the file for reading without blocking; throws std::runtime_error
  /// when it cannot be opened.
  explicit FileSerialSource(const std::string& host_path);
  ~FileSerialSource() override;
  FileSerialSource(const FileSerialSource&) = delete;
  FileSerialSource& operator=(const FileSerialSource&) = delete;

  bool TakeByte(uint64_t now_ns, uint8_t* byte) override;
  void OnModemControl(uint8_t modem_control, uint64_t now_ns) override;

 private:
  void ReadAvailable(uint64_t now_ns);

  int fd_ = -1;
  bool tty_ = false;
  bool regular_file_ = false;
  bool at_end_ = false;
  std::deque<uint8_t> bytes_;
  uint64_t next_byte_ns_ = 0;
  uint64_t next_read_ns_ = 0;
};
