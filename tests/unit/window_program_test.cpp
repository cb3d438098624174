// The program behind a window: a store app's own process seen through its
// frame, and whether a program runs with higher rights than ours, as the
// system reports them on Windows 10 and 11.
#include "core/selection/window_program.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/fakes/fake_window_system.h"
#include "tests/support/case_name.h"

namespace {

constexpr winsys::ProcessId kFrameHost = 20;
constexpr winsys::ProcessId kApp = 21;

struct FrameCase {
  const char* name;
  const char16_t* frameClass;
  const char16_t* childClass;  // none: the frame holds no child
  winsys::ProcessId childProcess;
  winsys::ProcessId expected;
};

void PrintTo(const FrameCase& row, std::ostream* out) { *out << row.name; }

class AppProcessTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(AppProcessTest, IsTheAppsOwnInsideItsFrame) {
  const FrameCase& c = GetParam();
  fakes::FakeWindowSystem ws;
  const winsys::Handle frame =
      ws.Add({.className = c.frameClass, .process = kFrameHost});
  if (c.childClass)
    ws.Add({.className = c.childClass,
            .child = true,
            .process = c.childProcess,
            .parent = frame});
  EXPECT_EQ(selection::AppProcessId(ws, frame), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, AppProcessTest,
    ::testing::Values(FrameCase{"AppInItsFrame", u"ApplicationFrameWindow",
                                u"Windows.UI.Core.CoreWindow", kApp, kApp},
                      // A suspended app's window leaves its frame.
                      FrameCase{"FrameWithoutItsApp", u"ApplicationFrameWindow",
                                nullptr, 0, kFrameHost},
                      FrameCase{"FrameWithAnotherChild",
                                u"ApplicationFrameWindow", u"Button", kApp,
                                kFrameHost},
                      // Only the frame host's frames stand for another program.
                      FrameCase{"OrdinaryWindowWithSuchAChild", u"Notepad",
                                u"Windows.UI.Core.CoreWindow", kApp,
                                kFrameHost}),
    test_support::CaseName());

struct RightsCase {
  const char* name;
  std::optional<std::uint32_t> ours;
  std::optional<std::uint32_t> theirs;  // none: their token cannot be read
  bool higher;
};

void PrintTo(const RightsCase& row, std::ostream* out) { *out << row.name; }

class HigherRightsTest : public ::testing::TestWithParam<RightsCase> {};

TEST_P(HigherRightsTest, OnlyAKnownLevelAboveOursCounts) {
  const RightsCase& c = GetParam();
  fakes::FakeWindowSystem ws;
  if (c.ours) ws.integrityLevels[fakes::kOwnProcess] = *c.ours;
  if (c.theirs) ws.integrityLevels[fakes::kOtherProcess] = *c.theirs;
  const winsys::Handle h = ws.Add({.title = u"target"});
  EXPECT_EQ(selection::RunsWithHigherRights(ws, h), c.higher);
}

constexpr std::uint32_t kSystem = 0x4000;

INSTANTIATE_TEST_SUITE_P(
    Levels, HigherRightsTest,
    ::testing::Values(
        RightsCase{"AdministratorAboveUser", winsys::kIntegrityMedium,
                   winsys::kIntegrityHigh, true},
        RightsCase{"ServiceAboveUser", winsys::kIntegrityMedium, kSystem, true},
        RightsCase{"Same", winsys::kIntegrityHigh, winsys::kIntegrityHigh,
                   false},
        RightsCase{"UserBelowAdministrator", winsys::kIntegrityHigh,
                   winsys::kIntegrityMedium, false},
        RightsCase{"TheirsUnreadable", winsys::kIntegrityMedium, std::nullopt,
                   false},
        RightsCase{"OursUnreadable", std::nullopt, winsys::kIntegrityHigh,
                   false}),
    test_support::CaseName());

}  // namespace
