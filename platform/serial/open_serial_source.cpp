// Chooses the kind of serial device from its path.
#include "platform/serial/open_serial_source.h"

#include "platform/serial/evdev_mouse_source.h"
#include "platform/serial/file_serial_source.h"

std::unique_ptr<SerialSource> OpenSerialSource(const std::string& host_path) {
  if (host_path.rfind("/dev/input/", 0) == 0) return std::make_unique<EvdevMouseSource>(host_path);
  return std::make_unique<FileSerialSource>(host_path);
}
