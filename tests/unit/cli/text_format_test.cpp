#include "cli/text_format.h"
#include "cli/handle_number.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFormatTest, JsonStringsHoldOnlyWholeCharactersAndEscapeTheRest) {
  struct Case {
    std::u16string text;
    std::u16string json;
  };
  const Case cases[] = {
      {u"", u"\"\""},
      {u"Блокнот", u"\"Блокнот\""},
      {u"a\"b\\c", u"\"a\\\"b\\\\c\""},
      {std::u16string(u"\0\t\n\x1F\x7F", 5),
       u"\"\\u0000\\u0009\\u000A\\u001F\x7F\""},
      {u"\U0001F642", u"\"\U0001F642\""},
      {u"x\xD83Dy", u"\"x\\uD83Dy\""},
      {u"\xDE42\xD83D", u"\"\\uDE42\\uD83D\""},
      {u"\xD83D", u"\"\\uD83D\""},
  };
  for (const Case& c : cases) EXPECT_EQ(cli::JsonString(c.text), c.json);
}

TEST(TextFormatTest, Utf8ReplacesOnlyUnpairedSurrogates) {
  EXPECT_EQ(cli::Utf8(u"aЖ€\U0001F642"),
            "a\xD0\x96\xE2\x82\xAC\xF0\x9F\x99\x82");
  EXPECT_EQ(cli::Utf8(u"\xD800|\xDC00"), "\xEF\xBF\xBD|\xEF\xBF\xBD");
  EXPECT_EQ(cli::Utf8(u"\xD83D\xDE42\xD83D"), "\xF0\x9F\x99\x82\xEF\xBF\xBD");
}

TEST(TextFormatTest, PrintableTitlesShowControlsAsPictures) {
  EXPECT_EQ(cli::PrintableTitle(u"a\tb\x7F\xD800"), u"a\u2409b\u2421\uFFFD");
  EXPECT_EQ(cli::PrintableTitle(u"\U0001F642 ок"), u"\U0001F642 ок");
}

TEST(TextFormatTest, HandlesAreTheir32BitNumbers) {
  EXPECT_EQ(cli::HandleText(0x1002A), u"0x0001002A");
  EXPECT_EQ(cli::HandleNumber(cli::HandleFromNumber(0x80001234u)), 0x80001234u);
  EXPECT_EQ(cli::Decimal(-2147483648LL), u"-2147483648");
  EXPECT_EQ(cli::Decimal(0), u"0");
}

}  // namespace
