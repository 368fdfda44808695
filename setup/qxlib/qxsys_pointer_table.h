// The drawings of the two built-in pointers.
#pragma once

struct PointerArt {
  int width;
  int height;
  int hot_x;
  int hot_y;
  const char* rows[16];
};

extern const PointerArt kArrowPointerArt;
extern const PointerArt kBusyPointerArt;
