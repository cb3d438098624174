/*
 * Checks the drag cursor and the crosshair icon, which share one black drawing and differ in
 * centre colour and white outline. The Reticle tests run once for each file, taking what differs
 * from its ReticleFile. Some compare listed pixels, others test properties of the whole picture
 * such as symmetry, line width and clear surroundings. The last two tests stand outside the
 * fixture: one for the cursor's hot spot, one comparing the two files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "icon_file_reader.h"
#include "pixel_looks.h"

namespace {

constexpr int kSize = 32;

// What is expected of one file: its type as the reader reports it, the colour of the centre
// square, and whether white borders the black lines.
struct ReticleFile {
  const char* name;
  int type;
  Rgb centre;
  bool outlined;
};

constexpr ReticleFile kDragCursor{"dragcursor.cur", 2, {255, 0, 0}, true};
constexpr ReticleFile kCrosshair{"crosshair.ico", 1, {0, 255, 0}, false};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReticleFile. Failure messages then show the file's name.
void PrintTo(const ReticleFile& file, std::ostream* out) { *out << file.name; }

DecodedImage OnlyImage(const ReticleFile& reticle) {
  const DecodedFile file = ReadGeneratedFile(reticle.name);
  if (file.images.size() != 1) throw std::runtime_error("not one image");
  return file.images.front();
}

// Opacity has to be tested as well, because a clear pixel also has the colour black.
bool IsBlack(const DecodedPixel& pixel) {
  return IsOpaque(pixel) && ColourOf(pixel) == kBlack;
}

bool IsWhite(const DecodedPixel& pixel) {
  return IsOpaque(pixel) && ColourOf(pixel) == kWhite;
}

// Three by three pixels around (15, 16), the point about which the whole drawing is symmetric.
bool InCentre(int x, int y) { return x >= 14 && x <= 16 && y >= 15 && y <= 17; }

// A straight line of pixels from (x, y), `length` long, across or down.
struct Line {
  const char* what;
  int x;
  int y;
  int length;
  bool across;
};

// The bars stop short of the centre square: 7 to 13 and 17 to 23 along row 16. Ticks are 5 long
// and centred on the bar they cross, so 13 to 17 across column 15. The four frame pieces share
// their corners.
constexpr Line kBlackLines[] = {
    {"bar along row 16, left of the centre", 7, 16, 7, true},
    {"bar along row 16, right of the centre", 17, 16, 7, true},
    {"bar along column 15, above the centre", 15, 8, 7, false},
    {"bar along column 15, below the centre", 15, 18, 7, false},
    {"tick at row 10", 13, 10, 5, true},
    {"tick at row 12", 13, 12, 5, true},
    {"tick at row 20", 13, 20, 5, true},
    {"tick at row 22", 13, 22, 5, true},
    {"tick at column 9", 9, 14, 5, false},
    {"tick at column 11", 11, 14, 5, false},
    {"tick at column 19", 19, 14, 5, false},
    {"tick at column 21", 21, 14, 5, false},
    {"frame above the centre", 13, 14, 5, true},
    {"frame below the centre", 13, 18, 5, true},
    {"frame left of the centre", 13, 14, 5, false},
    {"frame right of the centre", 17, 14, 5, false},
};

class Reticle : public testing::TestWithParam<ReticleFile> {
 protected:
  const DecodedImage& image() const { return image_; }

 private:
  // GoogleTest builds a new fixture for each test, so each decodes the file afresh. The parameter
  // is already set when this member is initialised.
  DecodedImage image_ = OnlyImage(GetParam());
};

TEST_P(Reticle, IsOneImageOf32By32In16Colours) {
  // The type belongs to the file and not to the image, so the file is read once more here.
  EXPECT_EQ(ReadGeneratedFile(GetParam().name).type, GetParam().type);
  EXPECT_EQ(image().width, kSize);
  EXPECT_EQ(image().height, kSize);
  EXPECT_EQ(image().bitCount, 4);
  EXPECT_EQ(image().directoryColourCount, 16);
}

TEST_P(Reticle, CentreIsAThreeByThreeSquareOfItsColour) {
  for (int y = 15; y <= 17; ++y) {
    for (int x = 14; x <= 16; ++x) {
      EXPECT_TRUE(IsOpaque(image().at(x, y))) << x << "," << y;
      EXPECT_EQ(ColourOf(image().at(x, y)), GetParam().centre) << x << "," << y;
    }
  }
}

TEST_P(Reticle, BarsTicksAndCentreFrameAreBlack) {
  for (const Line& line : kBlackLines) {
    for (int i = 0; i < line.length; ++i) {
      const int x = line.x + (line.across ? i : 0);
      const int y = line.y + (line.across ? 0 : i);
      EXPECT_TRUE(IsBlack(image().at(x, y)))
          << line.what << " at " << x << "," << y;
    }
  }
}

TEST_P(Reticle, BlackSpansColumns7To23AndRows8To24Symmetrically) {
  // Starts inside out, so that the first black pixel sets all four bounds.
  int left = kSize, right = -1, top = kSize, bottom = -1;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (!IsBlack(image().at(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      // Mirrored about column 15 and about row 16.
      EXPECT_TRUE(IsBlack(image().at(30 - x, y))) << x << "," << y;
      // Mirroring doubles the axis and subtracts: 30 - 7 = 23 for columns, 32 - 8 = 24 for rows.
      EXPECT_TRUE(IsBlack(image().at(x, 32 - y))) << x << "," << y;
    }
  }
  EXPECT_EQ(left, 7);
  EXPECT_EQ(right, 23);
  EXPECT_EQ(top, 8);
  EXPECT_EQ(bottom, 24);
}

// The circle, 17 pixels across around the centre of the bars, is what is
// outermost in every row it crosses.
TEST_P(Reticle, OutermostBlackOfEachRowLiesOnTheCircle) {
  for (int y = 8; y <= 24; ++y) {
    int x = 0;
    while (x < kSize && !IsBlack(image().at(x, y))) ++x;
    // Squared distance from (15, 16) to the row's first black pixel from the left; the right half
    // follows from the symmetry test. A row without black leaves x at 32, which is too far out and
    // fails.
    const int squared = (x - 15) * (x - 15) + (y - 16) * (y - 16);
    // Distance between 7.5 and 8.5, doubled and squared to stay in integers. In row 16 the first
    // black pixel is at column 7, and 4 * 64 = 256 lies between 225 and 289.
    EXPECT_GE(4 * squared, 15 * 15) << "row " << y;
    EXPECT_LE(4 * squared, 17 * 17) << "row " << y;
  }
}

// One pixel wide everywhere: no two-by-two block of black.
TEST_P(Reticle, LinesAreOnePixelWide) {
  for (int y = 0; y + 1 < kSize; ++y) {
    for (int x = 0; x + 1 < kSize; ++x) {
      EXPECT_FALSE(IsBlack(image().at(x, y)) && IsBlack(image().at(x + 1, y)) &&
                   IsBlack(image().at(x, y + 1)) &&
                   IsBlack(image().at(x + 1, y + 1)))
          << x << "," << y;
    }
  }
}

TEST_P(Reticle, EverythingElseIsClear) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const DecodedPixel& pixel = image().at(x, y);
      // White counts as drawn only in the outlined file, and other colours only within the centre.
      // Anything else must be clear, so a masked pixel that would invert the screen fails.
      const bool drawn = IsBlack(pixel) ||
                         (GetParam().outlined && IsWhite(pixel)) ||
                         (InCentre(x, y) && IsOpaque(pixel));
      EXPECT_TRUE(drawn || IsClear(pixel)) << x << "," << y;
    }
  }
  for (int corner : {0, kSize - 1}) {
    EXPECT_TRUE(IsClear(image().at(corner, 0)));
    EXPECT_TRUE(IsClear(image().at(corner, kSize - 1)));
  }
}

TEST_P(Reticle, WhiteOutlineBordersMostBlackPixelsOfTheCursorOnly) {
  int black = 0;
  int bordered = 0;
  // The outermost ring is left out so that the neighbours read below stay inside the image.
  for (int y = 1; y + 1 < kSize; ++y) {
    for (int x = 1; x + 1 < kSize; ++x) {
      const DecodedPixel& pixel = image().at(x, y);
      bool touchesBlack = false;
      bool touchesWhite = false;
      // The pixel itself is visited too, which does no harm: a black pixel is not white, nor a
      // white one black.
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          touchesBlack = touchesBlack || IsBlack(image().at(x + dx, y + dy));
          touchesWhite = touchesWhite || IsWhite(image().at(x + dx, y + dy));
        }
      }
      if (IsWhite(pixel)) {
        // Diagonal contact is enough. A white pixel away from the black lines is a stray and
        // fails.
        EXPECT_TRUE(touchesBlack) << x << "," << y;
      }
      if (IsBlack(pixel)) {
        ++black;
        bordered += touchesWhite ? 1 : 0;
      }
    }
  }
  // Without an outline no black pixel may touch white, and the outline checks below do not apply.
  if (!GetParam().outlined) {
    EXPECT_EQ(bordered, 0);
    return;
  }
  // More than half, not all: where black lines crowd together there may be no room for white.
  EXPECT_GT(2 * bordered, black);
  // Outside the circle at its four extremes.
  EXPECT_TRUE(IsWhite(image().at(6, 16)));
  // One pixel beyond the black extreme at column 23.
  EXPECT_TRUE(IsWhite(image().at(24, 16)));
  EXPECT_TRUE(IsWhite(image().at(15, 7)));
  EXPECT_TRUE(IsWhite(image().at(15, 25)));
  // Beside the vertical bar, between the ticks.
  EXPECT_TRUE(IsWhite(image().at(14, 11)));
  EXPECT_TRUE(IsWhite(image().at(16, 21)));
}

// Named after the file, as a test's name may spell it: dragcursor_cur.
INSTANTIATE_TEST_SUITE_P(Pictures, Reticle,
                         testing::Values(kDragCursor, kCrosshair),
                         [](const testing::TestParamInfo<ReticleFile>& info) {
                           std::string name = info.param.name;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the dot has to go.
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

TEST(DragCursor, HotSpotIsTheCentreOfTheRedSquare) {
  const DecodedImage cursor = OnlyImage(kDragCursor);
  // The middle of columns 14 to 16 and, below, of rows 15 to 17.
  EXPECT_EQ(cursor.hotSpotX, 15);
  EXPECT_EQ(cursor.hotSpotY, 16);
}

TEST(Crosshair, HasTheCursorsBlackPixels) {
  const DecodedImage cursor = OnlyImage(kDragCursor);
  const DecodedImage crosshair = OnlyImage(kCrosshair);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Compared in both directions, so a black pixel extra in either file fails. Centre colour
      // and outline are left out, as they differ by design.
      EXPECT_EQ(IsBlack(crosshair.at(x, y)), IsBlack(cursor.at(x, y)))
          << x << "," << y;
    }
  }
}

}  // namespace
