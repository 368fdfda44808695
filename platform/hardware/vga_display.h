// What the monitor shows: on each retrace the visible picture is built from
// video memory (through the CRTC's start, line offset and size in the VGA
// modes, or the linear layout that the VBE modes set), coloured by the DAC,
// and handed to the front end when it differs from the last one shown, so a
// palette change alone shows again.
#pragma once

#include <cstdint>

#include "platform/host/host.h"

class VideoMemory;
class VgaCrtc;
class VgaDac;

class VgaDisplay {
 public:
  /// Where the picture comes from.
  enum class ScanOut : uint8_t {
    Text,    // text mode: the front end shows no picture
    Vga,     // the CRTC's registers over planar memory (chained or not)
    Linear,  // the VBE modes: one byte per pixel from a start offset
  };

  /// The picture of the VBE modes in video memory.
  struct LinearLayout {
    int width = 0;
    int height = 0;
    uint32_t line_bytes = 0;
    uint32_t start_bytes = 0;
  };

  VgaDisplay(Host& host, VideoMemory& memory, const VgaCrtc& crtc, const VgaDac& dac);

  /// Text mode: the front end hides the picture.
  void ShowText();
  /// A VGA mode: the picture follows the CRTC.
  void ShowVga();
  /// A VBE mode with its layout.
  void ShowLinear(const LinearLayout& layout);
  ScanOut scan_out() const { return scan_out_; }
  const LinearLayout& linear_layout() const { return linear_; }
  /// The line length and display start of the VBE modes.
  void SetLinearLineBytes(uint32_t line_bytes) { linear_.line_bytes = line_bytes; }
  void SetLinearStart(uint32_t start_bytes) { linear_.start_bytes = start_bytes; }

  /// At poll points: the first poll of each refresh frame shows the picture
  /// when it changed.
  void OnPoll(uint64_t now_ns);
  /// Builds the visible picture from the memory as it stands; false in text
  /// mode or when the registers describe no picture.
  bool BuildPicture(HostPicture* picture);
  /// Shows the picture now, changed or not (for screen shots).
  void PresentNow();
  /// Shows the picture now when it changed, whatever the refresh frame.
  void PresentChanged();
  /// The program finished a picture: it is shown now when it changed,
  /// unless a picture was shown in this refresh frame already (then the
  /// next frame's first poll shows it).
  void OnPictureFinished(uint64_t now_ns);

 private:
  void BuildVga(HostPicture* picture) const;
  void BuildLinear(HostPicture* picture) const;
  void Present(const HostPicture& picture);

  Host& host_;
  VideoMemory& memory_;
  const VgaCrtc& crtc_;
  const VgaDac& dac_;
  ScanOut scan_out_ = ScanOut::Text;
  LinearLayout linear_;
  uint64_t last_frame_ = ~0ull;
  uint64_t shown_frame_ = ~0ull;
  bool shown_ = false;
  HostPicture last_shown_;
};
