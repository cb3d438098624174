// sizer-cli's verbs over the fake window system: which window a command
// names, what list and get print, and the help; for what a real desktop
// gives only by chance or not at all.
#include <gtest/gtest.h>

#include "cli/handle_number.h"
#include "tests/support/case_name.h"
#include "tests/unit/cli/cli_fixture.h"

namespace cli_tests {
namespace {

// Both runs read the same fake windows, so the JSON form and the plain table are held to one set
// of facts.
TEST_F(CliTest, ListShowsTheListedWindowsInTheListsOrder) {
  EXPECT_EQ(Run({u"list", u"--json"}), Status::kDone);
  const std::size_t first = Out().find(u"\"listed\": \"Блокнот\"");
  const std::size_t second = Out().find(u"\"listed\": \"Калькулятор\"");
  // These stop the test before the offsets are compared: npos is the largest value, so a missing
  // second window would otherwise pass as coming after the first.
  ASSERT_NE(first, std::u16string::npos);
  ASSERT_NE(second, std::u16string::npos);
  EXPECT_LT(first, second);
  // The title keeps its outer spaces here, while "listed" above has them trimmed; --title is
  // matched against the trimmed form, as the TitleUntrimmed row shows.
  EXPECT_TRUE(Has(Out(), u"\"title\": \" Блокнот \""));
  EXPECT_TRUE(Has(Out(), u"\"process\": \"notepad.exe\""));
  // The rectangle is given by its edges, and the plain table below turns the same one into a size:
  // 900 - 100 = 800 and 650 - 50 = 600.
  EXPECT_TRUE(Has(Out(),
                  u"\"rect\": {\"left\": 100, \"top\": 50, \"right\": 900, "
                  u"\"bottom\": 650}"));
  EXPECT_FALSE(Has(Out(), u"скрытое"));
  EXPECT_EQ(Run({u"list"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"0x"));
  EXPECT_TRUE(Has(Out(), u"800 x 600"));
  EXPECT_TRUE(Err().empty());
}

// One command line and its outcome. `target` holds only the options that choose a window; the test
// puts `get --json` before them.
struct TargetCase {
  const char* name;
  std::vector<std::u16string> target;
  Status status;
  const char16_t* found = nullptr;  // with kDone: the title shown
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const TargetCase& row, std::ostream* out) { *out << row.name; }

class CliTargetTest : public CliTest,
                      public ::testing::WithParamInterface<TargetCase> {};

// The options narrow together: a window has to satisfy each one given. None left is kNoMatch, and
// more than one is kSeveralMatch, not a choice of the first.
TEST_P(CliTargetTest, NarrowsToOneWindowOrSaysWhy) {
  std::vector<std::u16string> args = {u"get", u"--json"};
  const TargetCase& c = GetParam();
  args.insert(args.end(), c.target.begin(), c.target.end());
  // Set for every row, so rows without these options also show that the foreground window gets no
  // preference: TitleWhole still finds Блокнот while the calculator is in front.
  ws.foreground = calc;
  ws.underPointer = calc;
  EXPECT_EQ(Run(args), c.status) << std::string(Err().begin(), Err().end());
  // `found` stays null in rows that expect no single window, so it is read only under kDone.
  if (c.status == Status::kDone) {
    EXPECT_TRUE(Has(Out(), c.found));
  }
  if (c.status == Status::kNoMatch || c.status == Status::kSeveralMatch) {
    EXPECT_FALSE(Err().empty());
  }
  // The candidates go to the output and the reason to the error stream, so a caller can see what
  // to narrow by.
  if (c.status == Status::kSeveralMatch) {
    EXPECT_TRUE(Has(Out(), u"Блокнот"));
    EXPECT_TRUE(Has(Out(), u"Калькулятор"));
  }
}

// Pairs of rows mark the edges of each rule. "к" is in both titles and is ambiguous, while "КАЛЬК"
// fits one in spite of its case. "CALC" finds calc.exe without the extension. A handle reaches
// even the hidden window that list leaves out.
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
  EXPECT_TRUE(Has(Out(), u"\"client\": {\"width\": 784, \"height\": 561}"));
  EXPECT_TRUE(Has(Out(), u"\"readout\": \"Размеры окна: 800 x 600\""));
  // A frame the system does not report is left out of the JSON altogether, not printed as zeros or
  // as a copy of the window's rectangle.
  EXPECT_FALSE(Has(Out(), u"\"frame\""));
  EXPECT_FALSE(Has(Out(), u"\"frameBorder\""));
  // The insets are taken off the window's rectangle side by side: 100 + 7 = 107, 50 + 0 = 50, 900
  // - 7 = 893, 650 - 7 = 643.
  ws.Window(notepad).visibleInset = winsys::Rect{7, 0, 7, 7};
  ASSERT_EQ(Run({u"get", u"--title", u"Блокнот", u"--json"}), Status::kDone);
  EXPECT_TRUE(Has(Out(),
                  u"\"frame\": {\"left\": 107, \"top\": 50, \"right\": 893, "
                  u"\"bottom\": 643}"));
  EXPECT_FALSE(Has(Out(), u"\"frameBorder\""));
  // Windows 11 draws a border inside the visible frame.
  ws.Window(notepad).frameBorder = 1;
  ASSERT_EQ(Run({u"get", u"--title", u"Блокнот", u"--json"}), Status::kDone);
  // The searched text starts with the end of the frame's object, which proves that frameBorder
  // stands beside "frame" and not inside it.
  EXPECT_TRUE(Has(Out(), u"643}, \"frameBorder\": 1"));
  ASSERT_EQ(Run({u"get", u"--title", u"Блокнот"}), Status::kDone);
  // The plain form gives the corner and the size instead of edges: 893 - 107 = 786 and 643 - 50 =
  // 593.
  EXPECT_TRUE(Has(Out(), u"Видимая рамка: 107, 50, 786 x 593, с границей 1"));
}

TEST_F(CliTest, CloakedWindowsAreListedOnlyWithAllAndGetSaysSo) {
  const winsys::Handle cloaked =
      ws.Add({.title = u"На другом рабочем столе", .cloaked = true});
  ASSERT_EQ(Run({u"list", u"--json"}), Status::kDone);
  EXPECT_FALSE(Has(Out(), u"На другом"));
  EXPECT_TRUE(Has(Out(), u"\"responding\": true, \"cloaked\": false"));
  ASSERT_EQ(Run({u"list", u"--all", u"--json"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"\"listed\": \"На другом рабочем столе\""));
  EXPECT_TRUE(Has(Out(), u"\"cloaked\": true"));
  // --all adds the cloaked windows to the usual ones; it does not switch to them alone.
  EXPECT_TRUE(Has(Out(), u"Блокнот"));
  ASSERT_EQ(Run({u"list", u"--all"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"обычное, вне экрана"));
  // Named by its handle, it is there to be seen and sized.
  EXPECT_EQ(Run({u"get", u"--title", u"На другом рабочем столе"}),
            Status::kNoMatch);
  // A handle bypasses the list that a title is searched in, so the window the title missed a
  // moment ago is found, and set accepts it too.
  ASSERT_EQ(Run({u"get", u"--hwnd", cli::HandleText(cloaked)}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"Вне экрана: да"));
  EXPECT_EQ(Run({u"set", u"--hwnd", cli::HandleText(cloaked), u"300x200"}),
            Status::kDone);
}

TEST_F(CliTest, AStoreAppIsItsOwnProcessAndItsFrameIsSized) {
  constexpr winsys::ProcessId kFrameHost = 20, kApp = 21;
  ws.processNames[kFrameHost] = u"ApplicationFrameHost.exe";
  ws.processNames[kApp] = u"Microsoft.Photos.exe";
  // The frame belongs to the host process and its child to the app. Everything below depends on
  // that split: the process is told from the child, but the window sized is the frame.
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
  // The host's name and number find nothing, since the app's process stands in for the host's when
  // windows are matched as well as when they are printed.
  EXPECT_EQ(Run({u"get", u"--process", u"ApplicationFrameHost"}),
            Status::kNoMatch);
  EXPECT_EQ(Run({u"get", u"--pid", u"20"}), Status::kNoMatch);
  EXPECT_EQ(Run({u"set", u"--process", u"microsoft.photos", u"--pid", u"21",
                 u"640x480"}),
            Status::kDone);
  ASSERT_FALSE(ws.positionChanges.empty());
  EXPECT_EQ(ws.positionChanges.back().h, frame);
  // The corner stays and only the size changes: 10 + 640 = 650 and 10 + 480 = 490.
  EXPECT_EQ(ws.Window(frame).rect, (winsys::Rect{10, 10, 650, 490}));
}

TEST_F(CliTest, SeveralMatchesTouchNone) {
  // This second window of the same title makes the command ambiguous. Neither may be moved or even
  // sent a message, so the count is settled before any sizing begins.
  ws.Add({.title = u"Калькулятор", .rect = {5, 5, 50, 50}});
  EXPECT_EQ(Run({u"set", u"--title", u"Калькулятор", u"640x480"}),
            Status::kSeveralMatch);
  EXPECT_TRUE(ws.positionChanges.empty());
  EXPECT_TRUE(ws.sentMessages.empty());
}

TEST_F(CliTest, UsageErrorsTouchNothing) {
  EXPECT_EQ(Run({u"set", u"--title", u"Блокнот", u"640xабв"}),
            Status::kUsageError);
  // The message quotes the whole argument, though its first half alone is a good number.
  EXPECT_TRUE(Has(Err(), u"«640xабв»"));
  EXPECT_TRUE(Out().empty());
  EXPECT_TRUE(ws.positionChanges.empty());
}

TEST_F(CliTest, TheDesktopIsNoTargetHoweverItIsNamed) {
  // The desktop is given its fixed handle and made a child, so that it can be found by pointer and
  // by handle, and the refusal is not just a failed lookup.
  ws.Add({.handle = fakes::kDesktop,
          .className = u"#32769",
          .child = true,
          .rect = {0, 0, 1280, 1024}});
  ws.underPointer = fakes::kDesktop;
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
  for (const char16_t* part :
       {u"list", u"get", u"set", u"watch", u"pick", u"--size-of",
        u"Код завершения", u"  8  ", u"  130 ", u"/?", u"--title=", u"3600000",
        u"1280 x 720", u"\"actual\""})
    EXPECT_TRUE(Has(Out(), part));
  EXPECT_EQ(Run({u"help", u"set"}), Status::kDone);
  EXPECT_TRUE(Has(Out(), u"--timeout"));
  // Help on one verb lists that verb's options; --delay belongs to pick and must not leak into it.
  EXPECT_FALSE(Has(Out(), u"--delay"));
  EXPECT_EQ(Run({u"--version"}), Status::kDone);
  // The text stops after the major number, so a new minor version does not fail the test.
  EXPECT_TRUE(Has(Out(), u"sizer-cli 1."));
}

}  // namespace
}  // namespace cli_tests
