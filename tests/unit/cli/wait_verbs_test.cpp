// sizer-cli watch and pick over the fake window system and its clock, and
// Ctrl+C ending each wait with its own status.
#include <gtest/gtest.h>

#include "cli/handle_number.h"
#include "tests/support/case_name.h"
#include "tests/unit/cli/cli_fixture.h"

namespace cli_tests {
namespace {

TEST_F(CliTest, WatchPrintsEachNewSizeOnceUntilTheWindowCloses) {
  console.clock.onWait = [&](int wait) {
    FakeWindow& w = ws.Window(notepad);
    if (wait == 2) w.rect = {0, 0, 640, 480};
    if (wait == 3) w.rect = {10, 10, 650, 490};  // moved only
    if (wait == 5) w.rect = {10, 10, 1034, 778};
    if (wait == 7) ws.Close(notepad);
  };
  EXPECT_EQ(Run({u"watch", u"--title", u"Блокнот"}), Status::kDone);
  EXPECT_EQ(Out(),
            u"Размеры окна: 800 x 600\nРазмеры окна: 640 x 480\n"
            u"Размеры окна: 1024 x 768\n");
  EXPECT_TRUE(Has(Err(), u"закрылось"));
}

struct InterruptCase {
  const char* name;
  std::vector<std::u16string> arguments;
  int atWait;                  // the wait that Ctrl+C ends
  const char16_t* shownFirst;  // what was printed before it
};

void PrintTo(const InterruptCase& row, std::ostream* out) { *out << row.name; }

class CliInterruptTest : public CliTest,
                         public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(CliInterruptTest, CtrlCEndsTheWaitWithItsOwnStatus) {
  console.clock.interruptAtWait = GetParam().atWait;
  ws.underPointer = calc;
  EXPECT_EQ(Run(GetParam().arguments), Status::kInterrupted);
  EXPECT_EQ(console.clock.waits, GetParam().atWait);
  EXPECT_EQ(Out(), GetParam().shownFirst);
  EXPECT_EQ(Err(), u"sizer-cli: прервано (Ctrl+C)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Waits, CliInterruptTest,
    ::testing::Values(InterruptCase{"Watch",
                                    {u"watch", u"--title", u"Блокнот"},
                                    3,
                                    u"Размеры окна: 800 x 600\n"},
                      InterruptCase{"PickDuringItsDelay",
                                    {u"pick", u"--delay", u"5"},
                                    1,
                                    u""}),
    test_support::CaseName());

TEST_F(CliTest, WatchOfAWindowGoneAtTheStartSaysSo) {
  const winsys::Handle gone = ws.Add({.title = u"закрытое"});
  ws.Close(gone);
  EXPECT_EQ(Run({u"watch", u"--hwnd", cli::HandleText(gone)}),
            Status::kNoMatch);
  EXPECT_TRUE(Out().empty());
  // Found, then closed before the first look: nothing was watched.
  const winsys::Handle untitled = ws.Add({.title = u""});
  ws.onTextLength = [&](winsys::Handle h) {
    if (h == untitled) ws.Close(h);
  };
  EXPECT_EQ(Run({u"watch", u"--hwnd", cli::HandleText(untitled), u"--title",
                 u"(без заголовка)"}),
            Status::kClosed);
  EXPECT_TRUE(Out().empty());
  EXPECT_TRUE(Has(Err(), u"закрылось"));
}

TEST_F(CliTest, PickClimbsFromTheControlUnderThePointerAfterTheDelay) {
  const winsys::Handle button = ws.Add({.child = true, .parent = calc});
  console.clock.onWait = [&](int) { ws.underPointer = button; };
  EXPECT_EQ(Run({u"pick", u"--delay", u"1.5", u"--json"}), Status::kDone);
  EXPECT_EQ(console.clock.now, 2500u);
  EXPECT_TRUE(Has(Out(), u"\"listed\": \"Калькулятор\""));
  ws.underPointer = 0;
  console.clock.onWait = nullptr;
  EXPECT_EQ(Run({u"pick", u"--delay", u"0"}), Status::kNoMatch);
  EXPECT_TRUE(Has(Err(), u"нет окна"));
}

// The desktop window is in no Z order of top-level windows and is no
// top-level window itself, but the system describes it like any window.

}  // namespace
}  // namespace cli_tests
