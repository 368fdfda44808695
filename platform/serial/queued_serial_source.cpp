// The hand-fed serial device: a plain byte queue.
#include "platform/serial/queued_serial_source.h"

// No line pace is kept, so repeated calls at one time drain the whole queue; when it is empty,
// *byte stays untouched.
bool QueuedSerialSource::TakeByte(uint64_t, uint8_t* byte) {
  if (bytes_.empty()) return false;
  *byte = bytes_.front();
  bytes_.pop_front();
  return true;
}

void QueuedSerialSource::OnModemControl(uint8_t modem_control, uint64_t) { modem_control_ = modem_control; }

void QueuedSerialSource::Push(const uint8_t* bytes, size_t count) { bytes_.insert(bytes_.end(), bytes, bytes + count); }
