/*
 * Draws the application icon at 16, 24, 32 and 48 pixels from a table of layouts. For each layout
 * a new, fully transparent picture receives the frame and then the window, and is handed out at
 * two depths. The 8-bit copy goes through a palette later, so the drawing sticks to opaque colours
 * and must stay within 256 of them, black included.
 */
#include "main_icon.h"

#include <stdexcept>
#include <string>

namespace {

constexpr Rgba kFrameBlue = Opaque(0, 51, 153);
constexpr Rgba kNavy = Opaque(0, 0, 128);
constexpr Rgba kLightBlue = Opaque(170, 215, 255);
constexpr Rgba kBrightBlue = Opaque(0, 102, 255);

// The frame side must be as long as the size less both insets: 24 - 2 * 1 = 22 characters in the
// second layout. Window width and height include the border.
struct Layout {
  int size;
  int frameInset;
  int frameThickness;
  // One side of the frame from corner to corner: '#' drawn, '.' a gap.
  const char* frameSide;
  int windowWidth;
  int windowHeight;
};

// Drawn per size rather than scaled, so that every size stays crisp.
constexpr Layout kLayouts[] = {
    {16, 1, 1, "####.####.####", 10, 6},
    {24, 1, 2, "#####..###..###..#####", 14, 10},
    {32, 2, 2, "######..#####..#####..######", 18, 12},
    {48, 3, 3, "##########..########..########..##########", 28, 18},
};

// One pattern serves all four sides, read left to right and top to bottom, so it has to be
// symmetric for the corners to match.
void DrawFrame(const Layout& layout, Picture& picture) {
  const std::string side = layout.frameSide;
  const int first = layout.frameInset;
  const int last = layout.size - 1 - layout.frameInset;
  if (static_cast<int>(side.size()) != last - first + 1) {
    throw std::logic_error("frame side does not fit the icon size");
  }
  for (int along = 0; along < static_cast<int>(side.size()); ++along) {
    if (side[static_cast<std::size_t>(along)] != '#') continue;
    for (int depth = 0; depth < layout.frameThickness; ++depth) {
      picture.Set(first + along, first + depth, kFrameBlue);  // top
      picture.Set(first + along, last - depth, kFrameBlue);   // bottom
      picture.Set(first + depth, first + along, kFrameBlue);  // left
      picture.Set(last - depth, first + along, kFrameBlue);   // right
    }
  }
}

// Step 0 gives the first value and step = steps the second; adding steps / 2 rounds to nearest.
// From 170 to 255 at 1 of 4: (510 + 255 + 2) / 4 = 191.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int step, int steps) {
  return static_cast<std::uint8_t>(
      (from * (steps - step) + to * step + steps / 2) / steps);
}

Rgba Mix(const Rgba& from, const Rgba& to, int step, int steps) {
  return Opaque(Mix(from.red, to.red, step, steps),
                Mix(from.green, to.green, step, steps),
                Mix(from.blue, to.blue, step, steps));
}

// A diagonal gradient from the top left, with the upper half brightened for
// the glossy look.
Rgba FillColour(int x, int y, int width, int height) {
  // The sum x + y runs from 0 at the top left to width + height - 2 at the bottom right, so those
  // corners get the pure end colours.
  const Rgba base = Mix(kLightBlue, kBrightBlue, x + y, width + height - 2);
  if (2 * y >= height) return base;
  return Mix(base, Opaque(255, 255, 255), 1, 4);
}

void DrawWindow(const Layout& layout, Picture& picture) {
  // In the 16-pixel layout this gives left 3 and top 5, so the window covers columns 3 to 12 and
  // rows 5 to 10.
  const int left = (layout.size - layout.windowWidth) / 2;
  const int top = (layout.size - layout.windowHeight) / 2;
  for (int y = 0; y < layout.windowHeight; ++y) {
    for (int x = 0; x < layout.windowWidth; ++x) {
      const bool border = x == 0 || y == 0 || x == layout.windowWidth - 1 ||
                          y == layout.windowHeight - 1;
      picture.Set(left + x, top + y,
                  border ? kNavy
                         : FillColour(x - 1, y - 1, layout.windowWidth - 2,
                                      layout.windowHeight - 2));
    }
  }
}

}  // namespace

std::vector<IconImage> MainIconImages() {
  std::vector<IconImage> images;
  for (const Layout& layout : kLayouts) {
    Picture picture(layout.size);
    DrawFrame(layout, picture);
    DrawWindow(layout, picture);
    images.push_back({picture, 8});
    images.push_back({picture, 32});
  }
  return images;
}
