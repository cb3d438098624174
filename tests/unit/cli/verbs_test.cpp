// sizer-cli's verbs over the fake window system: what each prints and the
// exit status it gives, for the outcomes a real desktop gives only by
// chance or not at all (a program with higher rights).
#include <gtest/gtest.h>

#include "cli/exit_status.h"
#include "cli/handle_number.h"
#include "tests/fakes/fake_window_system.h"
#include "tests/support/case_name.h"
#include "tests/unit/cli/fake_console.h"

namespace {

using fakes::FakeWindow;
using Status = cli::ExitStatus;

bool Has(const std::u16string& text, std::u16string_view part) {
  return text.find(part) != std::u16string::npos;
}

// The desktop these tests share: two visible windows, listed in the order they are added, and a
// hidden one. The spaces around the first title make the title and its trimmed, listed form
// differ, and the mixed case of Calc.EXE lets process names be tested for case.
class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    // Windows added without a process belong to this one, so it names the program of the first
    // window and of the hidden one.
    ws.processNames[fakes::kOtherProcess] = u"notepad.exe";
    ws.processNames[3] = u"Calc.EXE";
    notepad = ws.Add({.title = u" Блокнот ",
                      .rect = {100, 50, 900, 650},
                      .border = {8, 31, 8, 8}});
    calc = ws.Add(
        {.title = u"Калькулятор", .process = 3, .rect = {0, 0, 300, 400}});
    // The row HiddenByHandle finds this window by the literal handle 0x1030, so check that row
    // after adding or reordering windows here.
    ws.Add({.title = u"скрытое", .visible = false});
  }

  // Out and Err afterwards hold this Run's text alone. The fake desktop is the test's own object,
  // so what one Run does to a window is still there for the next.
  Status Run(std::vector<std::u16string> arguments) {
    return console.Run(ws, std::move(arguments));
  }
  const std::u16string& Out() const { return console.out.written; }
  const std::u16string& Err() const { return console.err.written; }

  fakes::FakeWindowSystem ws;
  fakes::FakeConsole console;
  winsys::Handle notepad = 0;
  winsys::Handle calc = 0;
};

TEST_F(CliTest, ListShowsTheListedWindowsInTheListsOrder) {
  EXPECT_EQ(Run({u"list", u"--json"}), Status::kDone);
  const std::size_t first = Out().find(u"\"listed\": \"Блокнот\"");
  const std::size_t second = Out().find(u"\"listed\": \"Калькулятор\"");
  // npos is the largest size_t, so without these two checks a missing second window would pass the
  // comparison below.
  ASSERT_NE(first, std::u16string::npos);
  ASSERT_NE(second, std::u16string::npos);
  EXPECT_LT(first, second);
  // "title" keeps the spaces as the window has them; "listed" is the trimmed form that --title is
  // compared with.
  EXPECT_TRUE(Has(Out(), u"\"title\": \" Блокнот \""));
  EXPECT_TRUE(Has(Out(), u"\"process\": \"notepad.exe\""));
  EXPECT_TRUE(Has(Out(),
                  u"\"rect\": {\"left\": 100, \"top\": 50, \"right\": 900, "
                  u"\"bottom\": 650}"));
  EXPECT_FALSE(Has(Out(), u"скрытое"));
  EXPECT_EQ(Run({u"list"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"0x"));
  EXPECT_TRUE(Has(Out(), u"800 x 600"));
  EXPECT_TRUE(Err().empty());
}

// A row that expects kDone must set found: the test makes a string_view of it, and doing so from a
// null pointer is undefined.
struct TargetCase {
  const char* name;
  std::vector<std::u16string> target;
  Status status;
  const char16_t* found = nullptr;  // with kDone: the title shown
};

// GoogleTest finds this through the type's namespace and prints the row's name in failures instead
// of the bytes of the struct. It has to stay in the same namespace as the struct.
void PrintTo(const TargetCase& row, std::ostream* out) { *out << row.name; }

class CliTargetTest : public CliTest,
                      public ::testing::WithParamInterface<TargetCase> {};

TEST_P(CliTargetTest, NarrowsToOneWindowOrSaysWhy) {
  std::vector<std::u16string> args = {u"get", u"--json"};
  const TargetCase& c = GetParam();
  args.insert(args.end(), c.target.begin(), c.target.end());
  // Set for all rows, so those that do not ask for the foreground or the pointer also show that
  // neither narrows the search unasked.
  ws.foreground = calc;
  ws.underPointer = calc;
  EXPECT_EQ(Run(args), c.status) << std::string(Err().begin(), Err().end());
  if (c.status == Status::kDone) {
    EXPECT_TRUE(Has(Out(), c.found));
  }
  if (c.status == Status::kNoMatch || c.status == Status::kSeveralMatch) {
    EXPECT_FALSE(Err().empty());
  }
  // The candidates go to Out and the explanation to Err, so a script can still read the list.
  if (c.status == Status::kSeveralMatch) {
    EXPECT_TRUE(Has(Out(), u"Блокнот"));
    EXPECT_TRUE(Has(Out(), u"Калькулятор"));
  }
}

// Conditions add up: a window has to meet all that are given, so calc.exe with the other window's
// title finds nothing, and neither does the foreground window with it. A whole title is compared
// after trimming, a part of one without regard to case, and a process name with or without .exe. A
// handle also reaches the hidden window, which the list leaves out.
INSTANTIATE_TEST_SUITE_P(
    Targets, CliTargetTest,
    ::testing::Values(
        TargetCase{
            "TitleWhole", {u"--title", u"Блокнот"}, Status::kDone, u"Блокнот"},
        TargetCase{
            "TitleUntrimmed", {u"--title", u" Блокнот "}, Status::kNoMatch},
        TargetCase{"TitlePartAnyCase",
                   {u"--title-has", u"КАЛЬК"},
                   Status::kDone,
                   u"Калькулятор"},
        TargetCase{
            "TitlePartOfBoth", {u"--title-has", u"к"}, Status::kSeveralMatch},
        TargetCase{"Pid", {u"--pid", u"3"}, Status::kDone, u"Калькулятор"},
        TargetCase{"ProcessWithoutExe",
                   {u"--process", u"CALC"},
                   Status::kDone,
                   u"Калькулятор"},
        TargetCase{"ProcessAndTitleDisagree",
                   {u"--process", u"calc.exe", u"--title", u"Блокнот"},
                   Status::kNoMatch},
        TargetCase{"ForegroundAlone",
                   {u"--foreground"},
                   Status::kDone,
                   u"Калькулятор"},
        TargetCase{"UnderPointer",
                   {u"--under-pointer"},
                   Status::kDone,
                   u"Калькулятор"},
        TargetCase{"ForegroundAndTitle",
                   {u"--foreground", u"--title", u"Блокнот"},
                   Status::kNoMatch},
        TargetCase{
            "HandleNamingNothing", {u"--hwnd", u"0xDEAD"}, Status::kNoMatch},
        TargetCase{"HiddenByHandle",
                   {u"--hwnd", u"0x1030"},
                   Status::kDone,
                   u"скрытое"}),
    test_support::CaseName());

TEST_F(CliTest, GetTellsTheClientAreaReadoutAndFrameWhereReported) {
  ASSERT_EQ(Run({u"get", u"--title", u"Блокнот", u"--json"}), Status::kDone);
  // The border takes 16 from the width of 800 and 39 from the height of 600.
  EXPECT_TRUE(Has(Out(), u"\"client\": {\"width\": 784, \"height\": 561}"));
  EXPECT_TRUE(Has(Out(), u"\"readout\": \"Размеры окна: 800 x 600\""));
  // Until the system reports a visible frame the key is absent altogether, rather than null or
  // zero.
  EXPECT_FALSE(Has(Out(), u"\"frame\""));
  EXPECT_FALSE(Has(Out(), u"\"frameBorder\""));
  // The outer rectangle 100, 50, 900, 650 shrinks by these insets to 107, 50, 893, 643. The plain
  // text further down gives the same frame as a place and a size, 786 x 593.
  ws.Window(notepad).visibleInset = winsys::Rect{7, 0, 7, 7};
  ASSERT_EQ(Run({u"get", u"--title", u"Блокнот", u"--json"}), Status::kDone);
  EXPECT_TRUE(Has(Out(),
                  u"\"frame\": {\"left\": 107, \"top\": 50, \"right\": 893, "
                  u"\"bottom\": 643}"));
  EXPECT_FALSE(Has(Out(), u"\"frameBorder\""));
  // Windows 11 draws a border inside the visible frame.
  ws.Window(notepad).frameBorder = 1;
  ASSERT_EQ(Run({u"get", u"--title", u"Блокнот", u"--json"}), Status::kDone);
  // The text starts at the frame's closing brace, which pins frameBorder to the place right after
  // it.
  EXPECT_TRUE(Has(Out(), u"643}, \"frameBorder\": 1"));
  ASSERT_EQ(Run({u"get", u"--title", u"Блокнот"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"Видимая рамка: 107, 50, 786 x 593, с границей 1"));
}

// The window starts at 100, 50, 900, 650 in each row; options are added after the size on the
// command line.
struct SetCase {
  const char* name;
  std::vector<std::u16string> options;
  winsys::Rect expected;  // the window's rectangle afterwards
};

void PrintTo(const SetCase& row, std::ostream* out) { *out << row.name; }

class CliSetTest : public CliTest,
                   public ::testing::WithParamInterface<SetCase> {};

TEST_P(CliSetTest, GivesTheBoxAskedForTheSize) {
  // The insets make the visible frame 14 narrower and 7 lower than the outer box, so asking for
  // the visible size needs an outer box larger by as much.
  ws.Window(notepad).visibleInset = winsys::Rect{7, 0, 7, 7};
  // The visible frame holds the border drawn inside it: it counts.
  ws.Window(notepad).frameBorder = 1;
  // A bar 40 high along the bottom edge; --taskbar takes that height off the size asked, 480 - 40
  // = 440.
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

// Client 640 x 480 needs an outer box of 656 x 519, visible 640 x 480 one of 654 x 487. VisibleAt
// puts the frame at 0, 0, so the outer left edge goes to -7. Centring uses the 1280 x 984 above
// the taskbar: (984 - 480) / 2 = 252. For the client box (984 - 519) / 2 = 232.5 is rounded down
// to 232.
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

// The fixture's window reports no visible frame. The command then warns on Err, sizes the outer
// box and still ends with kDone. The size is given here as two words, which mean the same as
// 640x480.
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
  // A reference into the fake, so the checks after Run see what the command did to the window.
  FakeWindow& w = ws.Window(notepad);
  w.maximized = true;
  w.restored = {200, 100, 600, 400};
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--restore"}),
            Status::kDone);
  EXPECT_FALSE(w.maximized);
  // The place is that of the restored rectangle, 200, 100, not of the maximised one: the restore
  // has to come before the window's place is read.
  EXPECT_EQ(w.rect, (winsys::Rect{200, 100, 840, 580}));
}

// setUp is a plain function pointer, so a row's lambda cannot capture anything; it gets the window
// as its argument.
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
  // The fake clock starts at 1000, so this is the time the whole command took, and --timeout
  // bounds all of it, not each wait.
  EXPECT_LE(console.clock.now - 1000, 800u);
}

// LimitedByItsProgram keeps the height asked and loses only width, which is enough for kOtherSize.
// In HigherRights the refusal comes from the resize itself, since no integrity level is set here
// to foresee it.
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
                         // Windows parks minimised windows at -32000, -32000; what is left there
                         // is 160 x 24, nowhere near the size asked. Without --restore the command
                         // leaves the window minimised and names the option instead.
                         w.rect = {-32000, -32000, -31840, -31976};
                       },
                       Status::kOtherSize,
                       u"окно свёрнуто; --restore восстановит его"}),
    test_support::CaseName());

// What Windows 10 and 11 add to a desktop, as the system reports it there.

TEST_F(CliTest, CloakedWindowsAreListedOnlyWithAllAndGetSaysSo) {
  // The window still counts as visible to the system, so it is its cloaked state alone that keeps
  // it out of the plain list.
  const winsys::Handle cloaked =
      ws.Add({.title = u"На другом рабочем столе", .cloaked = true});
  ASSERT_EQ(Run({u"list", u"--json"}), Status::kDone);
  EXPECT_FALSE(Has(Out(), u"На другом"));
  EXPECT_TRUE(Has(Out(), u"\"responding\": true, \"cloaked\": false"));
  ASSERT_EQ(Run({u"list", u"--all", u"--json"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"\"listed\": \"На другом рабочем столе\""));
  EXPECT_TRUE(Has(Out(), u"\"cloaked\": true"));
  EXPECT_TRUE(Has(Out(), u"Блокнот"));
  ASSERT_EQ(Run({u"list", u"--all"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"обычное, вне экрана"));
  // Named by its handle, it is there to be seen and sized.
  EXPECT_EQ(Run({u"get", u"--title", u"На другом рабочем столе"}),
            Status::kNoMatch);
  // HandleText writes the number in the form that --hwnd reads.
  ASSERT_EQ(Run({u"get", u"--hwnd", cli::HandleText(cloaked)}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"Вне экрана: да"));
  EXPECT_EQ(Run({u"set", u"--hwnd", cli::HandleText(cloaked), u"300x200"}),
            Status::kDone);
}

TEST_F(CliTest, AStoreAppIsItsOwnProcessAndItsFrameIsSized) {
  // A store app's top-level window belongs to the frame host's process, while the app's own
  // process has only a child window inside it. The command has to look into that child to tell
  // whose window it is.
  constexpr winsys::ProcessId kFrameHost = 20, kApp = 21;
  ws.processNames[kFrameHost] = u"ApplicationFrameHost.exe";
  ws.processNames[kApp] = u"Microsoft.Photos.exe";
  const winsys::Handle frame = ws.Add({.className = u"ApplicationFrameWindow",
                                       .title = u"Фотографии",
                                       .process = kFrameHost,
                                       .rect = {10, 10, 810, 610}});
  ws.Add({.className = u"Windows.UI.Core.CoreWindow",
          .child = true,
          .process = kApp,
          .parent = frame});
  ASSERT_EQ(Run({u"get", u"--title", u"Фотографии", u"--json"}), Status::kDone);
  EXPECT_TRUE(
      Has(Out(), u"\"pid\": 21, \"process\": \"Microsoft.Photos.exe\""));
  ASSERT_EQ(Run({u"list"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"Microsoft.Photos.exe"));
  EXPECT_FALSE(Has(Out(), u"ApplicationFrameHost"));
  // Once the window is credited to the app, the host's name and process id find nothing.
  EXPECT_EQ(Run({u"get", u"--process", u"ApplicationFrameHost"}),
            Status::kNoMatch);
  EXPECT_EQ(Run({u"get", u"--pid", u"20"}), Status::kNoMatch);
  EXPECT_EQ(Run({u"set", u"--process", u"microsoft.photos", u"--pid", u"21",
                 u"640x480"}),
            Status::kDone);
  ASSERT_FALSE(ws.positionChanges.empty());
  // The app's process selects the window, but what is resized is the frame, not the child that led
  // to the app.
  EXPECT_EQ(ws.positionChanges.back().h, frame);
  EXPECT_EQ(ws.Window(frame).rect, (winsys::Rect{10, 10, 650, 490}));
}

TEST_F(CliTest, AProgramWithHigherRightsIsNamedAndNotTried) {
  // A program counts as elevated when its level is above ours: ours and the first one are medium,
  // process 3 is high.
  ws.integrityLevels[fakes::kOwnProcess] = winsys::kIntegrityMedium;
  ws.integrityLevels[fakes::kOtherProcess] = winsys::kIntegrityMedium;
  ws.integrityLevels[3] = winsys::kIntegrityHigh;
  // A further window of the first program. The count of queries would exceed three if the level
  // were asked for each window instead of for each process.
  ws.Add({.title = u"Блокнот 2"});
  ASSERT_EQ(Run({u"list", u"--json"}), Status::kDone);
  EXPECT_EQ(ws.integrityQueries, 3) << "ours, then each program's once";
  EXPECT_TRUE(Has(Out(), u"\"listed\": \"Блокнот\""));
  EXPECT_TRUE(Has(Out(), u"\"cloaked\": false, \"elevated\": false"));
  EXPECT_TRUE(Has(Out(), u"\"cloaked\": false, \"elevated\": true"));
  ASSERT_EQ(Run({u"get", u"--pid", u"3"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"Повышенные права: да"));
  // The higher level is known beforehand, so the command refuses without sending a message or a
  // resize, and prints no requested size either.
  EXPECT_EQ(Run({u"set", u"--pid", u"3", u"640x480"}), Status::kRefused);
  EXPECT_TRUE(Has(
      Err(), u"sizer-cli: программа Calc.EXE запущена с повышенными правами"))
      << std::string(Err().begin(), Err().end());
  EXPECT_TRUE(ws.positionChanges.empty());
  EXPECT_TRUE(ws.sentMessages.empty());
  EXPECT_TRUE(Out().empty());
}

TEST_F(CliTest, SetReadsThePlaceBackAsItReadsTheSize) {
  // The size comes out as asked, so it is the place alone that gives kOtherSize here.
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--at",
                 u"100000,100000"}),
            Status::kOtherSize);
  EXPECT_TRUE(Has(Out(), u"Задано: 640 x 480, место 100000, 100000\n"));
  // The fake desktop holds coordinates to 32767, the largest signed 16-bit number, and the command
  // reports what it reads back, not what it asked for.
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
  // The window still stands at 32767, 32767 from the Run before, so a place told unasked would
  // show up here.
  EXPECT_FALSE(Has(Out(), u"left"));
}

struct NoWaitCase {
  const char* name;
  bool answers;
  Status status;
};

void PrintTo(const NoWaitCase& row, std::ostream* out) { *out << row.name; }

class CliNoWaitTest : public CliTest,
                      public ::testing::WithParamInterface<NoWaitCase> {};

// With no time to wait, the resize is still queued exactly once, whether or not the program
// answers; only the status differs.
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

TEST_F(CliTest, CtrlCEndsSetsWaitForAProgramThatDoesNotAnswer) {
  ws.Window(notepad).answers = false;
  // The second wait is cut short, far before the 40000 ms are over.
  console.clock.interruptAtWait = 2;
  EXPECT_EQ(
      Run({u"set", u"--title", u"Блокнот", u"640x480", u"--timeout", u"40000"}),
      Status::kInterrupted);
  EXPECT_EQ(console.clock.waits, 2);
  // The requested size is printed before the wait; the line with the size obtained never comes,
  // because the command ends without reading it.
  EXPECT_EQ(Out(), u"Задано: 640 x 480\n");
  EXPECT_EQ(Err(), u"sizer-cli: прервано (Ctrl+C)\n");
}

TEST_F(CliTest, SetsMessagesShareTheTimeInOrderNoneGetsItAfresh) {
  // It answers the resize at 700 ms of 800, then stops answering: the
  // notification gets what is left, 100 ms.
  FakeWindow& w = ws.Window(notepad);
  // Silent at first, so the first message, kWmNull, stays unanswered until Wake.
  w.answers = false;
  console.clock.onWait = [&](int) {
    // 1700 is 700 ms after the clock's start at 1000. A count of one means that kWmNull is the
    // message still waiting, so the window is woken once and not again after kWmSize.
    if (console.clock.now >= 1700 && ws.sentMessages.size() == 1)
      ws.Wake(notepad);
  };
  // The program falls silent again as kWmSize is sent, so that message uses up what is left of the
  // time.
  ws.onSend = [&](const fakes::SentMessage& m) {
    if (m.message == winsys::kWmSize) w.answers = false;
  };
  // The notification goes unanswered, yet the status is kDone: the window already has the size
  // asked.
  EXPECT_EQ(
      Run({u"set", u"--title", u"Блокнот", u"640x480", u"--timeout", u"800"}),
      Status::kDone);
  // 1000 + 800. Had the second message got the full time afresh, the clock would stand at 2500.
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
  // Each monitor is its rectangle, its work area and its DPI. 144 against 96 is a scale of 1.5,
  // and the second monitor starts at x = 1280, so a window put at 1400 lies on it.
  ws.monitors = {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}, 96},
                 {{1280, 0, 3200, 1080}, {1280, 0, 3200, 1040}, 144}};
  EXPECT_EQ(
      Run({u"set", u"--title", u"Блокнот", u"640x480", u"--at", u"1400,100"}),
      Status::kDone)
      << std::string(Err().begin(), Err().end());
  EXPECT_TRUE(Has(Out(), u"Получено: 640 x 480"));
  // Still 640 x 480 from 1400, 100: the size asked is in the pixels of the new monitor and is not
  // multiplied by 1.5.
  EXPECT_EQ(ws.Window(notepad).rect, (winsys::Rect{1400, 100, 2040, 580}));
  // Makes sure that the window did change monitors; without that the size check would prove
  // nothing.
  EXPECT_EQ(ws.MonitorDpi(notepad), 144u);
}

TEST_F(CliTest, SeveralMatchesTouchNone) {
  // The same title as the fixture's second window, but from another process: --title alone cannot
  // tell the two apart.
  ws.Add({.title = u"Калькулятор", .rect = {5, 5, 50, 50}});
  EXPECT_EQ(Run({u"set", u"--title", u"Калькулятор", u"640x480"}),
            Status::kSeveralMatch);
  EXPECT_TRUE(ws.positionChanges.empty());
  EXPECT_TRUE(ws.sentMessages.empty());
}

TEST_F(CliTest, UsageErrorsTouchNothing) {
  // The target is a good one and the size is not, so the arguments must be checked before the
  // window is touched.
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640xабв"}),
            Status::kUsageError);
  EXPECT_TRUE(Has(Err(), u"«640xабв»"));
  EXPECT_TRUE(Out().empty());
  EXPECT_TRUE(ws.positionChanges.empty());
}

TEST_F(CliTest, WatchPrintsEachNewSizeOnceUntilTheWindowCloses) {
  // The fake calls this at each wait with the wait's number, which scripts the window's life.
  // Waits without a change, such as 4 and 6, must print nothing, and neither must the move at wait
  // 3, which keeps 640 x 480. At wait 5 the size is 1034 - 10 by 778 - 10, that is 1024 x 768.
  console.clock.onWait = [&](int wait) {
    FakeWindow& w = ws.Window(notepad);
    if (wait == 2) w.rect = {0, 0, 640, 480};
    if (wait == 3) w.rect = {10, 10, 650, 490};  // moved only
    if (wait == 5) w.rect = {10, 10, 1034, 778};
    if (wait == 7) ws.Close(notepad);
  };
  // The window's closing is the natural end of watch, hence kDone, though Err says why it ended.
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
  // Gives pick a window it could report if its delay ran out, so empty output shows that the
  // interrupt came first.
  ws.underPointer = calc;
  EXPECT_EQ(Run(GetParam().arguments), Status::kInterrupted);
  // The count equals the interrupted wait, so the command did not wait again after Ctrl+C.
  EXPECT_EQ(console.clock.waits, GetParam().atWait);
  EXPECT_EQ(Out(), GetParam().shownFirst);
  EXPECT_EQ(Err(), u"sizer-cli: прервано (Ctrl+C)\n");
}

// Watch goes through three waits without a change and has printed just the size it started with.
// Pick is stopped in its first wait, before it prints anything.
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
  // Added and then closed, so the handle is one that did name a window but no longer does.
  const winsys::Handle gone = ws.Add({.title = u"закрытое"});
  ws.Close(gone);
  EXPECT_EQ(Run({u"watch", u"--hwnd", cli::HandleText(gone)}),
            Status::kNoMatch);
  EXPECT_TRUE(Out().empty());
  // Found, then closed before the first look: nothing was watched.
  const winsys::Handle untitled = ws.Add({.title = u""});
  // Closes the window while its title is being read, that is, after the handle was found good and
  // before watch has read a size.
  ws.onTextLength = [&](winsys::Handle h) {
    if (h == untitled) ws.Close(h);
  };
  // A window with an empty title is listed under this text, and --title matches it. The status is
  // kClosed, not kNoMatch, because the window was found.
  EXPECT_EQ(Run({u"watch", u"--hwnd", cli::HandleText(untitled), u"--title",
                 u"(без заголовка)"}),
            Status::kClosed);
  EXPECT_TRUE(Out().empty());
  EXPECT_TRUE(Has(Err(), u"закрылось"));
}

TEST_F(CliTest, SetWhoseRestoreIsNotCarriedOutWithinTheTimeSaysSo) {
  FakeWindow& w = ws.Window(notepad);
  w.maximized = true;
  // The fake window ignores the request to restore it, so the command has to give up by its own
  // clock.
  w.restores = false;
  const std::uint64_t start = console.clock.now;
  // Its program answers: the window kept its state, nobody is blamed.
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640x480", u"--restore",
                 u"--timeout", u"800"}),
            Status::kOtherSize);
  EXPECT_TRUE(w.maximized);
  // Waiting for the restore is part of the same 800 ms, not added to it.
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

TEST_F(CliTest, PickClimbsFromTheControlUnderThePointerAfterTheDelay) {
  // A child of the second window. Pick must report the top-level window it belongs to, not the
  // control itself.
  const winsys::Handle button = ws.Add({.child = true, .parent = calc});
  // The pointer is put on the button during the delay, so finding it shows that the pointer is
  // read after the wait, not before.
  console.clock.onWait = [&](int) { ws.underPointer = button; };
  EXPECT_EQ(Run({u"pick", u"--delay", u"1.5", u"--json"}), Status::kDone);
  // 1000 at the start plus 1.5 seconds.
  EXPECT_EQ(console.clock.now, 2500u);
  EXPECT_TRUE(Has(Out(), u"\"listed\": \"Калькулятор\""));
  ws.underPointer = 0;
  // Cleared so that a wait in the next Run cannot put the pointer back on the button.
  console.clock.onWait = nullptr;
  EXPECT_EQ(Run({u"pick", u"--delay", u"0"}), Status::kNoMatch);
  EXPECT_TRUE(Has(Err(), u"нет окна"));
}

// The desktop window is in no Z order of top-level windows and is no
// top-level window itself, but the system describes it like any window.
TEST_F(CliTest, TheDesktopIsNoTargetHoweverItIsNamed) {
  // Marked as a child, so the fake does not treat it as top-level, yet its handle, class and
  // rectangle can be read.
  ws.Add({.handle = fakes::kDesktop,
          .className = u"#32769",
          .child = true,
          .rect = {0, 0, 1280, 1024}});
  ws.underPointer = fakes::kDesktop;
  // Three ways to reach the desktop: pick, the pointer option and its own handle. The desktop
  // exists in each, but the answer is the same as for a window that does not.
  for (const std::vector<std::u16string>& arguments :
       {std::vector<std::u16string>{u"pick", u"--delay", u"0"},
        std::vector<std::u16string>{u"get", u"--under-pointer"},
        std::vector<std::u16string>{u"get", u"--hwnd",
                                    cli::HandleText(fakes::kDesktop)}}) {
    EXPECT_EQ(Run(arguments), Status::kNoMatch)
        << std::string(arguments[1].begin(), arguments[1].end());
    EXPECT_TRUE(Out().empty());
  }
}

TEST_F(CliTest, HelpAndVersion) {
  EXPECT_EQ(Run({u"--help"}), Status::kDone);
  // Looks for the verbs and for details a script depends on: exit statuses, the spelling --title=,
  // the longest timeout and a key of the JSON output.
  for (const char16_t* part :
       {u"list", u"get", u"set", u"watch", u"pick", u"--size-of",
        u"Код завершения", u"  8  ", u"  130 ", u"/?", u"--title=", u"3600000",
        u"1280 x 720", u"\"actual\""})
    EXPECT_TRUE(Has(Out(), part));
  EXPECT_EQ(Run({u"help", u"set"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"--timeout"));
  // --delay belongs to pick, so the help for a single verb must leave it out.
  EXPECT_FALSE(Has(Out(), u"--delay"));
  EXPECT_EQ(Run({u"--version"}), Status::kDone);
  // Stops after the major number, so a new minor version does not break the test.
  EXPECT_TRUE(Has(Out(), u"sizer-cli 1."));
}

}  // namespace
