/*
 * Checks that the list of standard sizes and the lookup by index agree, item by item, and that the
 * custom item at the end has a text but no size.
 */
#include "core/sizing/standard_sizes.h"

#include <gtest/gtest.h>

#include "core/sizing/size_pair.h"

#include <string>
#include <vector>

namespace {

TEST(StandardSizesTest, ItemsAreTheEighteenSizesThenTheCustomItem) {
  const std::vector<std::u16string> expected = {
      u"640 x 480",   u"800 x 600",   u"1024 x 768",     u"1152 x 864",
      u"1280 x 720",  u"1280 x 800",  u"1280 x 960",     u"1280 x 1024",
      u"1400 x 1050", u"1440 x 900",  u"1600 x 1024",    u"1600 x 1200",
      u"1680 x 1050", u"1920 x 1080", u"1920 x 1200",    u"2048 x 1536",
      u"2560 x 2048", u"3840 x 2400", u"Произвольное..."};
  EXPECT_EQ(sizing::StandardSizeItemTexts(), expected);
}

TEST(StandardSizesTest, OnlySizedItemsHaveASize) {
  for (int index = 0; index < 18; ++index) {
    // The size is dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(sizing::StandardSizeAt(index)) << index;
    EXPECT_EQ(sizing::SizeWords(*sizing::StandardSizeAt(index)),
              sizing::StandardSizeItemTexts()[static_cast<std::size_t>(index)]);
  }
  EXPECT_EQ(sizing::StandardSizeAt(4), (base::Size{1280, 720}));
  // 18 is the custom item; -1 and 19 lie just outside the list of 19 texts.
  for (int index : {18, -1, 19})
    EXPECT_FALSE(sizing::StandardSizeAt(index)) << index;
}

}  // namespace
