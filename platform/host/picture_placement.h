// Where the windowed front end puts a picture: a whole scale of it for the
// window when the picture changes size, and its place in whatever window
// the player has, so that a picture is never shrunk by dropping rows.
#pragma once

/// A width and height in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
};

/// The picture's rectangle in the window; `shrunk` when the window is too
/// small for the picture, which is then drawn smaller with a filter that
/// blends its rows rather than dropping some.
struct PicturePlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool shrunk = false;
};

/// The window for a picture of `shape` (as the monitor shows it): the shape
/// times the largest whole scale that fits `desktop`; on a desktop too
/// small for the picture itself, the largest size of the same shape that
/// fits; the shape itself when the desktop's size is not known (0).
PixelSize WindowSizeFor(PixelSize shape, PixelSize desktop);

/// The picture of `shape` in a window of `window`: the largest whole scale
/// that fits, centred; in a window too small for one, the largest size of
/// the same shape that fits, centred and shrunk.
PicturePlacement PlacePicture(PixelSize shape, PixelSize window);
