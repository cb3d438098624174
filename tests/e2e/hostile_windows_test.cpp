// Windows of another program that change while the utility reads them: a
// title that flickers between two texts as fast as its thread can set it,
// and thousands of windows opened and closed while the list is rebuilt and
// the size label follows a window. The list shows only what the windows
// really were at some moment, whole, once each, and the utility keeps
// answering.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/line_protocol.h"
#include "sizer_session.h"
#include "sizing_steps.h"
#include "test_names.h"

namespace bench {
namespace {

// Where the helper's windows stand: beside and below the utility's main
// window, so that no click of the test lands on them.
constexpr Rect kSizedPlace{20, 640, 320, 840};
constexpr Rect kMarkerPlace{20, 20, 300, 120};
constexpr Rect kFlickerPlace{420, 660, 760, 780};
constexpr Rect kChurnPlace{1000, 640, 1240, 720};

// Sorts before every other entry, so that each refresh, which selects the
// first entry, leaves this window chosen for the label to follow.
constexpr char kSizedTitle[] = "!steady sized";
const std::vector<std::string> kOtherSteadyTitles = {"steady other",
                                                     "Стабильное окно"};

// A click on a preset shows in the size fields within this time while the
// utility still answers input.
constexpr Milliseconds kAnswerLimit{1500};

using EntryCounts = std::map<std::string, int>;

EntryCounts Counts(const std::vector<std::string>& entries) {
  EntryCounts counts;
  for (const std::string& entry : entries) ++counts[entry];
  return counts;
}

// Takes every copy of `text` out of `counts` and gives how many there were.
int TakeOut(EntryCounts& counts, const std::string& text) {
  const auto found = counts.find(text);
  if (found == counts.end()) return 0;
  const int count = found->second;
  counts.erase(found);
  return count;
}

std::string Describe(const std::string& entry) {
  const std::u16string text = FromUtf8(entry);
  if (text.size() <= 60) return QuoteText(text);
  return QuoteText(text.substr(0, 30)) + "..." +
         QuoteText(text.substr(text.size() - 20)) + " (" +
         std::to_string(text.size()) + " units)";
}

// What differs between two lists' entries, for a failure's report.
std::string Difference(const EntryCounts& got, const EntryCounts& wanted) {
  std::string report;
  for (const auto& [entry, count] : got) {
    const auto want = wanted.find(entry);
    const int expected = want == wanted.end() ? 0 : want->second;
    if (count != expected) {
      report += "\n  " + Describe(entry) + " listed " + std::to_string(count) +
                " times, expected " + std::to_string(expected);
    }
  }
  for (const auto& [entry, count] : wanted) {
    if (got.count(entry) == 0) {
      report += "\n  " + Describe(entry) + " missing, expected " +
                std::to_string(count) + " times";
    }
  }
  return report;
}

// The steady windows of another program, a marker window among them, and
// the utility, started once they stand.
class HostileScene {
 public:
  explicit HostileScene(Arch arch) : session_(arch) {
    TargetProgram& target = session_.Target();
    sized_ = target.Open(kSizedTitle, At(kSizedPlace));
    int row = 0;
    for (const std::string& title : kOtherSteadyTitles) {
      target.Open(title, WindowOptions::At(340 + 240 * row++, 860, 220, 120));
    }
    marker_ = target.Open(MarkerTitle(0), At(kMarkerPlace));
    sizer_ = &session_.StartSizer();
  }

  TargetProgram& Target() { return session_.Target(); }
  SizerProgram& Sizer() { return *sizer_; }
  Hwnd Sized() const { return sized_; }

  // Refreshes the list with a click on its button and gives the entries it
  // made, less the marker's. The marker is retitled before each click, so
  // the list that shows its new title is the one that this click made.
  std::vector<std::string> Refresh(int round) {
    const std::string mark = MarkerTitle(round);
    Target().Retitle(marker_, mark);
    ClickControl(Sizer(), control::kButton1);
    std::vector<std::string> entries;
    const bool refreshed = WaitUntil([&] {
      entries = List().entries;
      return std::find(entries.begin(), entries.end(), mark) != entries.end();
    });
    // The marker missing is a window left out, or a click not handled.
    EXPECT_TRUE(refreshed) << "refresh " << round
                           << ": the marker window is not listed";
    if (refreshed)
      entries.erase(std::find(entries.begin(), entries.end(), mark));
    return entries;
  }

  ComboState List() {
    return Target().Combo(Sizer().Control(control::kWindow));
  }

  // A click on the preset shows in the size fields in time: the utility
  // handles input.
  bool AnswersClick(int round) {
    const bool first = round % 2 == 0;
    ClickControl(Sizer(), first ? kPreset640x480 : kPreset800x600);
    return WaitUntil(
        [&] {
          return ControlText(Target(), Sizer(), control::kScreenWidth) ==
                     (first ? "640" : "800") &&
                 ControlText(Target(), Sizer(), control::kScreenHeight) ==
                     (first ? "480" : "600");
        },
        kAnswerLimit);
  }

  // The utility's dialog boxes, shown or not: an error box.
  std::vector<std::string> Dialogs() {
    const unsigned processId = Target().Info(Sizer().MainWindow()).processId;
    std::vector<std::string> dialogs;
    for (const Hwnd window : Target().TopLevelWindows()) {
      const WindowInfo info = Target().Info(window);
      if (info.processId == processId && info.className == "#32770") {
        dialogs.push_back(Describe(Target().Title(window)));
      }
    }
    return dialogs;
  }

 private:
  static WindowOptions At(const Rect& place) {
    return WindowOptions::At(place.left, place.top, place.Width(),
                             place.Height());
  }
  static std::string MarkerTitle(int round) {
    return "refresh mark " + std::to_string(round);
  }

  SizerSession session_;
  SizerProgram* sizer_ = nullptr;
  Hwnd sized_ = 0;
  Hwnd marker_ = 0;
};

class HostileWindowsTest : public ::testing::TestWithParam<Arch> {};

constexpr int kFlickerRounds = 80;

// A long Cyrillic title whose every prefix differs from the short title.
std::string LongFlickerTitle() {
  std::u16string title = u"Мерцающий заголовок";
  for (int part = 1; title.size() < 300; ++part) {
    title += u" часть " + FromUtf8(std::to_string(part));
  }
  return ToUtf8(title + u" конец");
}

TEST_P(HostileWindowsTest, TitleChangingWhileListedShowsOneWholeTextEachTime) {
  HostileScene scene(GetParam());
  const EntryCounts steady = Counts(scene.Refresh(0));
  const std::string shortTitle = "flicker";
  const std::string longTitle = LongFlickerTitle();
  scene.Target().StartRetitling(kFlickerPlace, shortTitle, longTitle);

  int seenShort = 0, seenLong = 0, round = 0;
  while (round < kFlickerRounds && !HasFailure()) {
    ++round;
    EntryCounts counts = Counts(scene.Refresh(round));
    const int shortCount = TakeOut(counts, shortTitle);
    const int longCount = TakeOut(counts, longTitle);
    seenShort += shortCount;
    seenLong += longCount;
    // A mixed or cut title is neither text and shows among the others.
    EXPECT_EQ(shortCount + longCount, 1) << "refresh " << round;
    EXPECT_EQ(counts, steady)
        << "refresh " << round << ":" << Difference(counts, steady);
    if (round % 10 == 0) {
      EXPECT_TRUE(scene.AnswersClick(round)) << "after refresh " << round;
    }
  }
  const long long retitles = scene.Target().StopRetitling();

  std::cout << "[ figures  ] " << round << " refreshes during " << retitles
            << " retitles: the short title listed " << seenShort
            << " times, the long one (" << FromUtf8(longTitle).size()
            << " units) " << seenLong << " times\n";
  // Both texts were caught, so the reads truly met the retitling.
  EXPECT_GT(seenShort, 0);
  EXPECT_GT(seenLong, 0);
  EXPECT_TRUE(scene.Dialogs().empty())
      << ::testing::PrintToString(scene.Dialogs());
}

constexpr int kChurnWindows = 10000;
constexpr int kChurnAlive = 100;
constexpr char kChurnPrefix[] = "churn";
// Enough refreshes for the churn to end on this machine; the test then
// waits for what is left of it.
constexpr int kMaxChurnRounds = 100;
// Refreshes that must begin and end while the churn runs: a churn over
// before the rounds would leave every check below untried. The churn lasts
// about half a minute, long enough for dozens.
constexpr int kMinRoundsDuringChurn = 5;

// The number N of a title "churn N", or -1 for any other text.
int ChurnNumber(const std::string& entry) {
  const std::string head = std::string(kChurnPrefix) + " ";
  if (entry.compare(0, head.size(), head) != 0 || entry.size() == head.size() ||
      entry.size() > head.size() + 5) {
    return -1;
  }
  int number = 0;
  for (std::size_t i = head.size(); i < entry.size(); ++i) {
    if (entry[i] < '0' || entry[i] > '9') return -1;
    number = number * 10 + (entry[i] - '0');
  }
  return std::to_string(number) == entry.substr(head.size()) ? number : -1;
}

TEST_P(HostileWindowsTest, WindowsComingAndGoingByTheThousandLeaveTheListTrue) {
  HostileScene scene(GetParam());
  TargetProgram& target = scene.Target();
  const EntryCounts steady = Counts(scene.Refresh(0));
  ASSERT_EQ(steady.count(kSizedTitle), 1u) << Difference(steady, {});
  const auto started = std::chrono::steady_clock::now();
  // The hidden half churns the Z order under the walk as well, and must
  // never be listed.
  target.StartChurn(kChurnWindows, kChurnAlive, kChurnPlace, kChurnPrefix,
                    true);

  std::set<int> churnListed;
  int round = 0;
  int roundsDuringChurn = 0;
  ChurnProgress progress;
  while (!(progress = target.WaitForChurn(Milliseconds(0))).ended &&
         round < kMaxChurnRounds) {
    ++round;
    // Its program resizes the chosen window: the next tick must show it.
    const int width = 300 + 10 * (round % 8);
    const int height = 200 + 10 * (round % 5);
    target.Resize(scene.Sized(), width, height);
    const std::vector<std::string> entries = scene.Refresh(round);
    if (!target.WaitForChurn(Milliseconds(0)).ended) ++roundsDuringChurn;

    EntryCounts others;
    for (const std::string& entry : entries) {
      const int number = ChurnNumber(entry);
      if (number < 0) {
        ++others[entry];
        continue;
      }
      EXPECT_LT(number, kChurnWindows) << entry;
      EXPECT_EQ(number % 2, 0) << "a hidden window listed: " << entry;
      churnListed.insert(number);
      // Each churn window has a title of its own: twice is a duplicate.
      EXPECT_EQ(std::count(entries.begin(), entries.end(), entry), 1)
          << "refresh " << round << ": " << entry;
    }
    EXPECT_EQ(others, steady)
        << "refresh " << round << ":" << Difference(others, steady);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), kSizedTitle) << "refresh " << round;
    EXPECT_EQ(scene.List().selected, 0) << "refresh " << round;
    std::string label;
    EXPECT_TRUE(WaitUntil(
        [&] {
          label = ControlText(target, scene.Sizer(), control::kLInfo);
          return label == SizeText(width, height);
        },
        kAnswerLimit))
        << "refresh " << round << ": the label shows \"" << label
        << "\" for a window of " << width << " x " << height;
    if (round % 5 == 0) {
      EXPECT_TRUE(scene.AnswersClick(round)) << "after refresh " << round;
    }
    if (HasFailure()) break;
  }
  if (!progress.ended) progress = target.WaitForChurn(kLongWait);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
          .count();
  ASSERT_TRUE(progress.ended) << progress.opened << " windows opened so far";

  std::cout << "[ figures  ] " << progress.opened << " windows opened and "
            << "closed in " << seconds << " s, " << round
            << " refreshes meanwhile (" << roundsDuringChurn
            << " of them begun and ended within it) listed "
            << churnListed.size() << " of them\n";
  EXPECT_GE(roundsDuringChurn, kMinRoundsDuringChurn);
  // More churning windows than stand shown at any one moment: the list
  // followed the churn, refresh after refresh.
  EXPECT_GT(churnListed.size(), static_cast<std::size_t>(kChurnAlive / 2));
  EXPECT_EQ(progress.opened, kChurnWindows);
  EXPECT_EQ(progress.failed, 0);
  EXPECT_TRUE(scene.Sizer().Process().Running());
  EXPECT_TRUE(scene.Dialogs().empty())
      << ::testing::PrintToString(scene.Dialogs());
  EXPECT_TRUE(scene.AnswersClick(round + 1)) << "after the churn";
  // Once the churn is over, the list is the steady windows again.
  const EntryCounts after = Counts(scene.Refresh(round + 1));
  EXPECT_EQ(after, steady) << Difference(after, steady);
}

INSTANTIATE_TEST_SUITE_P(Arch, HostileWindowsTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
