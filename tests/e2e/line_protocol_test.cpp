// The helpers and the driver must agree on every text that crosses the
// pipe, window titles of any content included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/fields.h"
#include "protocol/line_protocol.h"

namespace bench {
namespace {

// Checks quoting, UTF-8 conversion, field splitting, handles and numbers against literal examples.
// Each quoting row pairs a UTF-16 text with its exact quoted UTF-8 form and is run in both
// directions. Splitting leaves quotes and escapes in place, so a quoted field still needs
// UnquoteText afterwards.
struct QuotedCase {
  std::u16string text;
  std::string quoted;
};

TEST(LineProtocolTest, QuotesEveryTextSoThatItReadsBackUnchanged) {
  const QuotedCase cases[] = {
      {u"", "\"\""},
      {u"plain title", "\"plain title\""},
      {u"Утилита", "\"Утилита\""},
      {u"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
      {u"tab\tline\nend\r\x7f", "\"tab\\x09line\\x0Aend\\x0D\\x7F\""},
      {std::u16string(1, u'\0') + u"x", "\"\\x00x\""},
      {u"\U0001F642", "\"\xF0\x9F\x99\x82\""},
      {u"lone \xD83D high", "\"lone \\uD83D high\""},
      {u"lone \xDE42 low", "\"lone \\uDE42 low\""},
  };
  for (const QuotedCase& row : cases) {
    SCOPED_TRACE(row.quoted);
    EXPECT_EQ(QuoteText(row.text), row.quoted);
    std::u16string back;
    ASSERT_TRUE(UnquoteText(row.quoted, back));
    EXPECT_EQ(back, row.text);
  }
}

TEST(LineProtocolTest, KeepsLoneSurrogatesInUtf8ForTheDriver) {
  // A low surrogate before a high one is no pair, so both must survive separately. The split
  // literal keeps the letter b from being read as another hex digit.
  for (const std::u16string& text :
       {std::u16string(u"a\xD83D"),
        std::u16string(u"\xDE42"
                       u"b"),
        std::u16string(u"\xDE42\xD83D"), std::u16string(u"\U0001F642")}) {
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  }
  // 0xD83D splits into bits 1101, 100000 and 111101, giving ED A0 BD, a sequence strict UTF-8
  // forbids.
  EXPECT_EQ(ToUtf8(u"\xD83D"), "\xED\xA0\xBD");
}

TEST(LineProtocolTest, RefusesMalformedTexts) {
  // The last text ends in an escaped quote, so it has no closing one.
  for (const char* field : {"", "\"", "no quotes", "\"open", "\"bad \\q\"",
                            "\"short \\x4\"", "\"end \\\""}) {
    std::u16string text;
    EXPECT_FALSE(UnquoteText(field, text)) << field;
  }
}

TEST(LineProtocolTest, SplitsALineAtBlanksOutsideQuotedTexts) {
  std::vector<std::string> fields;
  // The double blank before 2 must not yield an empty field.
  ASSERT_TRUE(SplitFields("open at 1  2 \"two words\" \"with \\\" quote\" end",
                          fields));
  EXPECT_EQ(fields,
            (std::vector<std::string>{"open", "at", "1", "2", "\"two words\"",
                                      "\"with \\\" quote\"", "end"}));
  EXPECT_FALSE(SplitFields("find \"unclosed", fields));
}

TEST(LineProtocolTest, HandlesAreThirtyTwoBitsWidenedWithTheirSign) {
  std::uintptr_t handle = 0;
  ASSERT_TRUE(ParseHandle(FormatHandle(0x10052), handle));
  EXPECT_EQ(handle, 0x10052u);
  // Bit 31 is set, so a 64-bit build fills the upper half with ones; formatting drops it again.
  ASSERT_TRUE(ParseHandle("0xFFFFFFFE", handle));
  EXPECT_EQ(handle, static_cast<std::uintptr_t>(-2));
  EXPECT_EQ(FormatHandle(static_cast<std::uintptr_t>(-2)), "0xFFFFFFFE");
}

TEST(LineProtocolTest, ReadsDecimalAndHexadecimalNumbersOnly) {
  long long value = 0;
  ASSERT_TRUE(ParseInt("010", value));
  EXPECT_EQ(value, 10) << "no octal";
  ASSERT_TRUE(ParseInt("-0x10", value));
  EXPECT_EQ(value, -16);
  // A sign or prefix needs digits after it, and the whole text must be the number.
  for (const char* bad : {"", "-", "0x", "12a", " 1"}) {
    EXPECT_FALSE(ParseInt(bad, value)) << bad;
  }
}

}  // namespace
}  // namespace bench
