/*
 * Checks the list of other programs' windows that the user can choose from, and the reading of a
 * single title. The tests build a desktop in a fake window system, walk it from a tooltip window
 * or from the top, and compare the sorted entries. Hooks in the fake close, retitle or unlink
 * windows in the middle of a walk, because real windows can change between any two calls. The list
 * must then still end, miss no window further down and hold no handle twice.
 */
#include "core/selection/window_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/fakes/fake_window_system.h"
#include "tests/support/case_name.h"

namespace {

using fakes::FakeWindow;

// Chosen here and not by the fake, so that each test can name the main window when it asks for a
// list.
constexpr winsys::Handle kMain = 0x500;

// A desktop with the tooltip window the walk starts from and our own window.
class WindowListTest : public ::testing::Test {
 protected:
  // Neither window may appear in a list: the tooltip is hidden, and the main window belongs to our
  // own process.
  WindowListTest() {
    ws.Add({.className = u"tooltips_class32", .visible = false});
    ws.Add({.handle = kMain, .title = u"Main", .process = fakes::kOwnProcess});
  }

  // The process is left at the fake's default, which the list takes for another program.
  winsys::Handle Add(std::u16string title, bool visible = true) {
    return ws.Add({.title = std::move(title), .visible = visible});
  }

  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (const selection::WindowEntry& entry : entries)
      texts.push_back(entry.title);
    return texts;
  }

  // Replaces the entries with those of a new walk. The hooks of ws run during this call, so a test
  // has to set them before it.
  void Refresh() {
    entries = selection::ListOtherProgramsWindows(
        ws, selection::WalkStartFromTooltip(ws), kMain);
  }

  fakes::FakeWindowSystem ws;
  std::vector<selection::WindowEntry> entries;
};

TEST_F(WindowListTest, ListsVisibleWindowsOfOtherProgramsSorted) {
  Add(u"gamma");
  Add(u"Beta");
  Add(u"hidden", false);
  Add(u"alpha");
  ws.Add({.title = u"Our hint", .process = fakes::kOwnProcess});
  Refresh();
  // Letter case does not count in the order: by code unit, "Beta" would come before "alpha".
  EXPECT_EQ(Texts(),
            (std::vector<std::u16string>{u"alpha", u"Beta", u"gamma"}));
}

struct TitleCase {
  const char* name;
  std::u16string title;
  int reportedLength;       // -1: the title's own
  std::u16string listedAs;  // empty: skipped
};

// GoogleTest finds this by its name and prints the row's name with it, instead of dumping the
// struct's bytes.
void PrintTo(const TitleCase& row, std::ostream* out) { *out << row.name; }

class TitleTest : public WindowListTest,
                  public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleTest, IsTrimmedReplacedOrSkipped) {
  const TitleCase& c = GetParam();
  ws.Add({.title = c.title, .reportedLength = c.reportedLength});
  Refresh();
  // An empty listedAs can stand for a skipped window because a blank title is never listed as
  // empty: it becomes kUntitled.
  if (c.listedAs.empty()) {
    EXPECT_TRUE(entries.empty());
  } else {
    EXPECT_EQ(Texts(), std::vector<std::u16string>{c.listedAs});
  }
}

// Titles are trimmed first and compared with the skipped names after that, so "  Start\t" is
// skipped. The comparison is exact and heeds letter case: "start" and "Program Manager2" stay.
// Blanks inside a title are kept, and so are no-break spaces at its ends. A reported length of 40
// for "short" must not leave padding behind the five letters.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleTest,
    ::testing::Values(
        TitleCase{"Empty", u"", -1, selection::kUntitled},
        TitleCase{"ControlsAndBlanksOnly", std::u16string(u"\t \r\n\0 ", 6), -1,
                  selection::kUntitled},
        TitleCase{"LiterallyThePlaceholder", u"(без заголовка)", -1,
                  selection::kUntitled},
        TitleCase{"StartExactly", u"Start", -1, u""},
        TitleCase{"PuskExactly", u"Пуск", -1, u""},
        TitleCase{"ProgramManagerExactly", u"Program Manager", -1, u""},
        TitleCase{"StartInBlanks", u"  Start\t", -1, u""},
        TitleCase{"StartSmall", u"start", -1, u"start"},
        TitleCase{"PuskSmall", u"пуск", -1, u"пуск"},
        TitleCase{"StartAndMore", u"Start menu", -1, u"Start menu"},
        TitleCase{"ProgramManagerDigit", u"Program Manager2", -1,
                  u"Program Manager2"},
        TitleCase{"TrimmedEnds", u" \tНа  краю\r\n", -1, u"На  краю"},
        TitleCase{"NoBreakSpaceStays", u"\u00A0edge\u00A0", -1,
                  u"\u00A0edge\u00A0"},
        TitleCase{"LengthLargerThanText", u"short", 40, u"short"},
        TitleCase{"SurrogatePairKept", u"A\U0001F600B", -1, u"A\U0001F600B"},
        TitleCase{"UnpairedSurrogatesKept", u"\xD800x\xDFFF", -1,
                  u"\xD800x\xDFFF"},
        TitleCase{"RightToLeftAndCombiningKept", u"\u05E9\u05DC\u0301 a\u0308",
                  -1, u"\u05E9\u05DC\u0301 a\u0308"},
        TitleCase{"LongTitleWhole", std::u16string(32000, u'Ж'), -1,
                  std::u16string(32000, u'Ж')}),
    test_support::CaseName());

// Windows 10 and 11 keep some visible windows off the screen: a user
// cannot see them, so the list leaves them out unless asked for them.
TEST_F(WindowListTest, CloakedWindowsAreLeftOutUnlessAskedFor) {
  Add(u"shown");
  const winsys::Handle cloaked = Add(u"on another desktop");
  ws.Window(cloaked).cloaked = true;
  // Must be missing from both lists: kListed lets cloaked windows in but does not lift the rule
  // that a window is visible.
  ws.Add({.title = u"hidden and cloaked", .visible = false, .cloaked = true});
  Refresh();
  EXPECT_EQ(Texts(), std::vector<std::u16string>{u"shown"});
  entries = selection::ListOtherProgramsWindows(
      ws, selection::WalkStartFromTooltip(ws), kMain,
      selection::Cloaked::kListed);
  EXPECT_EQ(Texts(),
            (std::vector<std::u16string>{u"on another desktop", u"shown"}));
}

TEST_F(WindowListTest, SameTitlesGiveOneEntryEachWithItsOwnHandle) {
  winsys::Handle first = Add(u"Twin");
  winsys::Handle second = Add(u"Twin");
  Refresh();
  ASSERT_EQ(entries.size(), 2u);
  // Entries with equal titles keep the order of the walk, so the sort has to be stable.
  EXPECT_EQ(entries[0].window, first);
  EXPECT_EQ(entries[1].window, second);
}

TEST_F(WindowListTest, NoTooltipWindowGivesAnEmptyWalk) {
  fakes::FakeWindowSystem bare;
  bare.Add({.title = u"Somebody"});
  const winsys::Handle start = selection::WalkStartFromTooltip(bare);
  // Without a tooltip window the start is 0, and the walk from it lists nothing although a visible
  // window exists.
  EXPECT_EQ(start, 0u);
  EXPECT_TRUE(selection::ListOtherProgramsWindows(bare, start, kMain).empty());
}

// A caller without a tooltip of its own starts at the top and lists the same
// windows in the same order, however the tooltip lies in the Z order.
TEST_F(WindowListTest, WalkFromTheTopListsWhatTheWalkFromTheTooltipLists) {
  const winsys::Handle twin = Add(u"Twin");
  Add(u"b");
  // A second window of the tooltip class, from another process and among the listed windows, so
  // that the class alone does not single out one place to start.
  ws.Add({.className = u"tooltips_class32",
          .title = u"",
          .visible = false,
          .process = fakes::kOtherProcess});
  Add(u"A");
  const winsys::Handle lowerTwin = Add(u"Twin");
  Refresh();
  const std::vector<selection::WindowEntry> fromTop =
      selection::ListOtherProgramsWindows(ws, selection::WalkStartAtTop(ws),
                                          kMain);
  // The loop indexes both lists, so different sizes have to end the test here.
  ASSERT_EQ(fromTop.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(fromTop[i].title, entries[i].title);
    EXPECT_EQ(fromTop[i].window, entries[i].window);
  }
  EXPECT_EQ(Texts(),
            (std::vector<std::u16string>{u"A", u"b", u"Twin", u"Twin"}));
  EXPECT_EQ(entries[2].window, twin);
  EXPECT_EQ(entries[3].window, lowerTwin);
}

// true: the window is closed; false: it has left the Z order as it is
// destroyed, but still exists.
class WindowGoingMidWalkTest : public WindowListTest,
                               public ::testing::WithParamInterface<bool> {};

// The hook runs when the walk asks what follows "two", just as that window goes. A walk that
// trusted the answer would end there and miss "three". The window "two" is still expected, since
// it was already reached when it went.
TEST_P(WindowGoingMidWalkTest, LeavesNoWindowBelowItOut) {
  Add(u"one");
  const winsys::Handle two = Add(u"two");
  Add(u"three");
  ws.onNext = [&](winsys::Handle h) {
    if (h != two) return;
    if (GetParam()) ws.Close(two);
    if (!GetParam()) ws.Window(two).inZOrder = false;
  };
  Refresh();
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"one", u"three", u"two"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowGoingMidWalkTest, ::testing::Bool(),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names.
                           return std::string(info.param ? "Closed"
                                                         : "LeavingTheZOrder");
                         });

TEST_F(WindowListTest, WindowsClosingUnderEveryStepAreEachListedOnce) {
  for (int i = 0; i < 50; ++i) Add(u"doomed");
  ws.onNext = [&](winsys::Handle h) {
    // The walk may ask about a window that is already closed, so IsWindow comes before the look at
    // its title. The title test spares the tooltip and the main window.
    if (ws.IsWindow(h) && ws.Window(h).title == u"doomed") ws.Close(h);
  };
  Refresh();
  EXPECT_EQ(entries.size(), 50u);
  // Each step loses its place here, so the number of queries is bounded as well: picking up the
  // walk again must not go on without end.
  EXPECT_LE(ws.nextQueries, 65537);
}

TEST_F(WindowListTest, WindowClosedWhileItsTitleIsReadIsLeftOutNotUntitled) {
  const winsys::Handle closing = Add(u"closing");
  Add(u"");
  Add(u"staying");
  // The window closes once its length is asked for, so no title can be copied from it. The empty
  // text must not pass for that of a window without a title, which is listed as kUntitled.
  ws.onTextLength = [&](winsys::Handle h) {
    if (h == closing) ws.Close(h);
  };
  Refresh();
  // The untitled entry is the window that has no title, not the one gone.
  EXPECT_EQ(Texts(),
            (std::vector<std::u16string>{selection::kUntitled, u"staying"}));
}

TEST_F(WindowListTest, LoopingZOrderEndsAndListsNoHandleTwice) {
  winsys::Handle one = Add(u"one");
  winsys::Handle two = Add(u"two");
  // The window after "two" is "one" again, so a walk that only waits for the end of the chain
  // would circle for ever.
  ws.nextOverride[two] = one;
  Refresh();
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"one", u"two"}));
  EXPECT_LE(ws.nextQueries, 65537);
}

TEST_F(WindowListTest, TitleIsReadOnlyForWindowsThatPassTheOtherTests) {
  // A hidden window with a huge reported length would cost an allocation.
  const winsys::Handle hidden =
      ws.Add({.title = u"x", .reportedLength = 1 << 30, .visible = false});
  const winsys::Handle ours =
      ws.Add({.title = u"Our hint", .process = fakes::kOwnProcess});
  const winsys::Handle listed = Add(u"listed");
  // Collects each handle whose title length is asked for, so the check below also catches a window
  // that is queried twice.
  std::vector<winsys::Handle> asked;
  ws.onTextLength = [&](winsys::Handle h) { asked.push_back(h); };
  Refresh();
  EXPECT_EQ(Texts(), std::vector<std::u16string>{u"listed"});
  // Only the window that is listed: not the hidden one, not ours, not the
  // main window.
  EXPECT_EQ(asked, std::vector<winsys::Handle>{listed})
      << "hidden " << hidden << ", ours " << ours << ", main " << kMain;
}

TEST(GetWindowTitleTest, ReadsUntrimmedAndEmptyForNoWindow) {
  fakes::FakeWindowSystem ws;
  winsys::Handle h = ws.Add({.title = u"  Блокнот  "});
  EXPECT_EQ(selection::GetWindowTitle(ws, h), u"  Блокнот  ");
  // No window has this handle, and the answer is an empty text and not a failure.
  EXPECT_EQ(selection::GetWindowTitle(ws, 0xDEAD), u"");
}

// A buffer made for the five units of "short" would cut "shorts" back to "short", which looks like
// a whole title. The reading therefore has to notice a title that no longer fits. A title that
// shrank must come back without leftovers of the longer one.
TEST(GetWindowTitleTest, RetitledBetweenLengthAndCopyComesWholeNeverCut) {
  struct Retitle {
    const char* name;
    std::u16string before, after;
  };
  const Retitle cases[] = {
      {"grown by one unit", u"short", u"shorts"},
      {"grown many times over", u"short", std::u16string(300, u'Ж')},
      {"shrunk", std::u16string(300, u'Ж'), u"short"},
  };
  for (const Retitle& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::FakeWindowSystem ws;
    winsys::Handle h = ws.Add({.title = c.before});
    // The new title is set at the question for the length, before the text is copied.
    ws.onTextLength = [&](winsys::Handle window) {
      ws.Window(window).title = c.after;
    };
    EXPECT_EQ(selection::GetWindowTitle(ws, h), c.after);
  }
}

}  // namespace
