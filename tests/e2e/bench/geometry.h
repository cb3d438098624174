// Screen geometry as the window system reports it.
#pragma once

#include <cstdint>
#include <ostream>

namespace bench {

// A window handle as the helpers name it.
using Hwnd = std::uintptr_t;

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  int CenterX() const { return (left + right) / 2; }
  int CenterY() const { return (top + bottom) / 2; }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right &&
           a.bottom == b.bottom;
  }
  friend std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right
               << ", " << rect.bottom << ")";
  }
};

}  // namespace bench
