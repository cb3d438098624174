/*
 * Checks the text helpers for trimming, writing numbers, comparing and searching without regard to
 * case, and encoding as UTF-8. The last test covers the list entries, whose sorted mode places
 * texts by such a comparison.
 */
#include "base/text.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

#include "gui/list_entries.h"

namespace {

TEST(TrimTest, RemovesCodesUpTo32FromBothEndsOnly) {
  // The length is given because the text begins with a NUL, where a string made from the pointer
  // alone would end at once.
  EXPECT_EQ(text::Trim(std::u16string(u"\0\x1F a b \x20\t", 8)), u"a b");
  EXPECT_EQ(text::Trim(u"\u00A0x\u00A0"), u"\u00A0x\u00A0");
  EXPECT_EQ(text::Trim(u" \r\n "), u"");
  EXPECT_EQ(text::Trim(u"!"), u"!");
}

TEST(IntToStrTest, WritesSignedDecimal) {
  EXPECT_EQ(text::IntToStr(0), u"0");
  EXPECT_EQ(text::IntToStr(1280), u"1280");
  EXPECT_EQ(text::IntToStr(-5), u"-5");
  EXPECT_EQ(text::IntToStr(2147483647), u"2147483647");
  EXPECT_EQ(text::IntToStr(-2147483647 - 1), u"-2147483648");
  // This value does not fit a signed 32-bit integer and must not come out as -1.
  EXPECT_EQ(text::IntToStr(4294967295), u"4294967295");
  EXPECT_EQ(text::IntToStr(INT64_MAX), u"9223372036854775807");
  EXPECT_EQ(text::IntToStr(INT64_MIN), u"-9223372036854775808");
}

TEST(CompareTextIgnoringCaseTest, FoldsLatinAndCyrillic) {
  struct Pair {
    std::u16string a, b;
    int sign;
  };
  // The letter ё stands outside the range а to я in Unicode, so it needs a pair of its own. "Я"
  // against "а" shows that folding comes before ordering: by code unit alone, the capital would
  // come first.
  const Pair pairs[] = {
      {u"abc", u"ABC", 0},   {u"Блокнот", u"БЛОКНОТ", 0},
      {u"ёж", u"ЁЖ", 0},     {u"Über", u"über", 0},
      {u"a", u"B", -1},      {u"B", u"g", -1},
      {u"ab", u"a", 1},      {u"Я", u"а", 1},
      {u"Łódź", u"łÓDŹ", 0}, {u"(без заголовка)", u"a", -1},
  };
  for (const Pair& p : pairs) {
    int result = text::CompareTextIgnoringCase(p.a, p.b);
    // Only the sign of the result is promised, so any positive number becomes 1 and any negative
    // one -1.
    EXPECT_EQ((result > 0) - (result < 0), p.sign)
        << std::string(p.a.begin(), p.a.end());
  }
}

TEST(ContainsIgnoringCaseTest, FindsAPartWhateverItsCase) {
  EXPECT_TRUE(text::ContainsIgnoringCase(u"Безымянный - Блокнот", u"БЛОКНОТ"));
  EXPECT_TRUE(text::ContainsIgnoringCase(u"Untitled - Notepad", u"notepad"));
  EXPECT_TRUE(text::ContainsIgnoringCase(u"abc", u""));
  EXPECT_TRUE(text::ContainsIgnoringCase(u"abc", u"ABC"));
  EXPECT_FALSE(text::ContainsIgnoringCase(u"abc", u"abcd"));
  EXPECT_FALSE(text::ContainsIgnoringCase(u"Notepad", u"pads"));
  EXPECT_FALSE(text::ContainsIgnoringCase(u"", u"a"));
}

TEST(EncodeUtf8Test, ReplacesOnlyUnpairedSurrogates) {
  EXPECT_EQ(text::EncodeUtf8(u"aЖ€\U0001F642"),
            "a\xD0\x96\xE2\x82\xAC\xF0\x9F\x99\x82");
  // Each lone half becomes U+FFFD, which is EF BF BD in UTF-8. In the next text the first two
  // units form a pair and stay; only the last is replaced.
  EXPECT_EQ(text::EncodeUtf8(u"\xD800|\xDC00"), "\xEF\xBF\xBD|\xEF\xBF\xBD");
  EXPECT_EQ(text::EncodeUtf8(u"\xD83D\xDE42\xD83D"),
            "\xF0\x9F\x99\x82\xEF\xBF\xBD");
}

TEST(ListEntriesTest, SortedModeSortsOnceThenAddsInPlaceInsertStays) {
  gui::ListEntries entries;
  entries.Add(u"gamma", 1);
  entries.Add(u"Beta", 2);
  entries.Add(u"beta", 3);
  entries.Add(u"alpha", 4);
  // Sorting gives objects 4, 2, 3, 1. Adding then puts 5 before 1, and 6 after its equals 2 and 3.
  // Insert ignores the sorting: index 0 puts 7 in front, and 99 is cut to the count, 7.
  entries.SetSorted(true);
  entries.Add(u"Delta", 5);
  entries.Add(u"BETA", 6);
  EXPECT_EQ(entries.Insert(0, u"zulu", 7), 0);
  EXPECT_EQ(entries.Insert(99, u"end", 8), 7);
  std::vector<gui::Object> order;
  for (int i = 0; i < entries.Count(); ++i)
    order.push_back(entries.At(i).object);
  // Equal texts keep the order in which they came.
  EXPECT_EQ(order, (std::vector<gui::Object>{7, 4, 2, 3, 6, 5, 1, 8}));
  EXPECT_EQ(entries.IndexOf(6), 4);
  EXPECT_EQ(entries.IndexOf(9), -1);
}

}  // namespace
