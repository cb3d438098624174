// sizer-cli set over the fake window system: each box and place, what
// became of the resize, and its waits; a program with higher rights, which
// a real desktop does not give on demand.
#include <gtest/gtest.h>

#include "base/rect.h"
#include "base/size.h"
#include "base/text.h"
#include "cli/handle_number.h"
#include "core/command_line/resident_address.h"
#include "tests/support/case_name.h"
#include "tests/unit/cli/cli_fixture.h"

namespace cli_tests {
namespace {

struct SetCase {
  const char* name;
  std::vector<std::u16string> options;
  winsys::Rect expected;  // the window's rectangle afterwards
};

void PrintTo(const SetCase& row, std::ostream* out) { *out << row.name; }

class CliSetTest : public CliTest,
                   public ::testing::WithParamInterface<SetCase> {};

TEST_P(CliSetTest, GivesTheBoxAskedForTheSize) {
  ws.Window(notepad).visibleInset = winsys::Rect{7, 0, 7, 7};
  // The visible frame holds the border drawn inside it: it counts.
  ws.Window(notepad).frameBorder = 1;
  ws.taskbar = {0, 984, 1280, 1024};
  std::vector<std::u16string> args = {u"set", u"--title", u"Блокнот",
                                      u"640x480"};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  EXPECT_EQ(Run(args), Status::kDone)
      << std::string(Err().begin(), Err().end());
  EXPECT_EQ(ws.Window(notepad).rect, GetParam().expected);
  // Every resize is queued, so that no program keeps the command waiting.
  ASSERT_FALSE(ws.positionChanges.empty());
  EXPECT_TRUE(ws.positionChanges.back().flags & winsys::kSwpAsyncWindowPos);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CliSetTest,
    ::testing::Values(
        SetCase{"OuterInPlace", {}, {100, 50, 740, 530}},
        SetCase{"LessTaskbar", {u"--taskbar"}, {100, 50, 740, 490}},
        SetCase{
            "ClientInPlace", {u"--size-of", u"client"}, {100, 50, 756, 569}},
        SetCase{
            "VisibleInPlace", {u"--size-of", u"visible"}, {100, 50, 754, 537}},
        SetCase{"At", {u"--at", u"10,20"}, {10, 20, 650, 500}},
        SetCase{"VisibleAt",
                {u"--size-of", u"visible", u"--at", u"0,0"},
                {-7, 0, 647, 487}},
        SetCase{"Center", {u"--center"}, {320, 252, 960, 732}},
        SetCase{"ClientCentred",
                {u"--size-of", u"client", u"--center"},
                {312, 232, 968, 751}}),
    test_support::CaseName());

TEST_F(CliTest, SetWithoutAVisibleFrameSaysSoAndSizesTheOuterBox) {
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640", u"480", u"--size-of",
                 u"visible"}),
            Status::kDone);
  EXPECT_TRUE(Has(Err(), u"видимую рамку"));
  EXPECT_EQ(ws.Window(notepad).rect, (winsys::Rect{100, 50, 740, 530}));
  EXPECT_TRUE(Has(Out(), u"Задано: 640 x 480"));
  EXPECT_TRUE(Has(Out(), u"Получено: 640 x 480"));
}

TEST_F(CliTest, SetRestoresFirstWhenAsked) {
  FakeWindow& w = ws.Window(notepad);
  w.maximized = true;
  w.restored = {200, 100, 600, 400};
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--restore"}),
            Status::kDone);
  EXPECT_FALSE(w.maximized);
  EXPECT_EQ(w.rect, (winsys::Rect{200, 100, 840, 580}));
}

struct CliOutcomeCase {
  const char* name;
  void (*setUp)(FakeWindow& w);
  Status status;
  const char16_t* says;
};

void PrintTo(const CliOutcomeCase& row, std::ostream* out) { *out << row.name; }

class CliOutcomeTest : public CliTest,
                       public ::testing::WithParamInterface<CliOutcomeCase> {};

TEST_P(CliOutcomeTest, SaysWhatBecameOfTheResize) {
  GetParam().setUp(ws.Window(notepad));
  EXPECT_EQ(
      Run({u"set", u"--title", u"Блокнот", u"640x480", u"--timeout", u"800"}),
      GetParam().status);
  EXPECT_TRUE(Has(Err(), GetParam().says))
      << std::string(Err().begin(), Err().end());
  // No message blocks on the program; every wait is the clock's.
  for (const fakes::SentMessage& m : ws.sentMessages)
    EXPECT_TRUE(m.withAnswer) << m.message;
  EXPECT_LE(console.clock.now - 1000, 800u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CliOutcomeTest,
    ::testing::Values(
        CliOutcomeCase{"LimitedByItsProgram",
                       [](FakeWindow& w) { w.maxWidth = 500; },
                       Status::kOtherSize, u"получено 500 x 480"},
        CliOutcomeCase{"NotAnswering", [](FakeWindow& w) { w.answers = false; },
                       Status::kNotAnswering, u"не отвечает"},
        CliOutcomeCase{"HigherRights",
                       [](FakeWindow& w) { w.refusesResize = true; },
                       Status::kRefused, u"повышенными правами"},
        CliOutcomeCase{"ClosesAsItIsResized",
                       [](FakeWindow& w) { w.closesOnResize = true; },
                       Status::kClosed, u"закрылось"},
        CliOutcomeCase{"MinimisedWithoutRestore",
                       [](FakeWindow& w) {
                         w.minimized = true;
                         w.rect = {-32000, -32000, -31840, -31976};
                       },
                       Status::kOtherSize,
                       u"окно свёрнуто; --restore восстановит его"}),
    test_support::CaseName());

// What Windows 10 and 11 add to a desktop, as the system reports it there.

TEST_F(CliTest, AProgramWithHigherRightsIsNamedAndNotTried) {
  ws.integrityLevels[fakes::kOwnProcess] = winsys::kIntegrityMedium;
  ws.integrityLevels[fakes::kOtherProcess] = winsys::kIntegrityMedium;
  ws.integrityLevels[3] = winsys::kIntegrityHigh;
  ws.Add({.title = u"Блокнот 2"});
  ASSERT_EQ(Run({u"list", u"--json"}), Status::kDone);
  EXPECT_EQ(ws.integrityQueries, 3) << "ours, then each program's once";
  EXPECT_TRUE(Has(Out(), u"\"listed\": \"Блокнот\""));
  EXPECT_TRUE(Has(Out(), u"\"cloaked\": false, \"elevated\": false"));
  EXPECT_TRUE(Has(Out(), u"\"cloaked\": false, \"elevated\": true"));
  ASSERT_EQ(Run({u"get", u"--pid", u"3"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"Повышенные права: да"));
  EXPECT_EQ(Run({u"set", u"--pid", u"3", u"640x480"}), Status::kRefused);
  EXPECT_TRUE(Has(
      Err(), u"sizer-cli: программа Calc.EXE запущена с повышенными правами"))
      << std::string(Err().begin(), Err().end());
  EXPECT_TRUE(ws.positionChanges.empty());
  EXPECT_TRUE(ws.sentMessages.empty());
  EXPECT_TRUE(Out().empty());
}

TEST_F(CliTest, SetReadsThePlaceBackAsItReadsTheSize) {
  // A screen beyond the coordinates that the system keeps a window within.
  ws.screen = {0, 0, 1 << 20, 1 << 20};
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--at",
                 u"100000,100000"}),
            Status::kOtherSize);
  EXPECT_TRUE(Has(Out(), u"Задано: 640 x 480, место 100000, 100000\n"));
  EXPECT_TRUE(Has(Out(), u"Получено: 640 x 480, место 32767, 32767\n"));
  EXPECT_TRUE(Has(Err(),
                  u"задано место 100000, 100000, получено 32767, "
                  u"32767"));
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--at",
                 u"100000,100000", u"--json"}),
            Status::kOtherSize);
  EXPECT_TRUE(Has(Out(),
                  u"\"requested\": {\"width\": 640, \"height\": 480, "
                  u"\"left\": 100000, \"top\": 100000}, \"actual\": "
                  u"{\"width\": 640, \"height\": 480, \"left\": 32767, "
                  u"\"top\": 32767}}"));
  // Where no place was asked, none is told.
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--json"}),
            Status::kDone);
  EXPECT_FALSE(Has(Out(), u"left"));
}

// A running sizer-keys hears of the resize before it is made, so that a
// rule settling the window leaves it to its user; one that no longer
// answers holds the resize up a tenth of a second at most.
TEST_F(CliTest, SetTellsARunningSizerKeysBeforeItSizes) {
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480"}), Status::kDone);
  EXPECT_TRUE(ws.sentMessages.empty() ||
              ws.sentMessages.front().message !=
                  command_line::kSizingForUserMessage)
      << "none runs";
  const winsys::Handle resident = ws.Add({.className = u"SizerKeysResident",
                                          .title = u"sizer-keys",
                                          .visible = false,
                                          .process = 5});
  ws.sentMessages.clear();
  std::size_t resizesBefore = 1;
  ws.onSend = [&](const fakes::SentMessage& sent) {
    if (sent.h == resident) resizesBefore = ws.positionChanges.size();
  };
  ws.positionChanges.clear();
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"500x400"}), Status::kDone);
  ASSERT_FALSE(ws.sentMessages.empty());
  const fakes::SentMessage& told = ws.sentMessages.front();
  EXPECT_EQ(told.h, resident);
  EXPECT_EQ(told.message, command_line::kSizingForUserMessage);
  EXPECT_EQ(told.wParam, notepad);
  EXPECT_LE(told.timeoutMs, 100u);
  EXPECT_EQ(resizesBefore, 0u) << "told before the resize";
  EXPECT_EQ(ws.positionChanges.size(), 1u);
}

// Where the title bar would be on no monitor, the window is sized where it
// stands, and the place is told as not given.
TEST_F(CliTest, SetMovesNoWindowWhereItsTitleBarWouldBeOnNoMonitor) {
  const winsys::Rect before = ws.Window(notepad).rect;
  EXPECT_EQ(
      Run({u"set", u"--title", u"Блокнот", u"640x480", u"--at", u"5000,5000"}),
      Status::kOtherSize);
  EXPECT_EQ(ws.Window(notepad).rect.Left, before.Left);
  EXPECT_EQ(ws.Window(notepad).rect.Top, before.Top);
  EXPECT_EQ(base::SizeOf(ws.Window(notepad).rect), (base::Size{640, 480}));
  EXPECT_TRUE(Has(Err(),
                  u"на месте 5000, 5000 его заголовок был бы вне всех "
                  u"мониторов; окно не сдвинуто"))
      << std::string(Err().begin(), Err().end());
}

struct NoWaitCase {
  const char* name;
  bool answers;
  Status status;
};

void PrintTo(const NoWaitCase& row, std::ostream* out) { *out << row.name; }

class CliNoWaitTest : public CliTest,
                      public ::testing::WithParamInterface<NoWaitCase> {};

TEST_P(CliNoWaitTest, TimeoutZeroQueuesWithoutWaiting) {
  ws.Window(notepad).answers = GetParam().answers;
  EXPECT_EQ(
      Run({u"set", u"--title", u"Блокнот", u"640x480", u"--timeout", u"0"}),
      GetParam().status);
  EXPECT_EQ(console.clock.waits, 0);
  ASSERT_EQ(ws.positionChanges.size(), 1u);
  EXPECT_TRUE(ws.positionChanges[0].flags & winsys::kSwpAsyncWindowPos);
}

// Only an answer that is in already counts.
INSTANTIATE_TEST_SUITE_P(
    Programs, CliNoWaitTest,
    ::testing::Values(NoWaitCase{"AnsweredAlready", true, Status::kDone},
                      NoWaitCase{"NotAnswering", false, Status::kNotAnswering}),
    test_support::CaseName());

// Without an answer there is nothing read back, but the place asked is
// told as the size is.
TEST_F(CliTest, SetsJsonWithoutAnAnswerStillHoldsThePlaceAsked) {
  ws.Window(notepad).answers = false;
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--at", u"10,20",
                 u"--json", u"--timeout", u"100"}),
            Status::kNotAnswering);
  EXPECT_EQ(Out(), u"{\"handle\": " +
                       text::IntToStr(cli::HandleNumber(notepad)) +
                       u", \"requested\": {\"width\": 640, \"height\": 480, "
                       u"\"left\": 10, \"top\": 20}}\n");
  console.clock.interruptAtWait = console.clock.waits + 2;
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--center",
                 u"--json", u"--timeout", u"40000"}),
            Status::kInterrupted);
  // Centred in the work area, 1280 x 984, for the size asked.
  EXPECT_TRUE(Has(Out(),
                  u"\"requested\": {\"width\": 640, \"height\": "
                  u"480, \"left\": 320, \"top\": 252}}\n"))
      << std::string(Out().begin(), Out().end());
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--at", u"5,6",
                 u"--timeout", u"100"}),
            Status::kNotAnswering);
  EXPECT_EQ(Out(), u"Задано: 640 x 480, место 5, 6\n");
}

TEST_F(CliTest, CtrlCEndsSetsWaitForAProgramThatDoesNotAnswer) {
  ws.Window(notepad).answers = false;
  console.clock.interruptAtWait = 2;
  EXPECT_EQ(
      Run({u"set", u"--title", u"Блокнот", u"640x480", u"--timeout", u"40000"}),
      Status::kInterrupted);
  EXPECT_EQ(console.clock.waits, 2);
  EXPECT_EQ(Out(), u"Задано: 640 x 480\n");
  EXPECT_EQ(Err(), u"sizer-cli: прервано (Ctrl+C)\n");
}

TEST_F(CliTest, SetsMessagesShareTheTimeInOrderNoneGetsItAfresh) {
  // It answers the resize at 700 ms of 800, then stops answering: the
  // notification gets what is left, 100 ms.
  FakeWindow& w = ws.Window(notepad);
  w.answers = false;
  console.clock.onWait = [&](int) {
    if (console.clock.now >= 1700 && ws.sentMessages.size() == 1)
      ws.Wake(notepad);
  };
  ws.onSend = [&](const fakes::SentMessage& m) {
    if (m.message == winsys::kWmSize) w.answers = false;
  };
  EXPECT_EQ(
      Run({u"set", u"--title", u"Блокнот", u"640x480", u"--timeout", u"800"}),
      Status::kDone);
  EXPECT_EQ(console.clock.now, 1800u);
  std::vector<unsigned> messages;
  for (const fakes::SentMessage& m : ws.sentMessages) {
    messages.push_back(m.message);
    EXPECT_TRUE(m.withAnswer);
  }
  EXPECT_EQ(messages,
            (std::vector<unsigned>{winsys::kWmNull, winsys::kWmSize}));
}

// The window resizes itself for the new scale; it is given the size asked
// once more there.
TEST_F(CliTest, AMoveOntoAMonitorOfAnotherScaleEndsInTheSizeAsked) {
  ws.monitors = {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}, 96},
                 {{1280, 0, 3200, 1080}, {1280, 0, 3200, 1040}, 144}};
  EXPECT_EQ(
      Run({u"set", u"--title", u"Блокнот", u"640x480", u"--at", u"1400,100"}),
      Status::kDone)
      << std::string(Err().begin(), Err().end());
  EXPECT_TRUE(Has(Out(), u"Получено: 640 x 480"));
  EXPECT_EQ(ws.Window(notepad).rect, (winsys::Rect{1400, 100, 2040, 580}));
  EXPECT_EQ(ws.MonitorDpi(notepad), 144u);
}

TEST_F(CliTest, SetWhoseRestoreIsNotCarriedOutWithinTheTimeSaysSo) {
  FakeWindow& w = ws.Window(notepad);
  w.maximized = true;
  w.restores = false;
  const std::uint64_t start = console.clock.now;
  // Its program answers: the window kept its state, nobody is blamed.
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--restore",
                 u"--timeout", u"800"}),
            Status::kOtherSize);
  EXPECT_TRUE(w.maximized);
  EXPECT_LE(console.clock.now - start, 800u);
  EXPECT_TRUE(Has(Err(), u"не вышло из развёрнутого состояния"));
  EXPECT_FALSE(Has(Err(), u"не отвечает"));
  // Its program does not answer: that is what it says.
  w.answers = false;
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--restore",
                 u"--timeout", u"800"}),
            Status::kNotAnswering);
  EXPECT_TRUE(Has(Err(), u"не отвечает"));
}

}  // namespace
}  // namespace cli_tests
