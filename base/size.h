// Sizes are signed 32-bit numbers of pixels that wrap as the system's own
// arithmetic does, never overflow.
#pragma once

#include <cstdint>

#include "base/rect.h"

namespace base {

inline std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                   static_cast<std::uint32_t>(b));
}

inline std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) -
                                   static_cast<std::uint32_t>(b));
}

inline std::int32_t Width(const Rect& r) {
  return WrappingSubtract(r.Right, r.Left);
}

inline std::int32_t Height(const Rect& r) {
  return WrappingSubtract(r.Bottom, r.Top);
}

// A width and a height, in pixels.
struct Size {
  std::int32_t width = 0;
  std::int32_t height = 0;

  friend bool operator==(const Size&, const Size&) = default;
};

inline Size SizeOf(const Rect& r) { return {Width(r), Height(r)}; }

}  // namespace base
