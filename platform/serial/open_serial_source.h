// The device plugged into a serial port by its configuration text.
#pragma once

#include <memory>
#include <string>

#include "platform/serial/serial_source.h"

/// A Linux input device for a path below /dev/input/, otherwise a tty, FIFO
/// or file of bytes. Throws std::runtime_error when it cannot be opened.
std::unique_ptr<SerialSource> OpenSerialSource(const std::string& host_path);
