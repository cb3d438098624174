/*
 * Checks the reading of typed sizes, the filling of the width and height fields from the
 * resolution list, and the filter on typed keys. The number rule is tested twice, by a table of
 * chosen texts and by generated texts compared with a separate model of the rule. The click tests
 * use fake controls that count writes, so a field that must stay alone is caught even if it is
 * given the same text again.
 */
#include "sizing/size_presets.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "tests/fakes/fake_controls.h"
#include "tests/support/number_rule_model.h"

namespace {

// Turns a failed reading into nullopt, so that it cannot be mistaken for a value of 0.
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
  // Decimal numbers must fit a signed 32-bit integer, but hexadecimal ones may fill all 32 bits
  // and are then read as signed: $FFFFFFFF is -1, and with a minus sign it is 1. A sign goes
  // before the prefix, so -$10 is -16 and $-5 fails. Leading zeros do not count towards the
  // length. Codes up to 32 are trimmed from the ends, but a no-break space is not.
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
  // The fixed seed repeats the same texts on each run with the same library, so a failure can be
  // reproduced.
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> length(0, 6);
  // Both bounds of the distribution are inclusive, hence the minus one.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  for (int i = 0; i < 200000; ++i) {
    std::u16string text;
    for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
    // ASSERT stops at the first difference instead of reporting up to 200000 of them.
    ASSERT_EQ(Parse(text), tests::ReadNumberRule(text))
        << std::string(text.begin(), text.end());
  }
}

TEST(ResolutionClickTest, EveryPresetFillsItsSizeAndTheCustomItemNothing) {
  std::vector<std::u16string> texts(std::begin(sizing::kPresetTexts),
                                    std::end(sizing::kPresetTexts));
  fakes::FakeItems resolution(texts);
  const std::pair<const char16_t*, const char16_t*> expected[18] = {
      {u"640", u"480"},   {u"800", u"600"},   {u"1024", u"768"},
      {u"1152", u"864"},  {u"1280", u"720"},  {u"1280", u"800"},
      {u"1280", u"960"},  {u"1280", u"1024"}, {u"1400", u"1050"},
      {u"1440", u"900"},  {u"1600", u"1024"}, {u"1600", u"1200"},
      {u"1680", u"1050"}, {u"1920", u"1080"}, {u"1920", u"1200"},
      {u"2048", u"1536"}, {u"2560", u"2048"}, {u"3840", u"2400"}};
  for (int i = 0; i < 18; ++i) {
    // The fields start with other text, so the checks below prove that both were overwritten.
    fakes::FakeText width(u"typed"), height(u"typed");
    resolution.itemIndex = i;
    sizing::ResolutionClick(resolution, width, height);
    EXPECT_EQ(width.text, expected[i].first) << i;
    EXPECT_EQ(height.text, expected[i].second) << i;
  }
  EXPECT_EQ(texts.back(), u"Произвольное...");
  // 18 is the custom item, -1 means that nothing is selected and 19 lies past the custom item.
  for (int index : {18, -1, 19}) {
    fakes::FakeText width(u"1"), height(u"2");
    resolution.itemIndex = index;
    sizing::ResolutionClick(resolution, width, height);
    EXPECT_EQ(width.writes + height.writes, 0) << index;
  }
}

// An item splits only at a small Latin x with a space on each side, and only if there is one such
// place. Both parts then go through the number rule and come out as plain decimals: "$10 x 0x20"
// gives 16 and 32. If either part fails, neither field is touched.
TEST(ResolutionClickTest, OddItemTextsFillBothFieldsOrNeither) {
  struct OddItem {
    std::u16string text;
    const char16_t* width;  // nullptr: nothing filled
    const char16_t* height;
  };
  const OddItem items[] = {
      {u"0800 x 0600", u"800", u"600"}, {u"800x600", nullptr, nullptr},
      {u"800 X 600", nullptr, nullptr}, {u" x 600", nullptr, nullptr},
      {u"1 x 2 x 3", nullptr, nullptr}, {u"$10 x 0x20", u"16", u"32"},
      {u"-5 x 7", u"-5", u"7"},         {u"5 x", nullptr, nullptr},
  };
  for (const OddItem& item : items) {
    // The tested item is first of two, so it does not stand in the custom item's place at the end.
    fakes::FakeItems resolution({item.text, u"custom"});
    resolution.itemIndex = 0;
    fakes::FakeText width(u"w"), height(u"h");
    sizing::ResolutionClick(resolution, width, height);
    std::string name(item.text.begin(), item.text.end());
    if (item.width == nullptr) {
      EXPECT_EQ(width.writes + height.writes, 0) << name;
    } else {
      EXPECT_EQ(width.text, item.width) << name;
      EXPECT_EQ(height.text, item.height) << name;
    }
  }
}

TEST(ScreenWidthKeyPressTest, PassesControlsAndDigitsOnly) {
  // The range runs past the Cyrillic block, which ends at 0x4FF, so letters from a Russian
  // keyboard are covered.
  for (int code = 0; code < 0x500; ++code) {
    char16_t key = static_cast<char16_t>(code);
    sizing::ScreenWidthKeyPress(key);
    // Codes below 32 must pass because Backspace (8) and shortcuts such as Ctrl+V (22) also arrive
    // as characters. A key set to 0 is dropped.
    bool passes = code < 32 || (code >= '0' && code <= '9');
    EXPECT_EQ(key, passes ? code : 0) << code;
  }
  for (char16_t surrogate : {u'\xD83D', u'\xDE00', u'\xFFFF'}) {
    sizing::ScreenWidthKeyPress(surrogate);
    EXPECT_EQ(surrogate, 0);
  }
}

}  // namespace
