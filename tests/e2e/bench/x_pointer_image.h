// The pointer's picture as the X server shows it now, whichever program's
// window chose it: what a person sees wherever the pointer is.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

struct PointerImage {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
  std::vector<std::uint32_t> argb;  // row by row from the top left

  std::uint32_t At(int x, int y) const { return argb.at(y * width + x); }
};

PointerImage ShownPointerImage();

}  // namespace bench
