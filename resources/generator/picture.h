// A square of RGBA pixels, the drawing surface of the generated pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Rgba& other) const {
    return red == other.red && green == other.green && blue == other.blue &&
           alpha == other.alpha;
  }
  bool operator!=(const Rgba& other) const { return !(*this == other); }
};

constexpr Rgba kTransparent{0, 0, 0, 0};

constexpr Rgba Opaque(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Rgba{red, green, blue, 255};
}

// Pixels are addressed from the top left, as the pictures are described.
class Picture {
 public:
  explicit Picture(int size)
      : size_(size),
        pixels_(static_cast<std::size_t>(size) *
                static_cast<std::size_t>(size)) {}

  int size() const { return size_; }
  const Rgba& at(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgba colour) { pixels_[Index(x, y)] = colour; }

 private:
  // A drawing that strays outside the picture is a mistake in its layout.
  std::size_t Index(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) {
      throw std::out_of_range("pixel outside the picture");
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) +
           static_cast<std::size_t>(x);
  }

  int size_;
  std::vector<Rgba> pixels_;
};
