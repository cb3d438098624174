// A point and a rectangle on the screen, in pixels, as the window system
// gives them.
#pragma once

#include <cstdint>

namespace base {

struct Rect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  friend bool operator==(const Rect& a, const Rect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right &&
           a.Bottom == b.Bottom;
  }
  friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

struct Point {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace base
