// Layouts under Wine, both builds: windows of several programs (Wine's own
// Notepad and WineMine, the helper's) saved, moved and resized, and brought
// back exactly; a program closed and opened again, two windows of one
// program and class told apart by title, a changed title, a saved window
// not open, a maximised one and a program that does not answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/bench_error.h"
#include "bench/cli_program.h"
#include "bench/wait_until.h"
#include "bench/wine_notepad.h"
#include "bench/wine_prefix.h"
#include "sizer_session.h"
#include "test_names.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kDone = 0;
constexpr int kUsageError = 2;
constexpr int kNoMatch = 4;
constexpr int kNotAnswering = 6;
constexpr unsigned kMaximizedStyle = 0x01000000;  // WS_MAXIMIZE

std::string Shown(const CliResult& result) {
  return "status " + std::to_string(result.status) + "\nout: " + result.out +
         "\nerr: " + result.err;
}

std::string Handle(Hwnd window) {
  return std::to_string(static_cast<std::uint32_t>(window));
}

// Wine's WineMine, another program nobody here wrote.
class WineMine {
 public:
  explicit WineMine(TargetProgram& observer)
      : observer_(observer),
        process_({"wine", "winemine"},
                 ProcessOptions{WineEnvironment(Bench().wine), false,
                                Bench().LogFile("winemine.log")}) {
    if (!WaitUntil(
            [&] {
              window_ = observer_.Find("WineMine", "");
              return window_ != 0 && observer_.Info(window_).visible;
            },
            kLongWait))
      throw BenchError("WineMine did not show");
  }
  ~WineMine() {
    process_.Kill();
    WaitUntil([&] { return observer_.Find("WineMine", "") == 0; });
  }
  Hwnd Window() const { return window_; }

 private:
  TargetProgram& observer_;
  ChildProcess process_;
  Hwnd window_ = 0;
};

class LayoutsTest : public ::testing::TestWithParam<Arch> {
 protected:
  LayoutsTest() : session_(GetParam()) { fs::remove(File()); }

  TargetProgram& Target() { return session_.Target(); }
  fs::path File() const {
    return fs::path(Bench().workDir) /
           ("layouts-" + std::string(ArchName(GetParam())) + ".ini");
  }
  CliResult Cli(std::vector<std::string> arguments) {
    std::string path = "Z:" + File().string();
    std::replace(path.begin(), path.end(), '/', '\\');
    arguments.push_back("--config");
    arguments.push_back(path);
    return RunCli(GetParam(), arguments);
  }
  Rect Bounds(Hwnd window) { return Target().Info(window).bounds; }
  // Moves and resizes a window of any program, as a user would, without
  // sizer-cli's layouts.
  void Displace(Hwnd window, const Rect& to) {
    const CliResult moved =
        RunCli(GetParam(),
               {"set", "--hwnd", Handle(window), std::to_string(to.Width()),
                std::to_string(to.Height()), "--at",
                std::to_string(to.left) + "," + std::to_string(to.top)});
    ASSERT_EQ(moved.status, kDone) << Shown(moved);
  }
  // The saved boxes by window, from what `layout save` saved: each
  // saved window's box as `layouts --json` lists it, by its title.
  std::map<std::string, Rect> SavedBoxes() {
    const CliResult listed = Cli({"layouts", "--json"});
    EXPECT_EQ(listed.status, kDone) << Shown(listed);
    std::map<std::string, Rect> boxes;
    const Json layouts = Json::parse(listed.out);
    for (const Json& w : layouts["layouts"][0]["windows"]) {
      const Json& box = w["box"];
      const int left = box["left"], top = box["top"];
      boxes[w["title"].get<std::string>()] = {left, top,
                                              left + box["width"].get<int>(),
                                              top + box["height"].get<int>()};
    }
    return boxes;
  }

  SizerSession session_;
};

TEST_P(LayoutsTest, WindowsOfSeveralProgramsComeBackExactly) {
  const Hwnd first =
      Target().Open("План А", WindowOptions::At(20, 30, 400, 300));
  const Hwnd second =
      Target().Open("План Б", WindowOptions::At(450, 40, 380, 320));
  const Hwnd large =
      Target().Open("Большое", WindowOptions::At(100, 500, 500, 300));
  Target().ShowAs(large, "maximize");
  std::optional<WineNotepad> notepad(Target());
  WineMine mines(Target());
  Displace(notepad->Window(), {600, 400, 1100, 800});
  Displace(mines.Window(), {900, 60, 1100, 330});
  const Rect notepadBox = Bounds(notepad->Window());
  const Rect minesBox = Bounds(mines.Window());

  const CliResult saved = Cli({"layout", "save", "Работа"});
  ASSERT_EQ(saved.status, kDone) << Shown(saved);
  EXPECT_EQ(Cli({"layout", "save", "Работа"}).status, kUsageError);
  std::map<std::string, Rect> boxes = SavedBoxes();
  EXPECT_EQ(boxes["План А"], (Rect{20, 30, 420, 330}));
  EXPECT_EQ(boxes["План Б"], (Rect{450, 40, 830, 360}));
  // A maximised window's normal box is what Wine cannot tell of another
  // program's window (it answers with the maximised one): only its state
  // is checked here, its box over the fake.
  EXPECT_EQ(boxes.count("Большое"), 1u);

  // Everything moved and resized, the maximised one restored; one title
  // changed, and Notepad closed and opened again, with a new handle.
  Displace(first, {300, 300, 500, 450});
  Displace(second, {10, 10, 300, 200});
  Target().ShowAs(large, "restore");
  Displace(large, {0, 0, 200, 150});
  Displace(mines.Window(), {10, 500, 210, 770});
  Target().Retitle(second, "План Б (изменён)");
  notepad.reset();
  notepad.emplace(Target());
  const Hwnd foreground = Target().Foreground();

  const CliResult restored = Cli({"layout", "restore", "Работа", "--json"});
  ASSERT_EQ(restored.status, kDone) << Shown(restored);
  EXPECT_EQ(Bounds(first), (Rect{20, 30, 420, 330}));
  EXPECT_EQ(Bounds(second), (Rect{450, 40, 830, 360}));
  EXPECT_EQ(Bounds(notepad->Window()), notepadBox);
  EXPECT_EQ(Bounds(mines.Window()), minesBox);
  EXPECT_TRUE(Target().Info(large).style & kMaximizedStyle);
  // On the monitor it was saved on, its frame beyond the work area.
  const Rect work = Target().WorkArea(large);
  EXPECT_TRUE(Bounds(large).left <= work.left &&
              Bounds(large).right >= work.right)
      << Bounds(large);
  const Json report = Json::parse(restored.out);
  for (const Json& w : report["windows"]) {
    EXPECT_TRUE(w["took"].get<bool>()) << w.dump();
    if (w["title"] == "План Б") {
      EXPECT_FALSE(w["sameTitle"].get<bool>());
    }
  }
  // Only the window saved maximised may be activated: the system
  // maximises no other way.
  const Hwnd now = Target().Foreground();
  EXPECT_TRUE(now == foreground || now == large) << now;
}

TEST_P(LayoutsTest, ASavedWindowNotOpenAndAProgramThatDoesNotAnswer) {
  const Hwnd a = Target().Open("Отчёт", WindowOptions::At(20, 30, 400, 300));
  std::optional<WineMine> mines(Target());
  WineNotepad notepad(Target());
  Displace(notepad.Window(), {500, 300, 1000, 700});
  ASSERT_EQ(Cli({"layout", "save", "Почта"}).status, kDone);
  const std::map<std::string, Rect> boxes = SavedBoxes();

  Displace(a, {300, 300, 500, 450});
  Displace(notepad.Window(), {0, 0, 300, 300});
  mines.reset();
  const CliResult missing = Cli({"layout", "restore", "Почта"});
  EXPECT_EQ(missing.status, kNoMatch) << Shown(missing);
  EXPECT_NE(missing.out.find("окно не найдено"), std::string::npos);
  EXPECT_EQ(Bounds(a), (Rect{20, 30, 420, 330}));
  EXPECT_EQ(Bounds(notepad.Window()), (Rect{500, 300, 1000, 700}));

  // The helper hangs: its resize is queued (6, worse than 4), Notepad is
  // restored without waiting for it, and the helper's window gets its box
  // once it answers.
  Displace(a, {300, 300, 500, 450});
  Displace(notepad.Window(), {0, 0, 300, 300});
  Target().Hang(4000);
  const auto start = std::chrono::steady_clock::now();
  const CliResult hung =
      Cli({"layout", "restore", "Почта", "--timeout", "1000"});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(hung.status, kNotAnswering) << Shown(hung);
  EXPECT_NE(hung.out.find("поставлено в очередь"), std::string::npos)
      << hung.out;
  EXPECT_LT(took, std::chrono::milliseconds(3500));
  EXPECT_EQ(Bounds(notepad.Window()), (Rect{500, 300, 1000, 700}));
  EXPECT_TRUE(
      WaitUntil([&] { return Bounds(a) == boxes.at("Отчёт"); }, kLongWait))
      << Bounds(a);
}

INSTANTIATE_TEST_SUITE_P(Arch, LayoutsTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
