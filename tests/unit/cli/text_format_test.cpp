#include "cli/text_format.h"
#include "cli/handle_number.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstdint>

namespace {

TEST(TextFormatTest, JsonStringsHoldOnlyWholeCharactersAndEscapeTheRest) {
  struct Case {
    std::u16string text;
    std::u16string json;
  };
  // The row with controls gives its length, 5, because it starts with a NUL that would otherwise
  // end the string. U+007F stays as it is: JSON requires escapes only below U+0020. A low half
  // before a high one is no pair, so both are escaped.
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
  // A control maps to its picture at U+2400 plus its code, so tab, 9, gives U+2409; DEL has its
  // own picture, U+2421.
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
      // Right-to-left letters themselves and no-break spaces stay; a
      // joiner, a format character, is shown.
      {u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627",
       u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"},
      {u"\U0001F468\u200D\U0001F469\u00A0\u00A9",
       u"\U0001F468<U+200D>\U0001F469\u00A0\u00A9"},
  };
  for (const Case& c : cases) EXPECT_EQ(cli::PrintableTitle(c.title), c.shown);
}

// Titles that differ only by what shows as nothing look different.
TEST(TextFormatTest, PrintableTitlesShowEveryFormatCharacter) {
  struct Case {
    std::u16string title;
    std::u16string shown;
  };
  const Case cases[] = {
      {u"AB", u"AB"},
      {u"A\u200BB", u"A<U+200B>B"},
      {u"A\u2060B", u"A<U+2060>B"},
      {u"\uFEFFA\u00ADB", u"<U+FEFF>A<U+00AD>B"},
      {u"\u0600\u08E2\u180E\u206F\uFFFB",
       u"<U+0600><U+08E2><U+180E><U+206F><U+FFFB>"},
      // Beyond the first plane: tags, as a flag's sequence holds them.
      {u"\U0001F3F4\U000E0067\U000E007F", u"\U0001F3F4<U+E0067><U+E007F>"},
      {u"\U000110BD\U0001D173\U00013430", u"<U+110BD><U+1D173><U+13430>"},
      // Their neighbours are no format characters.
      {u"\u00AC\u00AE\u2065\uFFFC\U000E0000\U000E0080",
       u"\u00AC\u00AE\u2065\uFFFC\U000E0000\U000E0080"},
  };
  for (const Case& c : cases) EXPECT_EQ(cli::PrintableTitle(c.title), c.shown);
}

// ICU, as Debian packages it, says which characters are Unicode 15's
// format characters: each of those, and nothing else but the controls, the
// line and paragraph separators and the surrogates, is shown by its number.
TEST(TextFormatTest, TheFormatCharactersAreUnicode15sCategoryCf) {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  ASSERT_EQ(version[0], 15) << "the table is Unicode 15's";
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    const std::int8_t type = u_charType(c);
    if (type == U_CONTROL_CHAR || type == U_SURROGATE ||
        type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR)
      continue;
    std::u16string title;
    if (c > 0xFFFF) {
      title += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      title += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      title += static_cast<char16_t>(c);
    }
    const bool shown = cli::PrintableTitle(title) != title;
    ASSERT_EQ(shown, type == U_FORMAT_CHAR) << std::hex << "U+" << c;
  }
}

TEST(TextFormatTest, HandlesAreTheir32BitNumbers) {
  EXPECT_EQ(cli::HandleText(0x1002A), u"0x0001002A");
  // The top bit is set, so a handle wider than 32 bits may be sign-extended; the number must come
  // back unchanged.
  EXPECT_EQ(cli::HandleNumber(cli::HandleFromNumber(0x80001234u)), 0x80001234u);
}

}  // namespace
