// The null host: no window and no sound device; the last picture is kept and
// input comes from a queue (filled by tests or an input script).
#include "platform/host/null/null_host.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/host/png_writer.h"

namespace {

// True when every pixel shows black: the colours faded out, or a screen
// cleared before the next picture is drawn.
bool ShowsOnlyBlack(const HostPicture& picture) {
  for (uint8_t pixel : picture.pixels) {
    const HostColour& colour = picture.palette[pixel];
    if (colour.red != 0 || colour.green != 0 || colour.blue != 0) return false;
  }
  return true;
}

}  // namespace

void NullHost::Present(const HostPicture& picture) {
  // The same picture shown again (a shot shows it at once) is not the next,
  // nor is the black a program shows between two pictures.
  if (!next_shots_.empty() && !(last_picture_ && SamePicture(picture, *last_picture_)) && !ShowsOnlyBlack(picture)) {
    const std::string& file = next_shots_.front();
    if (!WritePng(picture, file)) std::fprintf(stderr, "no picture saved as %s\n", file.c_str());
    next_shots_.pop_front();
  }
  last_picture_ = picture;
  text_mode_ = false;
  ++presented_count_;
}

bool NullHost::PollEvent(HostEvent* event) {
  if (events_.empty()) return false;
  *event = events_.front();
  events_.pop_front();
  return true;
}

void NullHost::WaitForEvent(uint64_t timeout_ns) {
  if (events_.empty()) std::this_thread::sleep_for(std::chrono::nanoseconds(timeout_ns));
}

bool NullHost::SaveShot(const std::string& host_path) const {
  return last_picture_.has_value() && WritePng(*last_picture_, host_path);
}
