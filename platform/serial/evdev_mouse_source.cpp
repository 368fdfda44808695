// Relative motion and the two buttons of an input device, read without
// blocking at poll points and handed to the serial mouse encoder.
#include "platform/serial/evdev_mouse_source.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

EvdevMouseSource::EvdevMouseSource(const std::string& host_path) {
  fd_ = open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("serial mouse " + host_path + ": " + std::strerror(errno));
  // The second player's mouse must not move the desktop's pointer as well;
  // when the grab fails the device still works.
  ioctl(fd_, EVIOCGRAB, 1);
}

EvdevMouseSource::~EvdevMouseSource() {
  ioctl(fd_, EVIOCGRAB, 0);
  close(fd_);
}

void EvdevMouseSource::ReadEvents() {
  input_event events[64];
  for (;;) {
    ssize_t count = read(fd_, events, sizeof(events));
    if (count <= 0) return;
    for (size_t i = 0; i < static_cast<size_t>(count) / sizeof(input_event); ++i) {
      const input_event& event = events[i];
      if (event.type == EV_REL && event.code == REL_X) encoder_.AddMotion(event.value, 0);
      if (event.type == EV_REL && event.code == REL_Y) encoder_.AddMotion(0, event.value);
      if (event.type == EV_KEY && event.code == BTN_LEFT) left_ = event.value != 0;
      if (event.type == EV_KEY && event.code == BTN_RIGHT) right_ = event.value != 0;
    }
    encoder_.SetButtons(left_, right_);
  }
}

bool EvdevMouseSource::TakeByte(uint64_t now_ns, uint8_t* byte) {
  if (now_ns >= next_read_ns_) {
    next_read_ns_ = now_ns + kSerialReadIntervalNs;
    ReadEvents();
  }
  return encoder_.TakeByte(now_ns, byte);
}

void EvdevMouseSource::OnModemControl(uint8_t modem_control, uint64_t now_ns) {
  if (!(modem_control_ & kModemRts) && (modem_control & kModemRts)) encoder_.Identify(now_ns);
  modem_control_ = modem_control;
}
