// The window list as a person uses it: what it holds once the main window
// shows, the refresh button, and choosing by typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "bench/x_input.h"
#include "sizer_session.h"
#include "test_names.h"

namespace bench {
namespace {

// Shown() takes its index from this order. Compared byte by byte, the capital B (0x42) would come
// before the small a (0x61), so these titles tell a sort that ignores case from one that does not.
const std::vector<std::string> kShownTitles = {"alpha target", "Bravo target",
                                               "gamma target", "Окно цели"};
constexpr char kHiddenTitle[] = "hidden target";

// The other program's windows, opened before the utility starts.
class WindowListScene {
 public:
  // The windows are opened here, while the utility starts only in StartSizer(), so a test can open
  // more in between and still have them in the first list.
  explicit WindowListScene(Arch arch) : session_(arch) {
    TargetProgram& target = session_.Target();
    for (const std::string& title : kShownTitles) {
      windows_.push_back(target.Open(title));
    }
    target.Open(kHiddenTitle, WindowOptions::Hidden());
  }

  TargetProgram& Target() { return session_.Target(); }
  SizerProgram& StartSizer() { return session_.StartSizer(); }
  Hwnd Shown(std::size_t index) const { return windows_.at(index); }

 private:
  SizerSession session_;
  std::vector<Hwnd> windows_;
};

// Counts instead of merely finding, so that a window listed twice fails a check for exactly one.
std::ptrdiff_t CountOf(const std::vector<std::string>& entries,
                       const std::string& text) {
  return std::count(entries.begin(), entries.end(), text);
}

// An absent text gives entries.size(), which is past every real index; a comparison of two
// positions therefore says something only when the text expected later is known to be listed.
std::size_t IndexOf(const std::vector<std::string>& entries,
                    const std::string& text) {
  return std::find(entries.begin(), entries.end(), text) - entries.begin();
}

// Plain char may be signed, and then the bytes of UTF-8 text above 127 would be negative and pass
// for ASCII without the cast.
bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 128;
  });
}

// For ASCII text only: std::tolower is undefined for a negative char other than EOF, so callers
// filter with IsAscii first.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(c));
  return text;
}

class WindowListTest : public ::testing::TestWithParam<Arch> {
 protected:
  // sizer_ refers into the session that scene_ owns, so scene_ has to stay declared first: members
  // are built in that order, and the windows are open before the utility starts.
  WindowListTest() : scene_(GetParam()), sizer_(scene_.StartSizer()) {}

  ComboState List() {
    return scene_.Target().Combo(sizer_.Control(control::kWindow));
  }
  std::string FieldText(int id) {
    return scene_.Target().Text(sizer_.Control(id));
  }

  WindowListScene scene_;
  SizerProgram& sizer_;
};

TEST_P(WindowListTest, HoldsTheVisibleWindowsOfOtherProgramsSorted) {
  const ComboState list = List();

  for (const std::string& title : kShownTitles) {
    EXPECT_EQ(CountOf(list.entries, title), 1) << title;
  }
  EXPECT_EQ(CountOf(list.entries, kHiddenTitle), 0);
  EXPECT_EQ(CountOf(list.entries, kApplicationTitle), 0);
  // Letter case plays no part: a small a, a capital B, a small g.
  EXPECT_LT(IndexOf(list.entries, "alpha target"),
            IndexOf(list.entries, "Bravo target"));
  EXPECT_LT(IndexOf(list.entries, "Bravo target"),
            IndexOf(list.entries, "gamma target"));
  // The check covers the whole list, other entries included, but only the ASCII ones: Lower()
  // cannot fold the others, and byte order says nothing about where they belong. "Bravo target" is
  // compared as "bravo target", after "alpha target".
  std::vector<std::string> latin;
  for (const std::string& entry : list.entries) {
    if (IsAscii(entry)) latin.push_back(Lower(entry));
  }
  EXPECT_TRUE(std::is_sorted(latin.begin(), latin.end()))
      << ::testing::PrintToString(list.entries);
  EXPECT_EQ(list.selected, 0);
  EXPECT_EQ(FieldText(control::kScreenWidth), "");
  EXPECT_EQ(FieldText(control::kScreenHeight), "");
}

TEST_P(WindowListTest, RefreshButtonRebuildsTheListAndSelectsTheFirstEntry) {
  // Keys go to whatever has the focus, so the test stops here unless the list has it.
  sizer_.ClickCaption();
  ASSERT_TRUE(WaitUntil([&] {
    return sizer_.FocusedControl() == sizer_.Control(control::kWindow);
  }));
  // Two steps from the first entry lead to index 2, so that index 0 after the refresh is a real
  // change and not the selection left alone.
  PressKeys("Down");
  PressKeys("Down");
  ASSERT_TRUE(WaitUntil([&] { return List().selected == 2; }));
  // Read only once the selection has settled, as the values that the refresh must leave as they
  // are.
  const std::string width = FieldText(control::kScreenWidth);
  const std::string height = FieldText(control::kScreenHeight);
  // One window goes and one comes, which by itself leaves the number of entries the same; only the
  // titles can show that the list was rebuilt.
  scene_.Target().Close(scene_.Shown(0));
  scene_.Target().Open("delta target");

  Click(sizer_.CenterX(control::kButton1), sizer_.CenterY(control::kButton1));

  ComboState list;
  // Both titles are judged in one reading, and the last reading stays in `list` for the checks
  // below and for the failure message.
  EXPECT_TRUE(WaitUntil([&] {
    list = List();
    return CountOf(list.entries, "delta target") == 1 &&
           CountOf(list.entries, "alpha target") == 0;
  })) << ::testing::PrintToString(list.entries);
  EXPECT_EQ(list.selected, 0);
  EXPECT_EQ(CountOf(list.entries, "Bravo target"), 1);
  EXPECT_EQ(FieldText(control::kScreenWidth), width);
  EXPECT_EQ(FieldText(control::kScreenHeight), height);
}

INSTANTIATE_TEST_SUITE_P(Arch, WindowListTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

struct TypedCase {
  const char* name;
  const char* typed;
  const char* chosen;
  // Listed before `chosen` under the same first letter, so that a search by
  // the last letter typed alone chooses it or another entry instead.
  const char* decoy;
};

void PrintTo(const TypedCase& row, std::ostream* out) { *out << row.name; }

// After the "g" of "ga", "g target" is the first match, as a space sorts before an a; only both
// letters together lead to "gamma target". The second and third rows are also typed in another
// case than the title has.
const TypedCase kTypedCases[] = {
    {"small", "ga", "gamma target", "g target"},
    {"capitals", "BR", "Bravo target", "bay target"},
    {"cyrillic", "ок", "Окно цели", "Облако цели"},
};

class TypingInTheListTest
    : public ::testing::TestWithParam<std::tuple<Arch, TypedCase>> {};

TEST_P(TypingInTheListTest, FirstLettersChooseTheEntryWhateverTheirCase) {
  const TypedCase row = std::get<1>(GetParam());
  WindowListScene scene(std::get<0>(GetParam()));
  // Opened before the utility starts, so that the decoy is in its first list without a refresh.
  scene.Target().Open(row.decoy);
  SizerProgram& sizer = scene.StartSizer();
  const Hwnd list = sizer.Control(control::kWindow);
  sizer.ClickCaption();
  ASSERT_TRUE(WaitUntil([&] { return sizer.FocusedControl() == list; }));

  TypeText(row.typed);

  ComboState state;
  EXPECT_TRUE(WaitUntil([&] {
    // The index is checked at both ends before it is used, since a reading may come while nothing
    // is selected.
    state = scene.Target().Combo(list);
    return state.selected >= 0 &&
           state.selected < static_cast<int>(state.entries.size()) &&
           state.entries[state.selected] == row.chosen;
  })) << "selected "
      << state.selected << " of " << ::testing::PrintToString(state.entries);
  // Proves the decoy's premise: were it listed after the chosen entry, the first letter alone
  // would be enough and the case would show nothing. A missing decoy fails here too, as its index
  // is then the list's size.
  EXPECT_LT(IndexOf(state.entries, row.decoy),
            IndexOf(state.entries, row.chosen))
      << ::testing::PrintToString(state.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Arch, TypingInTheListTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::ValuesIn(kTypedCases)),
    [](const ::testing::TestParamInfo<std::tuple<Arch, TypedCase>>& info) {
      // GoogleTest takes only letters, digits and underscores in these names, so each row's name
      // must be a plain ASCII word, different from the others.
      return ArchName(std::get<0>(info.param)) + "_" +
             std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace bench
