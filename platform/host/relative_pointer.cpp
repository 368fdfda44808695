#include "platform/host/relative_pointer.h"

namespace {

// Whole picture pixels of `window_pixels` at `picture` per `shown`, the rest
// carried; division rounds towards zero, so the rest keeps the motion's sign.
int Scaled(int window_pixels, int picture, int shown, long long* carried) {
  if (shown <= 0) return 0;
  const long long total = *carried + static_cast<long long>(window_pixels) * picture;
  const long long whole = total / shown;
  *carried = total - whole * shown;
  return static_cast<int>(whole);
}

}  // namespace

void RelativePointer::Move(int dx, int dy, PixelSize picture, const PicturePlacement& placement, int* picture_dx,
                           int* picture_dy) {
  *picture_dx = Scaled(dx, picture.width, placement.width, &carried_x_);
  *picture_dy = Scaled(dy, picture.height, placement.height, &carried_y_);
}
