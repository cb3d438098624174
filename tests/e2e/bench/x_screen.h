// What the X server itself shows: the size of a window as X knows it and
// pictures of the screen.
#pragma once

#include <string>

#include "geometry.h"

namespace bench {

// The X window that Wine made for the top-level window of that title, with
// its place and size on the screen; false when X has none.
bool XWindowBounds(const std::string& title, Rect& bounds);

// Writes that part of the screen to a PNG file.
void Screenshot(const Rect& area, const std::string& pngFile);

}  // namespace bench
