#include "core/sizing/size_pair.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct PairCase {
  std::u16string text;
  std::optional<base::Size> size;
};

TEST(ParseSizePairTest, SplitsAtEachSeparatorAPersonTypes) {
  const PairCase cases[] = {
      {u"800x600", base::Size{800, 600}},
      {u"800X600", base::Size{800, 600}},
      {u"800\u00D7600", base::Size{800, 600}},
      // The Cyrillic letters a Russian keyboard gives for x.
      {u"640\u0445480", base::Size{640, 480}},
      {u"640\u0425480", base::Size{640, 480}},
      {u"1280 \u0445 720", base::Size{1280, 720}},
      // Each number by the number rule; a Cyrillic х is never its
      // hexadecimal x, so it settles a split that the Latin one leaves open.
      {u"$500\u0445$400", base::Size{1280, 1024}},
      {u"0x0x10", std::nullopt},
      {u"0\u04450x10", base::Size{0, 16}},
      {u"-5\u0445-7", base::Size{-5, -7}},
      {u"\u0445FF\u0445FF", std::nullopt},
      {u"640\u0445", std::nullopt},
      {u"\u0445480", std::nullopt},
      {u"640\u0445\u0445480", std::nullopt},
      {u"640y480", std::nullopt},
      {u"640\u0436480", std::nullopt},
      {u"", std::nullopt},
  };
  for (const PairCase& c : cases)
    EXPECT_EQ(sizing::ParseSizePair(c.text), c.size)
        << std::string(c.text.begin(), c.text.end());
}

TEST(SizeWordsTest, WritesWhatTheSplitReadsBack) {
  EXPECT_EQ(sizing::SizeWords({1280, 1024}), u"1280 x 1024");
  const base::Size sizes[] = {{0, 0}, {-5, 7}, {65536, 2147483647}};
  for (const base::Size& size : sizes)
    EXPECT_EQ(sizing::ParseSizePair(sizing::SizeWords(size)), size)
        << size.width << " x " << size.height;
}

}  // namespace
