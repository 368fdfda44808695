// The narrow interface between the machine and the host it runs on: showing
// pictures and taking input events. The null host and the windowed host
// implement it; nothing else of the platform knows which one runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

/// One colour with 8-bit components.
struct HostColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

/// A picture to show: 8-bit colour indexes and the palette they index.
struct HostPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height, row by row
  std::array<HostColour, 256> palette{};
};

/// True when two pictures look the same (size, pixels and colours).
inline bool SamePicture(const HostPicture& a, const HostPicture& b) {
  if (a.width != b.width || a.height != b.height || a.pixels != b.pixels) return false;
  for (size_t i = 0; i < a.palette.size(); ++i) {
    const HostColour& x = a.palette[i];
    const HostColour& y = b.palette[i];
    if (x.red != y.red || x.green != y.green || x.blue != y.blue) return false;
  }
  return true;
}

/// Kinds of host input.
enum class HostEventKind : uint8_t {
  KeyDown,       // key_position; repeats come as further KeyDown
  KeyUp,
  MouseMotion,   // dx, dy in picture pixels (the mouse driver's mickeys)
  MouseButton,   // button 0 left, 1 right, 2 middle; down
  Quit,          // the user closed the window
};

/// One input event. Keys are named by physical position as USB HID usage
/// codes (0x04 = the A key position, 0xE1 = left Shift), and by the
/// character the key shows on the host's layout without Shift (Unicode; 0
/// for a key without one, such as the arrows, or when it is not known).
struct HostEvent {
  HostEventKind kind = HostEventKind::KeyDown;
  uint16_t key_position = 0;
  char32_t key_character = 0;
  int dx = 0;
  int dy = 0;
  uint8_t button = 0;
  bool down = false;
};

class Host {
 public:
  virtual ~Host() = default;
  /// Text mode: the window (if any) is hidden; console output goes to stdout.
  virtual void ShowTextMode() = 0;
  /// Shows a picture (graphics modes).
  virtual void Present(const HostPicture& picture) = 0;
  /// Takes the next input event; false when none waits.
  virtual bool PollEvent(HostEvent* event) = 0;
  /// Sleeps until an event waits or `timeout_ns` has passed.
  virtual void WaitForEvent(uint64_t timeout_ns) = 0;

  /// Opens the sound output for 16-bit signed stereo frames at `rate_hz`
  /// (closing an open one first); false when there is no sound device.
  virtual bool OpenAudio(uint32_t rate_hz) = 0;
  /// Hands mixed frames to the device, which plays them in order.
  virtual void QueueAudio(const int16_t* stereo, size_t frames) = 0;
  /// Stops and closes the sound output (nothing when none is open).
  virtual void CloseAudio() = 0;
  /// How far ahead of the clock the mix must run so the device never starves.
  virtual uint64_t AudioLeadNs() const = 0;
  /// Whether queued frames are heard; the null host drops them.
  virtual bool PlaysAudio() const = 0;
  /// Shows an error message in a window of its own and returns once the
  /// user closed it; a host without windows shows nothing (the program's
  /// console line says it).
  virtual void ShowErrorMessage(const char* /*title*/, const char* /*text*/) {}
};
