/*
 * Paints two 32-pixel pictures from one character map, so an edit of the map changes both. Paint
 * walks the map and takes the colours of the centre and the outline from its caller, while black
 * is fixed. The hot spot is a separate constant in the header and must be moved by hand if the
 * centre moves.
 */
#include "reticle.h"

#include <stdexcept>
#include <string>

namespace {

// One character a pixel, from the top left: '#' black, 'o' the centre square,
// 'w' the white outline, '.' transparent. The circle spans columns 7 to 23 and
// rows 8 to 24; the bars run along row 16 and column 15; the ticks cross the
// bars at 4 and 6 pixels from the centre.
// clang-format off
constexpr const char* kRows[] = {
    // Columns:
    // 0         1         2         3
    // 01234567890123456789012345678901
      "................................", // 0
      "................................", // 1
      "................................", // 2
      "................................", // 3
      "................................", // 4
      "................................", // 5
      "................................", // 6
      "............wwwwwww.............", // 7
      "..........www#####www...........", // 8
      ".........ww##ww#ww##ww..........", // 9
      "........ww#.w#####w.#ww.........", // 10
      ".......ww#..www#www..#ww........", // 11
      ".......w#...w#####w...#w........", // 12
      "......ww#wwwwww#wwwwww#ww.......", // 13
      "......w#w#w#w#####w#w#w#w.......", // 14
      "......w#w#w#w#ooo#w#w#w#w.......", // 15
      "......w#######ooo#######w.......", // 16
      "......w#w#w#w#ooo#w#w#w#w.......", // 17
      "......w#w#w#w#####w#w#w#w.......", // 18
      "......ww#wwwwww#wwwwww#ww.......", // 19
      ".......w#...w#####w...#w........", // 20
      ".......ww#..www#www..#ww........", // 21
      "........ww#.w#####w.#ww.........", // 22
      ".........ww##ww#ww##ww..........", // 23
      "..........www#####www...........", // 24
      "............wwwwwww.............", // 25
      "................................", // 26
      "................................", // 27
      "................................", // 28
      "................................", // 29
      "................................", // 30
      "................................", // 31
};
// clang-format on

constexpr int kSize = 32;

// The two colours in which the pictures differ. A transparent outline leaves its pixels as if they
// were never drawn.
struct Inks {
  Rgba centre;
  Rgba outline;
};

Picture Paint(const Inks& inks) {
  Picture picture(kSize);
  for (int y = 0; y < kSize; ++y) {
    const std::string row = kRows[y];
    // Catches a row with a character too few or too many, which would otherwise read past its end
    // or lose pixels.
    if (static_cast<int>(row.size()) != kSize) {
      throw std::logic_error("reticle row " + std::to_string(y) + " is not " +
                             std::to_string(kSize) + " pixels wide");
    }
    for (int x = 0; x < kSize; ++x) {
      switch (row[static_cast<std::size_t>(x)]) {
        case '#':
          picture.Set(x, y, Opaque(0, 0, 0));
          break;
        case 'o':
          picture.Set(x, y, inks.centre);
          break;
        case 'w':
          picture.Set(x, y, inks.outline);
          break;
        // Other characters, '.' among them, leave the pixel clear as the new picture had it, so a
        // mistyped character shows up as a hole and not as an error.
        default:
          break;
      }
    }
  }
  return picture;
}

}  // namespace

// The red square covers columns 14 to 16 and rows 15 to 17, which puts the hot spot (15, 16) at
// its middle.
Picture DragCursorPicture() {
  return Paint({Opaque(255, 0, 0), Opaque(255, 255, 255)});
}

// Without the outline, row 7 of the map comes out empty and the black circle starts at row 8.
Picture CrosshairPicture() { return Paint({Opaque(0, 255, 0), kTransparent}); }
