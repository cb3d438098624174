// Finding saved windows again: by program and class, then by title (the
// same, then the closest), then by order; one-to-one, the same whatever
// the handles and the order in which the system lists the windows, and a
// tie among the closest titles told.
#include "core/layouts/layout_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using layouts::Candidate;
using layouts::MatchLayout;
using layouts::SavedWindow;

// Gives each saved window the same box, so the cases set saved windows apart by program, class and
// title alone.
SavedWindow Saved(std::u16string program, std::u16string cls,
                  std::u16string title) {
  return {std::move(program), std::move(cls), std::move(title), {0, 0, 10, 10}};
}

// `left` shifts a box 10 wide and 10 high along the x axis. It matters where program, class and
// title are equal: the windows are then taken by their place on the screen, so a case about order
// has to give different values.
Candidate Open(winsys::Handle h, std::u16string program, std::u16string cls,
               std::u16string title, std::int32_t left = 0) {
  return {h,
          std::move(program),
          std::move(cls),
          std::move(title),
          {left, 0, left + 10, 10}};
}

// The handle each saved window got, 0 for none.
std::vector<winsys::Handle> Handles(const std::vector<SavedWindow>& saved,
                                    const std::vector<Candidate>& open) {
  std::vector<winsys::Handle> handles;
  // A match names its candidate by index into `open`, not by handle, so it is looked up in the
  // same list that was passed in. As 0 stands for no window, no case may use it as a handle.
  for (const layouts::WindowMatch& m : MatchLayout(saved, open))
    handles.push_back(m.candidate ? open[*m.candidate].window : 0);
  return handles;
}

// `expected` runs parallel to `saved`: one handle for each saved window, in the saved order, with
// 0 where nothing is left for it.
struct MatchCase {
  const char* name;
  std::vector<SavedWindow> saved;
  std::vector<Candidate> open;
  std::vector<winsys::Handle> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of dumping its bytes.
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

class MatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, GivesEachSavedWindowItsWindow) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(Handles(c.saved, c.open), c.expected);
  // Neither the system's order nor the handles decide: the same windows
  // listed backwards, with other handles, match alike.
  std::vector<Candidate> other(c.open.rbegin(), c.open.rend());
  // Subtracting turns the handles' own order round as well: 1 and 2 become 0x8FFF and 0x8FFE. A
  // matcher that settled equal windows by the lower handle would pass the first check and fail
  // this one.
  for (Candidate& o : other) o.window = 0x9000 - o.window;
  std::vector<winsys::Handle> expected;
  // A 0 stays 0, since it means no window and was never a handle to be mapped.
  for (winsys::Handle h : c.expected) expected.push_back(h ? 0x9000 - h : 0);
  EXPECT_EQ(Handles(c.saved, other), expected);
}

// Two cases traced. In OneToOne all titles are equal, so the window at left 10 (handle 2) goes to
// the first saved one, the window at 50 to the second, and the third gets 0. In
// TheClosestPairOfAllFirst "abc" is one unit from "abc1" but two from "abXY", so the second saved
// window takes it and the first is left with "zzzz". The names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, MatchTest,
    ::testing::Values(
        MatchCase{"ProgramAndClassFirst",
                  {Saved(u"notepad.exe", u"Notepad", u"a")},
                  {Open(1, u"wordpad.exe", u"Notepad", u"a"),
                   Open(2, u"notepad.exe", u"Edit", u"a"),
                   Open(3, u"NOTEPAD.EXE", u"notepad", u"zzz")},
                  {3}},
        MatchCase{
            "SameTitleBeforeACloserOrder",
            {Saved(u"p", u"C", u"Отчёт.txt"), Saved(u"p", u"C", u"План")},
            {Open(1, u"p", u"C", u"План"), Open(2, u"p", u"C", u"Отчёт.txt")},
            {2, 1}},
        MatchCase{"AChangedTitleWithOneCandidate",
                  {Saved(u"p", u"C", u"Документ 1 — Редактор")},
                  {Open(1, u"p", u"C", u"Совсем другое")},
                  {1}},
        MatchCase{"TheClosestTitleWins",
                  {Saved(u"p", u"C", u"Письмо (3)")},
                  {Open(1, u"p", u"C", u"Таблица"),
                   Open(2, u"p", u"C", u"Письмо (4)")},
                  {2}},
        MatchCase{
            "OneToOne",
            {Saved(u"p", u"C", u"a"), Saved(u"p", u"C", u"a"),
             Saved(u"p", u"C", u"a")},
            {Open(1, u"p", u"C", u"a", 50), Open(2, u"p", u"C", u"a", 10)},
            {2, 1, 0}},
        MatchCase{"TheClosestPairOfAllFirst",
                  // By order the first would take "abc"; the second is
                  // closer to it.
                  {Saved(u"p", u"C", u"abXY"), Saved(u"p", u"C", u"abc1")},
                  {Open(1, u"p", u"C", u"abc"), Open(2, u"p", u"C", u"zzzz")},
                  {2, 1}},
        MatchCase{"NothingOpen", {Saved(u"p", u"C", u"a")}, {}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Handles 7 and 8 are each one replaced unit away from the saved title, and 9 is further off, so
// only the first two tie.
TEST(Match, TellsATieAmongTheClosestTitles) {
  const std::vector<SavedWindow> saved{Saved(u"p", u"C", u"Документ 2")};
  const std::vector<Candidate> open{Open(7, u"p", u"C", u"Документ 3", 5),
                                    Open(8, u"p", u"C", u"Документ 1", 9),
                                    Open(9, u"p", u"C", u"Другое")};
  const std::vector<layouts::WindowMatch> m = MatchLayout(saved, open);
  ASSERT_TRUE(m[0].candidate);
  // The title settles the tie before the place does: by place, handle 7 at left 5 would come
  // before 8 at left 9.
  EXPECT_EQ(open[*m[0].candidate].window, 8u);  // "1" before "3"
  EXPECT_FALSE(m[0].sameTitle);
  // The loser is told by its index in `open`: 0 is handle 7.
  EXPECT_EQ(m[0].tiedWith, std::vector<std::size_t>{0});
}

// "b" is only one unit from "a", yet it is no rival: an equal title is taken before any distances
// are weighed.
TEST(Match, NoTieWhereTheTitleIsTheSame) {
  const std::vector<layouts::WindowMatch> m = MatchLayout(
      std::vector{Saved(u"p", u"C", u"a")},
      std::vector{Open(1, u"p", u"C", u"a"), Open(2, u"p", u"C", u"b")});
  EXPECT_TRUE(m[0].sameTitle);
  EXPECT_TRUE(m[0].tiedWith.empty());
}

TEST(Match, DistanceCountsUnitsInsertedRemovedOrReplaced) {
  // Two units replaced (k by s, e by i) and a g added at the end.
  EXPECT_EQ(layouts::TitleDistance(u"kitten", u"sitting"), 3u);
  EXPECT_EQ(layouts::TitleDistance(u"", u"abc"), 3u);
  EXPECT_EQ(layouts::TitleDistance(u"Окно", u"Окно"), 0u);
  // Long titles are compared by their starts only.
  const std::u16string longA(layouts::kMaxComparedTitle, u'a');
  // Compared whole, the two tails would give 3: one unit replaced and two removed.
  EXPECT_EQ(layouts::TitleDistance(longA + u"xyz", longA + u"q"), 0u);
}

}  // namespace
