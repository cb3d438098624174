// How the tests name what a pixel of a decoded icon or cursor looks like.
#pragma once

#include <ostream>
#include <string>

#include "icon_file_reader.h"

struct Rgb {
  int red;
  int green;
  int blue;

  bool operator==(const Rgb& other) const {
    return red == other.red && green == other.green && blue == other.blue;
  }
  bool operator!=(const Rgb& other) const { return !(*this == other); }
};

inline void PrintTo(const Rgb& colour, std::ostream* out) {
  *out << "RGB(" << colour.red << ", " << colour.green << ", " << colour.blue
       << ")";
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

inline Rgb ColourOf(const DecodedPixel& pixel) {
  return {pixel.red, pixel.green, pixel.blue};
}

// The screen shows through unchanged: masked with a black colour, which the
// XOR leaves as it is, and with alpha 0 where the image has alpha.
inline bool IsClear(const DecodedPixel& pixel) {
  return pixel.masked && ColourOf(pixel) == kBlack && pixel.alpha == 0;
}

inline bool IsOpaque(const DecodedPixel& pixel) {
  return !pixel.masked && pixel.alpha == 255;
}

inline DecodedFile ReadGeneratedFile(const std::string& name) {
  return ReadIconFile(std::string(GENERATED_RESOURCE_DIR) + "/" + name);
}
