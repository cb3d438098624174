#include "core/presets/cycling.h"

#include <gtest/gtest.h>

#include "core/presets/placing.h"

namespace {

using base::Size;
using presets::Anchor;
using presets::Place;
using presets::SizeSpec;
using winsys::Point;
using winsys::Rect;

// A 1365 x 738 work area beside a taskbar of 30 at the bottom.
constexpr Rect kWork{100, 0, 1465, 738};

TEST(CyclingTest, ResolvesPercentagesOfTheWorkAreaAndTheTaskbarOfPixels) {
  struct Case {
    SizeSpec spec;
    std::int32_t taskbar;
    Size size;
  };
  const Case cases[] = {
      {{{50, true}, {100, true}}, 0, {683, 738}},
      {{{1, true}, {33, true}}, 0, {14, 244}},
      {{{50, true}, {100, true}}, 30, {683, 738}},
      {{{1280, false}, {720, false}}, 30, {1280, 690}},
      {{{100, true}, {720, false}}, 30, {1365, 690}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(presets::ResolveSize(c.spec, kWork, c.taskbar), c.size);
}

TEST(CyclingTest, GoesToTheSizeAfterTheOneTheWindowHasElseToTheFirst) {
  const std::vector<Size> sizes = {{1280, 720}, {1600, 900}, {1920, 1080}};
  EXPECT_EQ(presets::NextSizeIndex(sizes, {800, 600}), 0u);
  EXPECT_EQ(presets::NextSizeIndex(sizes, {1280, 720}), 1u);
  EXPECT_EQ(presets::NextSizeIndex(sizes, {1600, 900}), 2u);
  EXPECT_EQ(presets::NextSizeIndex(sizes, {1920, 1080}), 0u);
  EXPECT_EQ(presets::NextSizeIndex({{5, 5}}, {5, 5}), 0u);
}

TEST(PlacingTest, PutsTheBoxAtEachPlaceOfTheWorkArea) {
  const Size box{401, 200};
  struct Case {
    Place place;
    std::optional<Point> corner;
  };
  const Case cases[] = {
      {{Anchor::kKeep, {}}, std::nullopt},
      {{Anchor::kPoint, {-50, 7}}, Point{-50, 7}},
      {{Anchor::kCenter, {}}, Point{582, 269}},
      {{Anchor::kLeft, {}}, Point{100, 269}},
      {{Anchor::kRight, {}}, Point{1064, 269}},
      {{Anchor::kTop, {}}, Point{582, 0}},
      {{Anchor::kBottom, {}}, Point{582, 538}},
      {{Anchor::kTopLeft, {}}, Point{100, 0}},
      {{Anchor::kTopRight, {}}, Point{1064, 0}},
      {{Anchor::kBottomLeft, {}}, Point{100, 538}},
      {{Anchor::kBottomRight, {}}, Point{1064, 538}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(presets::PlaceBox(c.place, kWork, box), c.corner)
        << static_cast<int>(c.place.anchor);
}

TEST(PlacingTest, ABoxFarLargerThanTheScreenDoesNotOverflow) {
  const Size huge{2147483647, 2147483647};
  EXPECT_EQ(presets::PlaceBox({Anchor::kCenter, {}}, kWork, huge),
            (Point{-1073741041, -1073741454}));
}

}  // namespace
