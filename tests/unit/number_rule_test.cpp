/*
 * Pins down which texts count as a size value and which characters a size field accepts. A
 * hand-written table fixes the rule's corners, then random texts are run through both the parser
 * and a separate model that must agree with it. The key filter is checked over every 16-bit code.
 */
#include "core/sizing/number_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "tests/support/number_rule_model.h"

namespace {

// Joins the success flag and the output value, so a refusal and a number can be compared in one
// expectation.
std::optional<std::int32_t> Parse(std::u16string_view text) {
  std::int32_t value = 0;
  if (!sizing::ParseSizeValue(text, value)) return std::nullopt;
  return value;
}

struct ParseCase {
  std::u16string text;
  std::optional<std::int32_t> result;
};

TEST(ParseSizeValueTest, ReadsTheNumberRule) {
  // Decimal text must fit a signed 32-bit value, but hex is read as a 32-bit pattern: $FFFFFFFF is
  // -1 and with a minus becomes 1, while 2147483648 is refused. The lowest value is written as
  // -2147483647 - 1 because 2147483648 does not fit an int.
  const ParseCase cases[] = {
      {u"  1024 ", 1024},
      {u"+800", 800},
      {u"007", 7},
      {u"-5", -5},
      {u"$400", 1024},
      {u"x400", 1024},
      {u"0X400", 1024},
      {u"0x400", 1024},
      {u"X400", 1024},
      {u"$0000000FF", 255},
      {u"$ff", 255},
      {u"2147483647", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"$FFFFFFFF", -1},
      {u"$80000000", -2147483647 - 1},
      {u"-$80000000", -2147483647 - 1},
      {u"-$10", -16},
      {u"-$FFFFFFFF", 1},
      {u"0", 0},
      {u"-0", 0},
      {u"\t\r\n42\x01", 42},
      {u"0000000000000000002147483647", 2147483647},
      {u"", std::nullopt},
      {u"   ", std::nullopt},
      {u"-", std::nullopt},
      {u"$", std::nullopt},
      {u"0x", std::nullopt},
      {u"2147483648", std::nullopt},
      {u"-2147483649", std::nullopt},
      {u"$100000000", std::nullopt},
      {u"99999999999999999999", std::nullopt},
      {u"1 024", std::nullopt},
      {u"12.5", std::nullopt},
      {u"+-5", std::nullopt},
      {u"00x5", std::nullopt},
      {u"$-5", std::nullopt},
      {u"$+5", std::nullopt},
      {u"1,000", std::nullopt},
      {u"12g", std::nullopt},
      {u"$G", std::nullopt},
      {u"\u00A0"
       u"5",
       std::nullopt},
      {u"１２", std::nullopt},  // full-width digits are no digits
  };
  for (const ParseCase& c : cases)
    EXPECT_EQ(Parse(c.text), c.result)
        << std::string(c.text.begin(), c.text.end());
}

TEST(ParseSizeValueTest, AgreesWithAnIndependentReadingOnGeneratedTexts) {
  // Pieces chosen so that every branch of the rule is crossed often.
  const std::u16string pieces[] = {
      u"0",        u"1",          u"7",          u"9",      u"a",
      u"F",        u"f",          u"g",          u"x",      u"X",
      u"0x",       u"$",          u"+",          u"-",      u" ",
      u"\t",       u".",          u"Я",          u"\u00A0", u"00000000",
      u"FFFFFFFF", u"2147483647", u"2147483648", u"\x01"};
  // The fixed seed makes a failing text come up again on the next run.
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> length(0, 6);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  for (int i = 0; i < 200000; ++i) {
    std::u16string text;
    // Joins zero to six pieces, so the empty text is tried too.
    for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
    ASSERT_EQ(Parse(text), tests::ReadNumberRule(text))
        << std::string(text.begin(), text.end());
  }
}

TEST(SizeFieldKeyTest, PassesControlsAndDigitsOnly) {
  // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would not
  // end.
  for (int code = 0; code <= 0xFFFF; ++code) {
    // The filter is narrower than the parser: signs, "$" and "x" are refused as keys although
    // ParseSizeValue reads them.
    const bool passes = code < 32 || (code >= '0' && code <= '9');
    EXPECT_EQ(sizing::IsSizeFieldKey(static_cast<char16_t>(code)), passes)
        << code;
  }
  for (char16_t surrogate : {u'\xD83D', u'\xDE00', u'\xFFFF'})
    EXPECT_FALSE(sizing::IsSizeFieldKey(surrogate));
}

}  // namespace
