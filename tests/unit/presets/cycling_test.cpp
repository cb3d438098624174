#include "core/presets/cycling.h"

#include <gtest/gtest.h>

#include "core/presets/preset_values.h"

namespace {

using base::Size;
using presets::SizeSpec;
using winsys::Point;
using winsys::Rect;

// A 1365 x 738 work area beside a taskbar of 30 at the bottom.
constexpr Rect kWork{100, 0, 1465, 738};

TEST(CyclingTest, ResolvesPercentagesOfTheWorkAreaAndTheTaskbarOfPixels) {
  struct Case {
    SizeSpec wanted;
    std::int32_t taskbar;
    Size size;
  };
  // Fractions are not cut off: half of 1365 is 682.5 and gives 683, 1% is 13.65 and gives 14, and
  // 33% of 738 is 243.54 and gives 244. The taskbar comes off heights in pixels only, 720 - 30 =
  // 690; a percentage is of the work area, which already leaves the taskbar out.
  const Case cases[] = {
      {{{50, true}, {100, true}}, 0, {683, 738}},
      {{{1, true}, {33, true}}, 0, {14, 244}},
      {{{50, true}, {100, true}}, 30, {683, 738}},
      {{{1280, false}, {720, false}}, 30, {1280, 690}},
      {{{100, true}, {720, false}}, 30, {1365, 690}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(presets::ResolveSize(c.wanted, kWork, c.taskbar), c.size);
}

TEST(CyclingTest, GoesToTheSizeAfterTheOneTheWindowHasElseToTheFirst) {
  const std::vector<Size> sizes = {{1280, 720}, {1600, 900}, {1920, 1080}};
  EXPECT_EQ(presets::NextSizeIndex(sizes, {800, 600}), 0u);
  EXPECT_EQ(presets::NextSizeIndex(sizes, {1280, 720}), 1u);
  EXPECT_EQ(presets::NextSizeIndex(sizes, {1600, 900}), 2u);
  // The last size wraps round to the first, so a single-size list always leads back to itself.
  EXPECT_EQ(presets::NextSizeIndex(sizes, {1920, 1080}), 0u);
  EXPECT_EQ(presets::NextSizeIndex({{5, 5}}, {5, 5}), 0u);
}

// A window that took another size than asked is at none of the sizes: the
// size last asked tells where the cycle stands, while it keeps what it took.
TEST(CyclingTest, GoesOnFromTheSizeLastAskedWhileTheWindowKeepsWhatItTook) {
  const std::vector<Size> sizes = {{700, 500}, {900, 700}, {1100, 800}};
  const presets::LastAsked limited{{900, 700}, {600, 500}};
  EXPECT_EQ(presets::NextSizeIndex(sizes, {600, 500}, limited), 2u);
  EXPECT_EQ(presets::NextSizeIndex(sizes, {600, 500},
                                   presets::LastAsked{{1100, 800}, {600, 500}}),
            0u);
  // Sized since by its user: read from the window again.
  EXPECT_EQ(presets::NextSizeIndex(sizes, {700, 500}, limited), 1u);
  EXPECT_EQ(presets::NextSizeIndex(sizes, {640, 480}, limited), 0u);
}

// Each word of `place` names the middle, an edge (centred along it) or a
// corner of the work area, and is written back as read.
TEST(PlaceWordsTest, NameTheMiddleEdgesAndCornersOfTheWorkArea) {
  using sizing::Align;
  using sizing::InWorkArea;
  struct Case {
    std::u16string text;
    sizing::Placement place;
  };
  // InWorkArea takes the horizontal alignment first and the vertical second, so "top" is centred
  // across and at the start downwards.
  const Case cases[] = {
      {u"keep", std::monostate{}},
      {u"-50,7", Point{-50, 7}},
      {u"center", InWorkArea{Align::kCenter, Align::kCenter}},
      {u"left", InWorkArea{Align::kStart, Align::kCenter}},
      {u"right", InWorkArea{Align::kEnd, Align::kCenter}},
      {u"top", InWorkArea{Align::kCenter, Align::kStart}},
      {u"bottom", InWorkArea{Align::kCenter, Align::kEnd}},
      {u"top-left", InWorkArea{Align::kStart, Align::kStart}},
      {u"top-right", InWorkArea{Align::kEnd, Align::kStart}},
      {u"bottom-left", InWorkArea{Align::kStart, Align::kEnd}},
      {u"bottom-right", InWorkArea{Align::kEnd, Align::kEnd}},
  };
  for (const Case& c : cases) {
    const auto read = presets::ParsePlace(c.text);
    ASSERT_TRUE(std::holds_alternative<sizing::Placement>(read));
    EXPECT_EQ(std::get<sizing::Placement>(read), c.place);
    EXPECT_EQ(presets::PlaceText(c.place), c.text);
  }
  // Letter case is ignored when reading. This is kept out of the table because the text written
  // back would be in lower case.
  EXPECT_EQ(std::get<sizing::Placement>(presets::ParsePlace(u"Bottom-Right")),
            (sizing::Placement{InWorkArea{Align::kEnd, Align::kEnd}}));
  // Coordinates may be hex with either prefix, and a space may follow the comma.
  EXPECT_EQ(std::get<sizing::Placement>(presets::ParsePlace(u"$10, -0x10")),
            (sizing::Placement{Point{16, -16}}));
  // A refusal comes back as the text alternative of the variant, so no separate error flag is
  // needed.
  for (const std::u16string bad : {u"middle", u"1,", u",2", u"top left"})
    EXPECT_TRUE(
        std::holds_alternative<std::u16string>(presets::ParsePlace(bad)));
}

}  // namespace
