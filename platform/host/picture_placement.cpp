// Whole scales keep every pixel the same size, so text stays as it was drawn.
#include "platform/host/picture_placement.h"

#include <algorithm>
#include <cstdint>

PixelSize WindowSizeFor(PixelSize shape, PixelSize desktop) {
  if (desktop.width <= 0 || desktop.height <= 0) return shape;
  const PicturePlacement placement = PlacePicture(shape, desktop);
  return {placement.width, placement.height};
}

PicturePlacement PlacePicture(PixelSize shape, PixelSize window) {
  PicturePlacement placement;
  if (shape.width <= 0 || shape.height <= 0 || window.width <= 0 || window.height <= 0) return placement;
  const int scale = std::min(window.width / shape.width, window.height / shape.height);
  if (scale >= 1) {
    placement.width = shape.width * scale;
    placement.height = shape.height * scale;
  } else {
    placement.shrunk = true;
    // The side that runs out first sets the size; the other keeps the shape.
    if (int64_t{window.width} * shape.height <= int64_t{window.height} * shape.width) {
      placement.width = window.width;
      placement.height = static_cast<int>(int64_t{window.width} * shape.height / shape.width);
    } else {
      placement.height = window.height;
      placement.width = static_cast<int>(int64_t{window.height} * shape.width / shape.height);
    }
  }
  placement.x = (window.width - placement.width) / 2;
  placement.y = (window.height - placement.height) / 2;
  return placement;
}
