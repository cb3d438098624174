// Reads Windows icon and cursor files back into pixels, written apart from
// the code that makes them so that the tests see what the system would read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedPixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  // From the bitmap in 32-bit images; in palettized ones 0 where masked,
  // else 255.
  std::uint8_t alpha = 255;
  // The AND mask's bit: the screen shows through, XORed with the colour.
  bool masked = false;
};

struct DecodedImage {
  int width = 0;
  int height = 0;
  int bitCount = 0;
  // What the file's directory says about the image.
  int directoryColourCount = 0;
  int directoryBitCount = 0;  // icons only
  int hotSpotX = 0;           // cursors only
  int hotSpotY = 0;
  std::vector<DecodedPixel> pixels;

  // From the top left.
  const DecodedPixel& at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) *
                      static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

struct DecodedFile {
  int type = 0;  // 1 icon, 2 cursor
  std::vector<DecodedImage> images;
};

// Throws std::runtime_error when the file is missing or malformed.
DecodedFile ReadIconFile(const std::string& path);
