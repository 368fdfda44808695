// The null host: no window and no sound device; the last picture is kept and
// input comes from a queue (filled by tests or an input script).
#include "platform/host/null/null_host.h"

#include <cstdio>

#include "platform/host/png_writer.h"

void NullHost::Present(const HostPicture& picture) {
  // The same picture shown again (a shot shows it at once) is not the next.
  if (next_shot_ && !(last_picture_ && SamePicture(picture, *last_picture_))) {
    if (!WritePng(picture, *next_shot_)) std::fprintf(stderr, "no picture saved as %s\n", next_shot_->c_str());
    next_shot_.reset();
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

bool NullHost::SaveShot(const std::string& host_path) const {
  return last_picture_.has_value() && WritePng(*last_picture_, host_path);
}
