// What the X server itself shows: the size of a window as X knows it and
// pictures of the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry.h"

namespace bench {

// The X window that Wine made for the top-level window of that title, with
// its place and size on the screen; false when X has none.
bool XWindowBounds(const std::string& title, Rect& bounds);

// Writes that part of the screen to a PNG file.
void Screenshot(const Rect& area, const std::string& pngFile);

// The pixels of a part of the screen as the X server shows them now.
struct ScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row from the top left

  std::uint32_t At(int x, int y) const { return rgb.at(y * width + x); }
};

ScreenPixels ReadScreen(const Rect& area);

}  // namespace bench
