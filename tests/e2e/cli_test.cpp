// sizer-cli as a script uses it, under Wine beside real windows of other
// programs: the same list as the main window, JSON that gives every title
// back unit for unit, each way of sizing, each exit status produced for
// real, watch and pick, and bad command lines that touch nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/cli_program.h"
#include "bench/wine_notepad.h"
#include "bench/wine_prefix.h"
#include "bench/winsys_probe.h"
#include "bench/x_input.h"
#include "protocol/line_protocol.h"
#include "size_notifications.h"
#include "sizer_session.h"
#include "test_names.h"

namespace bench {
namespace {

using Json = nlohmann::json;

// sizer-cli's exit statuses.
constexpr int kDone = 0;
constexpr int kUsageError = 2;
constexpr int kOtherSize = 3;
constexpr int kNoMatch = 4;
constexpr int kSeveralMatch = 5;
constexpr int kNotAnswering = 6;
constexpr int kClosed = 8;
constexpr int kInterrupted = 130;
// Ctrl+C ends a wait at once, and the program then ends; Wine may take a
// while to end its process on a loaded machine. Well short of the waits that
// Ctrl+C cuts in these tests.
constexpr Milliseconds kEndsAfterCtrlC{15000};

const Rect kPlace{40, 60, 440, 360};

std::string HandleArgument(Hwnd window) {
  return std::to_string(static_cast<std::uint32_t>(window));
}

std::string Shown(const CliResult& result) {
  return "status " + std::to_string(result.status) + "\nout: " + result.out +
         "\nerr: " + result.err;
}

// Whether the bytes are UTF-8 as the standard has it: no surrogates, no
// overlong forms, nothing beyond U+10FFFF.
bool IsStrictUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    int more = b < 0x80         ? 0
               : (b >> 5) == 6  ? 1
               : (b >> 4) == 14 ? 2
               : (b >> 3) == 30 ? 3
                                : -1;
    if (more < 0 || i + more >= bytes.size() + (more == 0 ? 1 : 0))
      return false;
    char32_t c = more == 0 ? b : b & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += more + 1;
  }
  return true;
}

// The JSON string that starts at `at` (its opening quote), as UTF-16 units,
// \uXXXX escapes of lone surrogates included: what a strict JSON library
// refuses, a title may hold.
std::u16string JsonStringAt(const std::string& json, std::size_t at) {
  std::string utf8;
  std::u16string units;
  const auto flush = [&] {
    units += FromUtf8(utf8);
    utf8.clear();
  };
  for (std::size_t i = at + 1; i < json.size() && json[i] != '"'; ++i) {
    if (json[i] != '\\') {
      utf8 += json[i];
      continue;
    }
    flush();
    const char kind = json[++i];
    if (kind == 'u') {
      units +=
          static_cast<char16_t>(std::stoul(json.substr(i + 1, 4), nullptr, 16));
      i += 4;
    } else {
      units += static_cast<char16_t>(kind);  // \" and \\ only
    }
  }
  flush();
  return units;
}

class CliTest : public ::testing::TestWithParam<Arch> {
 protected:
  CliTest() : session_(GetParam()) {}

  TargetProgram& Target() { return session_.Target(); }
  CliResult Cli(const std::vector<std::string>& arguments,
                Milliseconds limit = kLongWait) {
    return RunCli(GetParam(), arguments, limit);
  }
  Hwnd OpenAt(const std::string& title, const Rect& place = kPlace) {
    return Target().Open(title,
                         WindowOptions::At(place.left, place.top, place.Width(),
                                           place.Height()));
  }
  Rect Bounds(Hwnd window) { return Target().Info(window).bounds; }

  SizerSession session_;
};

TEST_P(CliTest, ListsWhatTheMainWindowListsInItsOrder) {
  for (const char* title :
       {"Зеркало", "alpha", "Alpha", "twin", "twin", "  padded  ", ""})
    Target().Open(title);
  Target().Open("hidden", WindowOptions::Hidden());
  SizerProgram& sizer = session_.StartSizer();
  const unsigned sizerProcess = Target().Info(sizer.MainWindow()).processId;
  const std::vector<std::string> shown =
      Target().Combo(sizer.Control(control::kWindow)).entries;

  const CliResult result = Cli({"list", "--json"});
  ASSERT_EQ(result.status, kDone) << Shown(result);
  const Json listed = Json::parse(result.out);
  std::vector<std::string> titles;
  for (const Json& window : listed) {
    // The utility's own window is another program's to sizer-cli.
    if (window["pid"].get<unsigned>() == sizerProcess) continue;
    titles.push_back(window["listed"].get<std::string>());
    const Hwnd h = window["handle"].get<std::uint32_t>();
    const Rect bounds = Bounds(h);
    EXPECT_EQ(window["rect"]["left"].get<int>(), bounds.left);
    EXPECT_EQ(window["rect"]["bottom"].get<int>(), bounds.bottom);
    EXPECT_EQ(window["state"], "normal");
    EXPECT_EQ(window["responding"], true);
  }
  EXPECT_EQ(titles, shown);

  const CliResult text = Cli({"list"});
  ASSERT_EQ(text.status, kDone) << Shown(text);
  EXPECT_NE(text.out.find("Зеркало"), std::string::npos) << text.out;
  EXPECT_TRUE(text.err.empty()) << text.err;
}

TEST_P(CliTest, JsonGivesEveryTitleBackUnitForUnit) {
  std::u16string huge = u"32000:";
  while (huge.size() < 32000) huge += u"Окно 窗口 \U0001F642 ";
  huge.resize(32000);
  if (huge.back() >= 0xD800 && huge.back() <= 0xDBFF) huge.back() = u'-';
  const std::vector<std::u16string> titles = {
      u"",
      huge,
      u"lone \xD83D high",
      u"\xDE42 lone low",
      u"\xDC00\xD800",
      u"\x05E9\x05DC\x05D5\x05DD \x0645\x0631\x062D\x0628\x0627 \x202E!",
      u"\x01\x02\t\n\r\x1b\x1f \x7f\"\\ quoted"};
  std::vector<Hwnd> windows;
  for (const std::u16string& title : titles)
    windows.push_back(Target().Open(ToUtf8(title)));
  for (std::size_t i = 0; i < titles.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(FromUtf8(Target().Title(windows[i])), titles[i]);
    const CliResult result =
        Cli({"get", "--hwnd", HandleArgument(windows[i]), "--json"});
    ASSERT_EQ(result.status, kDone) << Shown(result);
    EXPECT_TRUE(IsStrictUtf8(result.out));
    const std::size_t key = result.out.find("\"title\": ");
    ASSERT_NE(key, std::string::npos);
    EXPECT_EQ(JsonStringAt(result.out, key + 9), titles[i]);
    const bool lone = titles[i].find_first_of(u"\xD800\xD83D\xDC00\xDE42") !=
                      std::u16string::npos;
    if (!lone) {
      const Json window = Json::parse(result.out);
      EXPECT_EQ(FromUtf8(window["title"].get<std::string>()), titles[i]);
    }
  }
  // Text for people through a pipe is UTF-8 too, with the unpaired halves
  // replaced.
  const CliResult table = Cli({"list"});
  ASSERT_EQ(table.status, kDone);
  EXPECT_TRUE(IsStrictUtf8(table.out));
  EXPECT_NE(table.out.find("lone \xEF\xBF\xBD high"), std::string::npos);
}

// Text for people shows what a console or a pipe would obey: a title that
// turns its direction or breaks its line cannot pass for another.
TEST_P(CliTest, TextShowsWhatWouldTurnOrBreakATitle) {
  const Hwnd window = Target().Open(
      ToUtf8(u"invoice\u202Efdp.exe \u2066x\u2069 one\u0085two\u2028three"));
  const CliResult result = Cli({"get", "--hwnd", HandleArgument(window)});
  ASSERT_EQ(result.status, kDone) << Shown(result);
  EXPECT_NE(result.out.find("Заголовок: invoice<U+202E>fdp.exe "
                            "<U+2066>x<U+2069> one<U+0085>two<U+2028>three\n"),
            std::string::npos)
      << result.out;
  for (const char* raw :
       {"\xE2\x80\xAE", "\xE2\x81\xA6", "\xC2\x85", "\xE2\x80\xA8"})
    EXPECT_EQ(result.out.find(raw), std::string::npos) << result.out;
}

struct SetCase {
  const char* name;
  std::vector<std::string> options;
};

void PrintTo(const SetCase& row, std::ostream* out) { *out << row.name; }

class CliSetTest : public ::testing::TestWithParam<std::tuple<Arch, SetCase>> {
};

TEST_P(CliSetTest, GivesTheBoxAskedForTheSize) {
  const Arch arch = std::get<0>(GetParam());
  const SetCase& c = std::get<1>(GetParam());
  SizerSession session(arch);
  TargetProgram& target = session.Target();
  const Hwnd window = target.Open(
      "set target", WindowOptions::At(kPlace.left, kPlace.top, kPlace.Width(),
                                      kPlace.Height()));
  const bool maximised = std::find(c.options.begin(), c.options.end(),
                                   "--restore") != c.options.end();
  if (maximised) {
    target.ShowAs(window, "maximize");
    ASSERT_TRUE(
        WaitUntil([&] { return target.Info(window).style & 0x01000000; }));
  }
  std::vector<std::string> arguments = {"set", "--title", "set target",
                                        "640x480"};
  arguments.insert(arguments.end(), c.options.begin(), c.options.end());
  const CliResult result = RunCli(arch, arguments);
  ASSERT_EQ(result.status, kDone) << Shown(result);
  const std::string mode = std::string(c.name);
  const int height =
      mode == "LessTaskbar" ? 480 - target.Taskbar().Height() : 480;
  EXPECT_NE(result.out.find("Получено: 640 x " + std::to_string(height)),
            std::string::npos)
      << result.out;

  const WindowInfo info = target.Info(window);
  const Rect box = mode == "Client" ? info.client : info.bounds;
  EXPECT_EQ(box.Width(), 640) << info.bounds;
  EXPECT_EQ(box.Height(), height) << info.bounds;
  if (mode == "At") {
    EXPECT_EQ(info.bounds.left, -8);
    EXPECT_EQ(info.bounds.top, 20);
  } else if (mode == "Center") {
    const Rect work = target.WorkArea(window);
    EXPECT_LE(std::abs(info.bounds.CenterX() - work.CenterX()), 1) << work;
    EXPECT_LE(std::abs(info.bounds.CenterY() - work.CenterY()), 1) << work;
  } else if (!maximised) {
    EXPECT_EQ(info.bounds.left, kPlace.left);
    EXPECT_EQ(info.bounds.top, kPlace.top);
  }
  if (maximised) {
    EXPECT_FALSE(info.style & 0x01000000);  // WS_MAXIMIZE
  }
  if (mode == "Visible") {
    EXPECT_NE(result.err.find("видимую рамку"), std::string::npos)
        << result.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CliSetTest,
    ::testing::Combine(
        ::testing::Values(Arch::X86_64, Arch::I686),
        ::testing::Values(SetCase{"Outer", {}},
                          SetCase{"Client", {"--size-of", "client"}},
                          // Wine reports no visible frame: outer, and says so.
                          SetCase{"Visible", {"--size-of=visible"}},
                          SetCase{"LessTaskbar", {"--taskbar"}},
                          SetCase{"At", {"--at", "-8,20"}},
                          SetCase{"Center", {"--center"}},
                          SetCase{"Restore", {"--restore"}})),
    [](const auto& info) {
      return ArchName(std::get<0>(info.param)) + "_" +
             std::get<1>(info.param).name;
    });

// A console whose code page cannot show Cyrillic or Chinese still shows the
// title right: sizer-cli writes to a console with the wide console API.
TEST_P(CliTest, ToAConsoleEveryTitleShowsRightWhateverItsCodePage) {
  const std::string title = "Окно цели 窗口";
  const Hwnd window = Target().Open(title);
  std::string executable = "Z:" + CliExecutable(GetParam());
  std::replace(executable.begin(), executable.end(), '/', '\\');
  // script gives Wine a terminal, and so the program a console.
  const std::string command = "wine cmd /c \"chcp 437 & " + executable +
                              " get --hwnd " + HandleArgument(window) + "\"";
  std::vector<std::string> environment = WineEnvironment(Bench().wine);
  environment.push_back("LC_ALL=C.UTF-8");
  std::string output;
  EXPECT_EQ(
      RunCommand({"script", "-qc", command, "/dev/null"},
                 ProcessOptions{environment, false, ""}, kLongWait, &output),
      0);
  EXPECT_NE(output.find("Active code page: 437"), std::string::npos) << output;
  EXPECT_NE(output.find("Заголовок: " + title), std::string::npos) << output;
}

// Titles that differ only by what shows as nothing look different.
TEST_P(CliTest, TextShowsEveryInvisibleFormatCharacterOfATitle) {
  const std::u16string titles[] = {u"AB", u"A\u200BB", u"A\u2060B", u"\uFEFFAB",
                                   u"A\u00ADB"};
  for (const std::u16string& title : titles) Target().Open(ToUtf8(title));
  const CliResult result = Cli({"list"});
  ASSERT_EQ(result.status, kDone) << Shown(result);
  for (const char* shown : {" AB\n", "A<U+200B>B\n", "A<U+2060>B\n",
                            "<U+FEFF>AB\n", "A<U+00AD>B\n"})
    EXPECT_NE(result.out.find(shown), std::string::npos) << shown << "\n"
                                                         << result.out;
  for (const char* raw :
       {"\xE2\x80\x8B", "\xE2\x81\xA0", "\xEF\xBB\xBF", "\xC2\xAD"})
    EXPECT_EQ(result.out.find(raw), std::string::npos) << result.out;
}

TEST_P(CliTest, AWindowItsProgramLimitsTakesAnotherSize) {
  const Hwnd window = OpenAt("limited");
  Target().LimitSize(window, 500, 400);
  const CliResult result = Cli({"set", "--title", "limited", "800", "600"});
  EXPECT_EQ(result.status, kOtherSize) << Shown(result);
  EXPECT_NE(result.out.find("Задано: 800 x 600"), std::string::npos);
  EXPECT_NE(result.out.find("Получено: 500 x 400"), std::string::npos);
  EXPECT_EQ(Bounds(window).Width(), 500);
}

TEST_P(CliTest, AProgramThatStoppedAnsweringKeepsNobodyWaiting) {
  const Hwnd window = OpenAt("hung");
  Target().Hang(9000);
  const auto start = std::chrono::steady_clock::now();
  const CliResult result =
      Cli({"set", "--title", "hung", "640x480", "--timeout", "1000"});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(result.status, kNotAnswering) << Shown(result);
  EXPECT_NE(result.err.find("не отвечает"), std::string::npos);
  // The timeout and Wine's start of a program, nothing more.
  EXPECT_LT(took, std::chrono::milliseconds(4000));
  // Even the list does not wait for it, and tells, once the system takes it
  // for hung (after five seconds).
  std::this_thread::sleep_until(start + Milliseconds(5800));
  const CliResult listed =
      Cli({"get", "--title", "hung", "--json"}, kShortWait);
  ASSERT_EQ(listed.status, kDone) << Shown(listed);
  EXPECT_EQ(Json::parse(listed.out)["responding"], false);
  EXPECT_EQ(Cli({"list"}, kShortWait).status, kDone);
  // The queued resize is made once it answers again.
  EXPECT_TRUE(WaitUntil([&] { return Bounds(window).Width() == 640; },
                        Milliseconds(15000)))
      << Bounds(window);
}

TEST_P(CliTest, AProgramThatAnswersWithinTheTimeoutIsSized) {
  constexpr Milliseconds kStall{1500};
  constexpr Milliseconds kTimeout{8000};
  const Hwnd window = OpenAt("slow");
  Target().TakeEvents(window);
  // From the command's first message on, not from before Wine has started
  // the command, which could use the stall up.
  Target().StallWhenReached(window, static_cast<int>(kStall.count()));
  const auto start = std::chrono::steady_clock::now();
  const CliResult result = Cli({"set", "--title", "slow", "640x480",
                                "--timeout", std::to_string(kTimeout.count())});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(result.status, kDone) << Shown(result);
  EXPECT_EQ(Bounds(window).Width(), 640);
  const std::vector<std::string> events = Target().TakeEvents(window);
  EXPECT_TRUE(!events.empty() && events.front().starts_with("stalled:"))
      << ::testing::PrintToString(events);
  // It waited out the stall, and not its whole time once the program had
  // answered.
  EXPECT_GE(took, kStall);
  EXPECT_LT(took, kTimeout);
}

TEST_P(CliTest, AWindowThatClosesBeforeItsResizeIsReported) {
  const Hwnd window = OpenAt("closing");
  Target().CloseWhenAsked(window);
  const CliResult result = Cli({"set", "--title", "closing", "640x480"});
  EXPECT_EQ(result.status, kClosed) << Shown(result);
  EXPECT_FALSE(Target().Exists(window));
}

TEST_P(CliTest, SeveralMatchesAreListedAndNoneIsTouched) {
  const Hwnd first = OpenAt("twin");
  const Hwnd second = OpenAt("twin", Rect{500, 60, 700, 260});
  const CliResult result = Cli({"set", "--title", "twin", "640x480"});
  EXPECT_EQ(result.status, kSeveralMatch) << Shown(result);
  // A header line and one line for each.
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 3)
      << result.out;
  EXPECT_EQ(Bounds(first), kPlace);
  EXPECT_EQ(Bounds(second), (Rect{500, 60, 700, 260}));
  const CliResult json = Cli({"get", "--title", "twin", "--json"});
  EXPECT_EQ(json.status, kSeveralMatch);
  EXPECT_EQ(Json::parse(json.out).size(), 2u);
}

// As a Russian keyboard types it: the Cyrillic х between the numbers.
TEST_P(CliTest, TheCyrillicXSeparatesTheSize) {
  const Hwnd window = OpenAt("cyrillic x");
  const CliResult result = Cli({"set", "--title", "cyrillic x", "640х480"});
  EXPECT_EQ(result.status, kDone) << Shown(result);
  EXPECT_EQ(Bounds(window).Width(), 640);
  EXPECT_EQ(Bounds(window).Height(), 480);
}

TEST_P(CliTest, WineNotepadIsSizedByItsProcessName) {
  WineNotepad notepad(Target());
  const CliResult result =
      Cli({"set", "--process", "notepad", "700x500", "--at", "10,10"});
  EXPECT_EQ(result.status, kDone) << Shown(result);
  EXPECT_EQ(Bounds(notepad.Window()), (Rect{10, 10, 710, 510}));
  // The command waited for Notepad to handle the notification, on which it
  // lays its edit control out.
  EXPECT_TRUE(notepad.EditFitsTheClientArea());
}

// The one size notification tells the window the client area it has once
// the resize is made, whether its program answers at once or after a
// while; a client area measured before would be the old one.
TEST_P(CliTest, TheNotificationTellsTheClientAreaTheWindowHas) {
  for (const int hang : {0, 2000}) {
    SCOPED_TRACE(hang);
    const std::string title = "told " + std::to_string(hang);
    const Hwnd window = OpenAt(title);
    Target().TakeEvents(window);
    if (hang) Target().Hang(hang);
    const CliResult result =
        Cli({"set", "--title", title, "640x480", "--timeout", "15000"});
    ASSERT_EQ(result.status, kDone) << Shown(result);
    // Awaited by the command; a second one would be in within a second.
    const std::vector<std::string> events = EventsUntil(
        Target(), window, [](const auto&) { return false; },
        Milliseconds(1000));
    EXPECT_EQ(
        SizeNotifications(events),
        std::vector<std::string>{ClientAreaNotification(Target().Info(window))})
        << ::testing::PrintToString(events);
  }
}

// The whole time given is waited for a program that answers within it,
// even once the system takes it for hung (after five seconds).
TEST_P(CliTest, ALongTimeoutIsWaitedWhole) {
  const Hwnd window = OpenAt("busy");
  Target().Hang(9000);
  const auto start = std::chrono::steady_clock::now();
  const CliResult result =
      Cli({"set", "--title", "busy", "640x480", "--timeout", "20000"});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(result.status, kDone) << Shown(result);
  EXPECT_GE(took, Milliseconds(9000));
  EXPECT_LT(took, Milliseconds(20000));
  EXPECT_EQ(Bounds(window).Width(), 640);
}

// 0 waits for nothing: the resize is queued and made once the program
// answers, and the command does not wait for that.
TEST_P(CliTest, TimeoutZeroQueuesAndWaitsForNothing) {
  const Hwnd window = OpenAt("no wait");
  Target().Hang(8000);
  const auto start = std::chrono::steady_clock::now();
  const CliResult result =
      Cli({"set", "--title", "no wait", "640x480", "--timeout", "0"});
  EXPECT_LT(std::chrono::steady_clock::now() - start, Milliseconds(4000));
  EXPECT_EQ(result.status, kNotAnswering) << Shown(result);
  EXPECT_NE(result.out.find("Задано: 640 x 480"), std::string::npos);
  EXPECT_TRUE(WaitUntil([&] { return Bounds(window).Width() == 640; },
                        Milliseconds(15000)))
      << Bounds(window);
}

TEST_P(CliTest, CtrlCEndsSetsWaitForAProgramThatDoesNotAnswer) {
  OpenAt("stuck");
  Target().Hang(30000);
  RunningCli running(
      GetParam(), {"set", "--title", "stuck", "640x480", "--timeout", "60000"});
  // Time for Wine to start it and for it to take over Ctrl+C.
  std::this_thread::sleep_for(Milliseconds(4000));
  running.Interrupt();
  const CliResult result = running.Finish(kEndsAfterCtrlC);
  EXPECT_EQ(result.status, kInterrupted) << Shown(result);
  EXPECT_NE(result.err.find("прервано"), std::string::npos) << result.err;
}

// "Done" only when it is done: the place is read back as the size is.
TEST_P(CliTest, APlaceTheSystemDoesNotGiveIsReportedWithBoth) {
  const Hwnd window = OpenAt("far");
  const CliResult result = Cli(
      {"set", "--title", "far", "640x480", "--at", "100000,100000", "--json"});
  EXPECT_EQ(result.status, kOtherSize) << Shown(result);
  const Json sizes = Json::parse(result.out);
  EXPECT_EQ(sizes["requested"]["left"], 100000);
  EXPECT_EQ(sizes["requested"]["top"], 100000);
  EXPECT_EQ(sizes["actual"]["left"], Bounds(window).left);
  EXPECT_EQ(sizes["actual"]["top"], Bounds(window).top);
  EXPECT_NE(Bounds(window).left, 100000);
  EXPECT_NE(result.err.find("не там, где задано"), std::string::npos)
      << result.err;
}

// Centred for the size it took, not the size asked.
TEST_P(CliTest, AWindowLimitedByItsProgramIsCentredAsItIs) {
  const Hwnd window = OpenAt("limited centre");
  Target().LimitSize(window, 500, 400);
  const CliResult result =
      Cli({"set", "--title", "limited centre", "900x700", "--center"});
  EXPECT_EQ(result.status, kOtherSize) << Shown(result);
  const Rect bounds = Bounds(window);
  const Rect work = Target().WorkArea(window);
  EXPECT_EQ(bounds.Width(), 500);
  EXPECT_LE(std::abs(bounds.CenterX() - work.CenterX()), 1) << work << bounds;
  EXPECT_LE(std::abs(bounds.CenterY() - work.CenterY()), 1) << work << bounds;
  EXPECT_EQ(result.err.find("не там"), std::string::npos) << result.err;
}

// Nothing is read back from a program that does not answer; the place
// asked is told as the size is.
TEST_P(CliTest, SetJsonOfAQueuedResizeHoldsThePlaceAsked) {
  OpenAt("hung place");
  Target().Hang(4000);
  const CliResult result = Cli({"set", "--title", "hung place", "640x480",
                                "--at", "10,20", "--json", "--timeout", "500"});
  EXPECT_EQ(result.status, kNotAnswering) << Shown(result);
  const Json json = Json::parse(result.out);
  EXPECT_EQ(json["requested"],
            Json({{"width", 640}, {"height", 480}, {"left", 10}, {"top", 20}}));
  EXPECT_FALSE(json.contains("actual"));
}

TEST_P(CliTest, AMinimisedWindowSizedWithoutRestoreSaysRestoreWouldRestoreIt) {
  const Hwnd window = OpenAt("iconic");
  Target().ShowAs(window, "minimize");
  ASSERT_TRUE(
      WaitUntil([&] { return Target().Info(window).style & 0x20000000; }));
  const CliResult result = Cli({"set", "--title", "iconic", "640x480"});
  EXPECT_EQ(result.status, kOtherSize) << Shown(result);
  EXPECT_NE(result.err.find("--restore восстановит"), std::string::npos)
      << result.err;
}

// A store app's frame, played by two programs as Windows 10 and 11 make
// it: a frame window of the frame host's class, with the app's own window,
// of another process, inside it. The app's process is the one shown and
// matched; the frame is the one sized.
TEST_P(CliTest, AnAppsFrameShowsTheAppsProcessAndIsSized) {
  WindowOptions frameOptions = WindowOptions::At(
      kPlace.left, kPlace.top, kPlace.Width(), kPlace.Height());
  frameOptions.className = "ApplicationFrameWindow";
  const Hwnd frame = Target().Open("app frame", frameOptions);
  TargetProgram app(GetParam());
  ASSERT_NE(
      app.AddChild(frame, "Windows.UI.Core.CoreWindow", Rect{0, 0, 200, 100}),
      0u);
  const std::string appProcess = std::to_string(app.ProcessId());

  const CliResult got = Cli({"get", "--title", "app frame", "--json"});
  ASSERT_EQ(got.status, kDone) << Shown(got);
  const Json window = Json::parse(got.out);
  EXPECT_EQ(window["handle"].get<std::uint32_t>(), frame);
  EXPECT_EQ(window["pid"].get<unsigned>(), app.ProcessId());
  EXPECT_EQ(window["cloaked"], false);
  EXPECT_EQ(window["elevated"], false);
  const std::string frameHost = std::to_string(Target().ProcessId());
  EXPECT_EQ(Cli({"get", "--pid", frameHost, "--title", "app frame"}).status,
            kNoMatch);

  const CliResult set = Cli({"set", "--pid", appProcess, "600x400"});
  EXPECT_EQ(set.status, kDone) << Shown(set);
  EXPECT_EQ(Bounds(frame).Width(), 600);
  EXPECT_EQ(Bounds(frame).Height(), 400);
}

TEST_P(CliTest, WatchPrintsEachNewSizeOnceAndEndsWhenTheWindowCloses) {
  const Hwnd window = OpenAt("watched");
  RunningCli watch(GetParam(), {"watch", "--title", "watched"});
  // Each size held long enough for the watch to see it.
  const auto hold = [] { std::this_thread::sleep_for(Milliseconds(700)); };
  hold();
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{500, 400}, {500, 400}, {640, 480}}) {
    Target().Resize(window, width, height);
    hold();
  }
  Target().Close(window);
  const CliResult result = watch.Finish(kShortWait);
  EXPECT_EQ(result.status, kDone) << Shown(result);
  EXPECT_EQ(result.out,
            "Размеры окна: 400 x 300\nРазмеры окна: 500 x 400\n"
            "Размеры окна: 640 x 480\n");
  EXPECT_NE(result.err.find("закрылось"), std::string::npos) << result.err;
}

TEST_P(CliTest, WatchOfAWindowGoneAtTheStartFindsNone) {
  const Hwnd window = OpenAt("gone");
  Target().Close(window);
  const CliResult result =
      Cli({"watch", "--hwnd", HandleArgument(window)}, kShortWait);
  EXPECT_EQ(result.status, kNoMatch) << Shown(result);
  EXPECT_TRUE(result.out.empty()) << result.out;
}

// Ctrl+C ends each wait at once, with its own status: the watch of a window
// that stays, and pick's delay.
TEST_P(CliTest, CtrlCEndsEveryWaitWithItsStatus) {
  OpenAt("watched");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"watch", "--title", "watched"},
        std::vector<std::string>{"pick", "--delay", "600"}}) {
    SCOPED_TRACE(arguments[0]);
    RunningCli running(GetParam(), arguments);
    // Time for Wine to start it and for it to take over Ctrl+C.
    std::this_thread::sleep_for(Milliseconds(4000));
    running.Interrupt();
    const CliResult result = running.Finish(kEndsAfterCtrlC);
    EXPECT_EQ(result.status, kInterrupted) << Shown(result);
    EXPECT_NE(result.err.find("прервано"), std::string::npos) << result.err;
  }
}

TEST_P(CliTest, PickOverAControlGivesItsTopLevelWindow) {
  const Hwnd window = OpenAt("picked");
  const Hwnd button = Target().AddButton(window, Rect{20, 20, 120, 40}, "OK");
  const Rect place = Target().Info(button).bounds;
  MovePointer(place.CenterX(), place.CenterY());
  const CliResult result = Cli({"pick", "--delay", "0", "--json"});
  ASSERT_EQ(result.status, kDone) << Shown(result);
  const Json picked = Json::parse(result.out);
  EXPECT_EQ(picked["handle"].get<std::uint32_t>(),
            static_cast<std::uint32_t>(window));
  EXPECT_EQ(picked["listed"], "picked");
  // The pointer names the same window as a target.
  const CliResult under = Cli({"get", "--under-pointer", "--json"});
  ASSERT_EQ(under.status, kDone) << Shown(under);
  EXPECT_EQ(Json::parse(under.out)["handle"], picked["handle"]);
}

// The bare desktop under the pointer, and the desktop window by its handle:
// no target, whichever verb names it.
TEST_P(CliTest, TheDesktopIsNoTargetHoweverItIsNamed) {
  WinsysProbe probe(GetParam());
  const Hwnd desktop = probe.GetDesktopWindow();
  Rect screen;
  ASSERT_TRUE(probe.GetWindowRect(desktop, screen));
  const int x = screen.right - 4, y = screen.top + 4;
  ASSERT_EQ(probe.WindowFromPoint(x, y), desktop);
  MovePointer(x, y);
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"pick", "--delay", "0", "--json"},
        std::vector<std::string>{"get", "--under-pointer", "--json"},
        std::vector<std::string>{"get", "--hwnd", HandleArgument(desktop)}}) {
    SCOPED_TRACE(arguments[1]);
    const CliResult result = Cli(arguments);
    EXPECT_EQ(result.status, kNoMatch) << Shown(result);
    EXPECT_TRUE(result.out.empty()) << result.out;
  }
}

// Every way of asking for the help, /? as Windows programs take it among
// them, through Wine's reading of the command line.
TEST_P(CliTest, TheHelpAnswersEveryWayOfAsking) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"/?"}, std::vector<std::string>{"-h"},
        std::vector<std::string>{"set", "/?"},
        std::vector<std::string>{"help", "set"}}) {
    SCOPED_TRACE(arguments[0]);
    const CliResult result = Cli(arguments);
    EXPECT_EQ(result.status, kDone) << Shown(result);
    EXPECT_NE(result.out.find("sizer-cli set ОКНО РАЗМЕР"), std::string::npos)
        << result.out;
    EXPECT_TRUE(result.err.empty()) << result.err;
  }
}

struct BadCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
};

void PrintTo(const BadCase& row, std::ostream* out) { *out << row.name; }

class CliBadInputTest
    : public ::testing::TestWithParam<std::tuple<Arch, BadCase>> {};

TEST_P(CliBadInputTest, SaysWhatIsWrongAndTouchesNothing) {
  const Arch arch = std::get<0>(GetParam());
  const BadCase& c = std::get<1>(GetParam());
  SizerSession session(arch);
  TargetProgram& target = session.Target();
  const Hwnd window = target.Open(
      "untouched", WindowOptions::At(kPlace.left, kPlace.top, kPlace.Width(),
                                     kPlace.Height()));
  target.TakeEvents(window);
  const CliResult result = RunCli(arch, c.arguments);
  EXPECT_EQ(result.status, c.status) << Shown(result);
  EXPECT_FALSE(result.err.empty());
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'),
            c.status == kUsageError ? 2 : 1)
      << result.err;
  EXPECT_TRUE(result.out.empty()) << result.out;
  EXPECT_EQ(target.Info(window).bounds, kPlace);
  for (const std::string& event : target.TakeEvents(window))
    EXPECT_EQ(event.rfind("poschanged", 0), std::string::npos) << event;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliBadInputTest,
    ::testing::Combine(
        ::testing::Values(Arch::X86_64, Arch::I686),
        ::testing::Values(
            BadCase{"NoVerb", {}, kUsageError},
            BadCase{
                "UnknownVerb", {"resize", "--title", "untouched"}, kUsageError},
            BadCase{"UnknownOption",
                    {"set", "--title", "untouched", "1x1", "--force"},
                    kUsageError},
            BadCase{"OptionOfAnotherVerb", {"list", "--center"}, kUsageError},
            BadCase{"MissingValue", {"set", "1x1", "--title"}, kUsageError},
            BadCase{"DoubledOption",
                    {"set", "--title", "untouched", "--title", "x", "1x1"},
                    kUsageError},
            BadCase{"NoSize", {"set", "--title", "untouched"}, kUsageError},
            BadCase{"SizeNoNumber",
                    {"set", "--title", "untouched", "12.5x10"},
                    kUsageError},
            BadCase{"SizeTooLarge",
                    {"set", "--title", "untouched", "800", "2147483648"},
                    kUsageError},
            // A doubled separator, not the height x480 in hexadecimal.
            BadCase{"SizeDoubledSeparator",
                    {"set", "--title", "untouched", "640xx480"},
                    kUsageError},
            BadCase{"SizeLetters",
                    {"set", "--title", "untouched", "широкоxвысоко"},
                    kUsageError},
            BadCase{"NoTarget", {"set", "800x600"}, kUsageError},
            // As a script's empty variable gives them.
            BadCase{
                "EmptyWholeTitle", {"set", "--title", "", "1x1"}, kUsageError},
            BadCase{
                "EmptyTitlePart", {"set", "--title-has=", "1x1"}, kUsageError},
            BadCase{
                "EmptyProcess", {"set", "--process", "", "1x1"}, kUsageError},
            BadCase{"HandleNamingNothing",
                    {"set", "--hwnd", "0x7FFF0000", "1x1"},
                    kNoMatch},
            BadCase{"TitleNamingNothing",
                    {"set", "--title", "nobody", "1x1"},
                    kNoMatch})),
    [](const auto& info) {
      return ArchName(std::get<0>(info.param)) + "_" +
             std::get<1>(info.param).name;
    });

INSTANTIATE_TEST_SUITE_P(Arch, CliTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
