/*
 * Checks the generated main icon by its decoded pixels. The first test pins down which images the
 * file holds, and the others fetch them by size and bit count through Image. Shape and position
 * are tested on the 32-bit images at each size, and the palettized ones are tied to them by a
 * pixel-by-pixel comparison. Exact coordinates are stated only for 32 pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <utility>

#include "icon_file_reader.h"
#include "pixel_looks.h"

namespace {

// Frame and window border are found by exact match with these two colours, so a changed shade in
// the picture must be changed here too.
constexpr Rgb kFrameBlue{0, 51, 153};
constexpr Rgb kNavy{0, 0, 128};

DecodedFile MainIcon() { return ReadGeneratedFile("mainicon.ico"); }

// Reads the file anew at each call and returns a copy, as the decoded file is local. Throwing on a
// missing image makes the calling test fail.
DecodedImage Image(int size, int bitCount) {
  const DecodedFile icon = MainIcon();
  for (const DecodedImage& image : icon.images) {
    if (image.width == size && image.bitCount == bitCount) return image;
  }
  throw std::runtime_error("no such image in mainicon.ico");
}

// Edges are inclusive. The start values are inside out, so the first matching pixel sets all four.
// If none matches, left stays 1000 and right -1, which fails the centring checks.
struct Box {
  int left = 1000;
  int top = 1000;
  int right = -1;
  int bottom = -1;
};

Box BoxOf(const DecodedImage& image, Rgb colour) {
  Box box;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!IsOpaque(image.at(x, y)) || ColourOf(image.at(x, y)) != colour) {
        continue;
      }
      box = {std::min(box.left, x), std::min(box.top, y),
             std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

constexpr int kSizes[] = {16, 24, 32, 48};
constexpr int kDepths[] = {8, 32};

TEST(MainIcon, HoldsEachSizeIn256ColoursAndInTrueColour) {
  const DecodedFile icon = MainIcon();
  EXPECT_EQ(icon.type, 1);
  // Pairs of size and bit count, compared without regard to their order in the file. A multiset
  // also catches an image that is present twice.
  std::multiset<std::pair<int, int>> found;
  for (const DecodedImage& image : icon.images) {
    EXPECT_EQ(image.width, image.height);
    EXPECT_EQ(image.directoryBitCount, image.bitCount);
    EXPECT_EQ(image.directoryColourCount, 0) << "0 stands for 256 or more";
    found.insert({image.width, image.bitCount});
  }
  std::multiset<std::pair<int, int>> expected;
  for (int size : kSizes) {
    for (int depth : kDepths) expected.insert({size, depth});
  }
  EXPECT_EQ(found, expected);
}

TEST(MainIcon, TrueColourImagesHaveAlphaThatTheMaskAgreesWith) {
  for (int size : kSizes) {
    SCOPED_TRACE(size);
    const DecodedImage image = Image(size, 32);
    int clear = 0;
    int opaque = 0;
    for (const DecodedPixel& pixel : image.pixels) {
      // Partly transparent pixels, alpha 1 to 254, must be unmasked; they count as neither clear
      // nor opaque below.
      EXPECT_EQ(pixel.masked, pixel.alpha == 0);
      clear += IsClear(pixel) ? 1 : 0;
      opaque += IsOpaque(pixel) ? 1 : 0;
    }
    EXPECT_GT(clear, 0);
    EXPECT_GT(opaque, 0);
    EXPECT_TRUE(IsClear(image.at(0, 0)));
    EXPECT_TRUE(IsClear(image.at(size - 1, size - 1)));
  }
}

TEST(MainIcon, PalettizedImagesShowTheSamePicture) {
  for (int size : kSizes) {
    SCOPED_TRACE(size);
    const DecodedImage palettized = Image(size, 8);
    const DecodedImage trueColour = Image(size, 32);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const DecodedPixel& expected = trueColour.at(x, y);
        const DecodedPixel& actual = palettized.at(x, y);
        // An assertion that ends the test, so that a wrong picture gives one message instead of
        // one for each pixel.
        ASSERT_EQ(IsClear(actual), IsClear(expected)) << x << "," << y;
        if (!IsClear(actual)) {
          // The match is exact, so the palette must hold each visible colour of the 32-bit image
          // unrounded.
          ASSERT_EQ(ColourOf(actual), ColourOf(expected)) << x << "," << y;
        }
      }
    }
  }
}

// Every size: a frame reaching near the edges, around a window that is
// centred and wider than it is high.
TEST(MainIcon, WindowIsCentredInsideTheFrame) {
  for (int size : kSizes) {
    SCOPED_TRACE(size);
    const DecodedImage image = Image(size, 32);
    const Box frame = BoxOf(image, kFrameBlue);
    const Box window = BoxOf(image, kNavy);
    // Equal margins on all four sides: at 32 pixels the frame runs from 2 to 29, and 32 - 1 - 29
    // is 2 again.
    EXPECT_EQ(frame.left, frame.top);
    EXPECT_EQ(frame.left, size - 1 - frame.right);
    EXPECT_EQ(frame.top, size - 1 - frame.bottom);
    EXPECT_LE(frame.left, size / 8);
    // The window's two margins may differ from each other. At 32 pixels it covers columns 7 to 24
    // and rows 10 to 21, leaving 7 at each side and 10 above and below.
    EXPECT_EQ(window.left, size - 1 - window.right);
    EXPECT_EQ(window.top, size - 1 - window.bottom);
    EXPECT_GT(window.right - window.left, window.bottom - window.top);
    EXPECT_GT(window.left, frame.left);
    EXPECT_GT(window.top, frame.top);
  }
}

// One pixel and its expected look. The colour is not compared where clear is true, so such entries
// leave it empty.
struct Spot {
  int x;
  int y;
  const char* where;
  bool clear;
  Rgb colour;
};

// At 32 pixels: the frame two pixels thick, two in from the edges; the
// window 18 by 12 with a one-pixel border.
constexpr Spot kSpotsAt32[] = {
    {0, 0, "corner of the icon", true, {}},
    {1, 1, "between edge and frame", true, {}},
    {2, 2, "frame, outer corner", false, kFrameBlue},
    {3, 3, "frame, inner corner", false, kFrameBlue},
    {4, 4, "inside the frame", true, {}},
    {29, 29, "frame, far outer corner", false, kFrameBlue},
    {28, 28, "frame, far inner corner", false, kFrameBlue},
    {30, 30, "beyond the far corner", true, {}},
    {7, 10, "window border, top left", false, kNavy},
    {24, 21, "window border, bottom right", false, kNavy},
    {16, 10, "window border, top", false, kNavy},
    {7, 16, "window border, left", false, kNavy},
    {6, 16, "left of the window", true, {}},
    {25, 16, "right of the window", true, {}},
    {16, 9, "above the window", true, {}},
    {16, 22, "below the window", true, {}},
};

TEST(MainIcon, At32PixelsFrameAndWindowLieWhereStated) {
  for (int depth : kDepths) {
    const DecodedImage image = Image(32, depth);
    for (const Spot& spot : kSpotsAt32) {
      SCOPED_TRACE(std::to_string(depth) + " bits, " + spot.where);
      const DecodedPixel& pixel = image.at(spot.x, spot.y);
      EXPECT_EQ(IsClear(pixel), spot.clear);
      if (!spot.clear) {
        // Needed besides the check above, because a partly transparent pixel is not clear either.
        EXPECT_TRUE(IsOpaque(pixel));
        EXPECT_EQ(ColourOf(pixel), spot.colour);
      }
    }
  }
}

TEST(MainIcon, At32PixelsEachFrameSideHasShortGaps) {
  const DecodedImage image = Image(32, 32);
  // Each side is walked from its first pixel in steps of one column or one row. Coordinates 2 to
  // 29 make 28 pixels, and the corners belong to two sides.
  const struct {
    const char* side;
    int x, y, stepX, stepY;
  } sides[] = {{"top", 2, 2, 1, 0},
               {"bottom", 2, 29, 1, 0},
               {"left", 2, 2, 0, 1},
               {"right", 29, 2, 0, 1}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.side);
    int drawn = 0;
    for (int i = 0; i < 28; ++i) {
      const DecodedPixel& pixel =
          image.at(side.x + i * side.stepX, side.y + i * side.stepY);
      drawn += ColourOf(pixel) == kFrameBlue && IsOpaque(pixel) ? 1 : 0;
    }
    // At least one pixel must be missing, yet more than two thirds drawn. Without fractions that
    // admits 19 to 27, as 3 * 19 = 57 exceeds 56.
    EXPECT_LT(drawn, 28);
    EXPECT_GT(3 * drawn, 2 * 28);
  }
}

TEST(MainIcon, WindowFillShadesFromLightBlueToBrightBlue) {
  for (int depth : kDepths) {
    SCOPED_TRACE(depth);
    const DecodedImage image = Image(32, depth);
    // The fill's outermost corners, one pixel diagonally in from the border's corners at (7, 10)
    // and (24, 21).
    const Rgb topLeft = ColourOf(image.at(8, 11));
    const Rgb bottomRight = ColourOf(image.at(23, 20));
    for (const Rgb& fill : {topLeft, bottomRight}) {
      EXPECT_GE(fill.blue, 200);
      EXPECT_GT(fill.blue, fill.red);
      EXPECT_GT(fill.blue, fill.green);
    }
    // Blue is high in both corners, so red and green together tell light from bright. The limits
    // force a difference of over 100 between the corners.
    EXPECT_GT(topLeft.red + topLeft.green, 250) << "light";
    EXPECT_LT(bottomRight.red + bottomRight.green, 150) << "bright";
  }
}

}  // namespace
