// For tests: a window stand-in that shows nothing, has no input of its own
// and no sound device; a test derives from it to watch what it needs.
#pragma once

#include "platform/host/host.h"

class StandInHost : public Host {
 public:
  void ShowTextMode() override {}
  void Present(const HostPicture&) override {}
  bool PollEvent(HostEvent*) override { return false; }
  void WaitForEvent(uint64_t) override {}
  bool OpenAudio(uint32_t) override { return false; }
  void QueueAudio(const int16_t*, size_t) override {}
  void CloseAudio() override {}
  uint64_t AudioLeadNs() const override { return 0; }
  bool PlaysAudio() const override { return false; }
};
