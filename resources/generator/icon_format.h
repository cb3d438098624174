// Writes pictures in the Windows icon and cursor file formats: a directory of
// images, each a BITMAPINFOHEADER of doubled height followed by the colour
// (XOR) bitmap and the transparency (AND) mask.
#pragma once

#include <cstdint>
#include <vector>

#include "picture.h"

struct IconImage {
  Picture picture;
  // 4 or 8 (palettized, opaque or fully transparent pixels only) or 32.
  int bitsPerPixel;
};

struct HotSpot {
  int x;
  int y;
};

std::vector<std::uint8_t> EncodeIcon(const std::vector<IconImage>& images);
std::vector<std::uint8_t> EncodeCursor(const IconImage& image, HotSpot hotSpot);
