// The picture generator. In the VGA modes the CRTC counts in plane
// addresses; as plane p's byte at address a is video memory byte a * 4 + p,
// pixel x of the line starting at address s is byte s * 4 + x whether the
// mode is chained or not.
#include "platform/hardware/vga_display.h"

#include <algorithm>

#include "platform/hardware/vga_crtc.h"
#include "platform/hardware/vga_dac.h"
#include "platform/hardware/vga_timing.h"
#include "platform/hardware/video_memory.h"

namespace {

constexpr uint32_t kPlanarBytes = 0x40000;  // four planes of 64 KB
constexpr int kPixelsPerCharacter = 4;

// Repeats the top two bits at the bottom so that the range fills 0-255: 63 gives 252 | 3 = 255,
// and 32 gives 128 | 2 = 130, where a plain shift would stop at 252.
uint8_t Widen(uint8_t component) { return static_cast<uint8_t>((component << 2) | (component >> 4)); }

}  // namespace

VgaDisplay::VgaDisplay(Host& host, VideoMemory& memory, const VgaCrtc& crtc, const VgaDac& dac)
    : host_(host), memory_(memory), crtc_(crtc), dac_(dac) {}

void VgaDisplay::ShowText() {
  scan_out_ = ScanOut::Text;
  shown_ = false;
  host_.ShowTextMode();
}

void VgaDisplay::ShowVga() {
  scan_out_ = ScanOut::Vga;
  // Forgets the last shown picture, so the next PresentChanged presents even one that equals it;
  // after text mode the host would otherwise be handed nothing.
  shown_ = false;
}

void VgaDisplay::ShowLinear(const LinearLayout& layout) {
  scan_out_ = ScanOut::Linear;
  linear_ = layout;
  shown_ = false;
}

void VgaDisplay::BuildVga(HostPicture* picture) const {
  int rows = crtc_.scan_lines_per_row();
  picture->width = crtc_.display_characters() * kPixelsPerCharacter;
  picture->height = crtc_.display_scan_lines() / rows;
  picture->pixels.resize(static_cast<size_t>(picture->width) * picture->height);
  const uint8_t* memory = memory_.bytes();
  // The offset counts in units of two addresses: 40 gives 80 addresses, which are 320 bytes of
  // video memory per line.
  uint32_t line_addresses = uint32_t{crtc_.offset()} * 2;
  uint32_t start = crtc_.start_address();
  uint8_t* out = picture->pixels.data();
  for (int y = 0; y < picture->height; ++y) {
    // Line addresses wrap at 64 K as 16-bit plane addresses before they become byte offsets. The
    // mask in the pixel loop wraps again, for a line that runs over the end of the 256 KB.
    uint32_t line = ((start + y * line_addresses) & 0xFFFF) * 4;
    for (int x = 0; x < picture->width; ++x) *out++ = memory[(line + x) & (kPlanarBytes - 1)];
  }
}

void VgaDisplay::BuildLinear(HostPicture* picture) const {
  picture->width = linear_.width;
  picture->height = linear_.height;
  // Zeroed first, because lines beyond the end of video memory are never copied and keep index 0.
  picture->pixels.assign(static_cast<size_t>(picture->width) * picture->height, 0);
  const uint8_t* memory = memory_.bytes();
  uint8_t* out = picture->pixels.data();
  for (int y = 0; y < picture->height; ++y, out += picture->width) {
    // Summed in 64 bits, so that a large start or line length cannot wrap back into range ahead of
    // the test below.
    uint64_t line = linear_.start_bytes + uint64_t{linear_.line_bytes} * y;
    if (line >= kVideoMemoryBytes) break;
    uint64_t count = std::min<uint64_t>(picture->width, kVideoMemoryBytes - line);
    std::copy(memory + line, memory + line + count, out);
  }
}

bool VgaDisplay::BuildPicture(HostPicture* picture) {
  if (scan_out_ == ScanOut::Text) return false;
  // Bytes the program wrote may still be only in the window; both builders read the memory behind
  // it.
  memory_.Commit();
  if (scan_out_ == ScanOut::Vga) {
    BuildVga(picture);
  } else {
    BuildLinear(picture);
  }
  if (picture->width <= 0 || picture->height <= 0) return false;
  uint8_t mask = dac_.pixel_mask();
  for (int index = 0; index < 256; ++index) {
    // The mask goes into the palette and the pixels stay raw: with mask 0x0F, entry 0x12 takes the
    // colour of register 2.
    const DacColour& colour = dac_.colour(index & mask);
    picture->palette[index] = {Widen(colour.red), Widen(colour.green), Widen(colour.blue)};
  }
  return true;
}

void VgaDisplay::Present(const HostPicture& picture) {
  // OnPoll and OnPictureFinished set last_frame_ before they get here, so this records the frame
  // in which the picture appears.
  shown_frame_ = last_frame_;
  last_shown_ = picture;
  shown_ = true;
  host_.Present(picture);
}

void VgaDisplay::OnPoll(uint64_t now_ns) {
  uint64_t frame = RefreshFrame(now_ns);
  if (frame == last_frame_) return;
  last_frame_ = frame;
  PresentChanged();
}

void VgaDisplay::OnPictureFinished(uint64_t now_ns) {
  uint64_t frame = RefreshFrame(now_ns);
  // Compares with the frame last shown, not last polled: a poll that found no change leaves the
  // frame free for this picture. Setting last_frame_ below then keeps a later OnPoll in the same
  // frame from building again.
  if (frame == shown_frame_) return;
  last_frame_ = frame;
  PresentChanged();
}

void VgaDisplay::PresentChanged() {
  HostPicture picture;
  if (!BuildPicture(&picture)) return;
  if (shown_ && SamePicture(picture, last_shown_)) return;
  Present(picture);
}

void VgaDisplay::PresentNow() {
  HostPicture picture;
  if (BuildPicture(&picture)) Present(picture);
}
