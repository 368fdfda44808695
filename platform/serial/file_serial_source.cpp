// Serial bytes from a tty, FIFO or file, read without blocking at poll
// points.
#include "platform/serial/file_serial_source.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace {

constexpr size_t kReadChunk = 256;

void SetUpSerialLine(int fd) {
  termios line{};
  if (tcgetattr(fd, &line) != 0) return;
  cfmakeraw(&line);
  cfsetispeed(&line, B1200);
  cfsetospeed(&line, B1200);
  line.c_cflag = (line.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB)) | CS7 | CLOCAL | CREAD;
  line.c_cc[VMIN] = 0;
  line.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &line);
}

}  // namespace

FileSerialSource::FileSerialSource(const std::string& host_path) {
  fd_ = open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("serial source " + host_path + ": " + std::strerror(errno));
  struct stat info {};
  regular_file_ = fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
  tty_ = isatty(fd_) != 0;
  if (tty_) SetUpSerialLine(fd_);
}

FileSerialSource::~FileSerialSource() { close(fd_); }

void FileSerialSource::ReadAvailable(uint64_t now_ns) {
  if (at_end_ || bytes_.size() >= kReadChunk || now_ns < next_read_ns_) return;
  next_read_ns_ = now_ns + kSerialReadIntervalNs;
  uint8_t chunk[kReadChunk];
  ssize_t count = read(fd_, chunk, sizeof(chunk));
  // A FIFO without a writer reads as empty until one comes; a file ends.
  if (count == 0 && regular_file_) at_end_ = true;
  if (count <= 0) return;
  // Bytes found on an idle line arrive now, the rest at the line's pace.
  if (bytes_.empty() && next_byte_ns_ < now_ns) next_byte_ns_ = now_ns;
  bytes_.insert(bytes_.end(), chunk, chunk + count);
}

bool FileSerialSource::TakeByte(uint64_t now_ns, uint8_t* byte) {
  ReadAvailable(now_ns);
  if (bytes_.empty() || now_ns < next_byte_ns_) return false;
  *byte = bytes_.front();
  bytes_.pop_front();
  next_byte_ns_ += kSerialMouseByteNs;
  return true;
}

void FileSerialSource::OnModemControl(uint8_t modem_control, uint64_t) {
  if (!tty_) return;
  int on = 0;
  int off = 0;
  ((modem_control & kModemDtr) ? on : off) |= TIOCM_DTR;
  ((modem_control & kModemRts) ? on : off) |= TIOCM_RTS;
  ioctl(fd_, TIOCMBIS, &on);
  ioctl(fd_, TIOCMBIC, &off);
}
