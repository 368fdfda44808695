// The pointer in relative motion: the hand's motion in window pixels
// becomes the program's motion in picture pixels (the mouse driver's
// mickeys). Nothing absolute is handed over, so the program's pointer, which
// the program may move itself (a popup jumps it onto its first button),
// goes wherever the hand takes it, to every edge, and never drifts from a
// host pointer, which is hidden and held in the window meanwhile.
#pragma once

#include "platform/host/picture_placement.h"

class RelativePointer {
 public:
  /// The picture pixels of a motion of `dx`, `dy` window pixels over a
  /// picture of `picture` pixels shown as `placement`. The parts of a pixel
  /// are carried to the next motion, so slow motion is not lost.
  void Move(int dx, int dy, PixelSize picture, const PicturePlacement& placement, int* picture_dx, int* picture_dy);

 private:
  // Window pixels times picture pixels, short of a whole picture pixel.
  long long carried_x_ = 0;
  long long carried_y_ = 0;
};
