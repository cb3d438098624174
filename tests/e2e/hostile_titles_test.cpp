// Windows of another program whose titles are hostile to a list: empty,
// huge, control characters only, unpaired surrogates, right-to-left and
// combining characters. The list shows each title as the window system gives
// it, trimmed, with nothing cut, garbled or lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/x_input.h"
#include "protocol/line_protocol.h"
#include "sizer_session.h"
#include "test_names.h"

namespace bench {
namespace {

constexpr char16_t kUntitled[] = u"(без заголовка)";

struct TitleCase {
  const char* name;
  std::u16string title;
};

// `length` code units of `tag` followed by `pattern` over and over; the
// pattern's surrogate pairs are never split.
std::u16string LongTitle(const std::u16string& tag,
                         const std::u16string& pattern, std::size_t length) {
  std::u16string title = tag;
  while (title.size() + pattern.size() <= length) title += pattern;
  title.append(length - title.size(), u'-');
  return title;
}

const std::vector<TitleCase>& TitleCases() {
  static const std::vector<TitleCase> cases = {
      {"empty", u""},
      {"one character", u"Z"},
      {"255 characters", LongTitle(u"255:", u"abc Где ", 255)},
      // Latin, Cyrillic, CJK and a character beyond the 16-bit plane.
      {"32000 characters",
       LongTitle(u"32000:", u"Title Окно 窗口 \U0001F642 ", 32000)},
      {"control characters only", u"\x01\x02\t\n\r\x1b\x1f \x0b\x0c"},
      {"control characters around", u"\t\x01 framed title \x1f\r\n"},
      {"control characters inside", u"in\x01side\ttab\x7f"},
      {"no-break spaces at the ends", u"\xA0no-break\xA0"},
      {"lone high surrogate", u"high \xD83D alone"},
      {"lone low surrogate", u"low \xDE42 alone"},
      {"surrogates reversed", u"reversed \xDE42\xD83D pair"},
      {"lone surrogates at the ends", u"\xDC00 ends \xD800"},
      {"right to left",
       u"\x05E9\x05DC\x05D5\x05DD \x0645\x0631\x062D\x0628\x0627"},
      {"right-to-left override",
       u"\x202E"
       u"desrever\x202C"
       u" tail \x200F"},
      {"combining characters", u"e\x0301\x0302 Z\x0351\x0352\x0353\x0489"},
      {"combining character first", u"\x0301starts combined"},
  };
  return cases;
}

// The rule of the list, written out again here: codes 0 to 32 come off
// both ends; what is left empty shows as the placeholder.
std::u16string Listed(const std::u16string& title) {
  std::size_t first = 0, last = title.size();
  while (first < last && title[first] <= 32) ++first;
  while (last > first && title[last - 1] <= 32) --last;
  return first == last ? kUntitled : title.substr(first, last - first);
}

std::string Describe(const std::u16string& text) {
  if (text.size() <= 80) return QuoteText(text);
  return QuoteText(text.substr(0, 40)) + "..." +
         QuoteText(text.substr(text.size() - 40)) + " (" +
         std::to_string(text.size()) + " units)";
}

class HostileTitlesTest : public ::testing::TestWithParam<Arch> {};

TEST_P(HostileTitlesTest, ListShowsEveryTitleWholeAndTrimmed) {
  SizerSession session(GetParam());
  TargetProgram& target = session.Target();
  SizerProgram& sizer = session.StartSizer();
  const Hwnd list = sizer.Control(control::kWindow);
  const auto entriesNow = [&] {
    std::vector<std::u16string> entries;
    for (const std::string& entry : target.Combo(list).entries) {
      entries.push_back(FromUtf8(entry));
    }
    return entries;
  };
  const std::vector<std::u16string> before = entriesNow();

  std::vector<std::u16string> expected;
  for (const TitleCase& row : TitleCases()) {
    SCOPED_TRACE(row.name);
    const Hwnd window = target.Open(ToUtf8(row.title));
    // What the window system keeps, read back without a message.
    const std::u16string given = FromUtf8(target.Title(window));
    EXPECT_EQ(given, row.title)
        << "the window system changed the title: " << Describe(given);
    expected.push_back(Listed(given));
  }

  Click(sizer.CenterX(control::kButton1), sizer.CenterY(control::kButton1));
  std::vector<std::u16string> after;
  ASSERT_TRUE(WaitUntil([&] {
    after = entriesNow();
    return after.size() >= before.size() + expected.size();
  })) << "the refresh listed "
      << after.size() << " entries, " << before.size() << " before";

  // Nothing lost, nothing added: the list is what it was plus one entry for
  // each window, whatever else stands on the screen.
  std::vector<std::u16string> wanted = before;
  wanted.insert(wanted.end(), expected.begin(), expected.end());
  std::sort(wanted.begin(), wanted.end());
  std::sort(after.begin(), after.end());
  for (std::size_t i = 0; i < TitleCases().size(); ++i) {
    SCOPED_TRACE(TitleCases()[i].name);
    const auto want = std::count(wanted.begin(), wanted.end(), expected[i]);
    const auto got = std::count(after.begin(), after.end(), expected[i]);
    EXPECT_EQ(got, want) << Describe(expected[i]);
  }
  EXPECT_TRUE(after == wanted)
      << after.size() << " entries listed, " << wanted.size() << " expected";
}

INSTANTIATE_TEST_SUITE_P(Arch, HostileTitlesTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
