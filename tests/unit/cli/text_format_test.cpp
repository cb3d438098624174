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

TEST(TextFormatTest, PrintableTitlesShowControlsAsPictures) {
  EXPECT_EQ(cli::PrintableTitle(u"a\tb\x7F\xD800"), u"a\u2409b\u2421\uFFFD");
  EXPECT_EQ(cli::PrintableTitle(u"\U0001F642 ок"), u"\U0001F642 ок");
}

// What would break the line or turn the text's direction in a console or a
// pipe is shown, so that no title can pass for another.
TEST(TextFormatTest, PrintableTitlesShowWhatWouldBreakOrTurnTheLine) {
  struct Case {
    std::u16string title;
    std::u16string shown;
  };
  const Case cases[] = {
      {u"invoice\u202Efdp.exe", u"invoice<U+202E>fdp.exe"},
      {u"\u2066a\u2067b\u2068c\u2069", u"<U+2066>a<U+2067>b<U+2068>c<U+2069>"},
      {u"\u202A\u202B\u202C\u202D", u"<U+202A><U+202B><U+202C><U+202D>"},
      {u"\u200E\u200F\u061C", u"<U+200E><U+200F><U+061C>"},
      {u"one\u0085two\u2028three\u2029",
       u"one<U+0085>two<U+2028>three<U+2029>"},
      {u"\u0080\u009B[2J", u"<U+0080><U+009B>[2J"},
      // Right-to-left letters themselves, joiners and no-break spaces stay.
      {u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627",
       u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"},
      {u"\U0001F468\u200D\U0001F469\u00A0\u00A9",
       u"\U0001F468\u200D\U0001F469\u00A0\u00A9"},
  };
  for (const Case& c : cases) EXPECT_EQ(cli::PrintableTitle(c.title), c.shown);
}

TEST(TextFormatTest, HandlesAreTheir32BitNumbers) {
  EXPECT_EQ(cli::HandleText(0x1002A), u"0x0001002A");
  EXPECT_EQ(cli::HandleNumber(cli::HandleFromNumber(0x80001234u)), 0x80001234u);
}

}  // namespace
