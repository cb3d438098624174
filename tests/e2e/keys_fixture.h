// The running sizer-keys under Wine for its end-to-end tests: its settings
// file in a folder of its own, the helper's windows, real key presses and
// clicks, its menus, its balloons and its icon.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/bench_error.h"
#include "bench/child_process.h"
#include "bench/sizer_program.h"
#include "bench/target_program.h"
#include "bench/wait_until.h"
#include "bench/wine_prefix.h"
#include "bench/x_input.h"
#include "bench/x_screen.h"

namespace bench {

inline const Rect kPlace{60, 80, 460, 380};  // 400 x 300

inline constexpr char kRunKey[] =
    "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The full menu's items counted from its foot, for a file without faults:
// «Выход» 0, below a separator, then «Запускать вместе с Windows»,
// «Перечитать настройки», «Открыть файл настроек», «Открыть главное окно».
inline constexpr int kStartWithWindowsRow = 1;
inline constexpr int kSettingsFileRow = 3;
inline constexpr int kMainWindowRow = 4;

// The middle of that row, as Wine draws menus at 96 DPI: rows of 17
// pixels, separators of 9, and a frame of 4.
inline int FullMenuRowY(const Rect& menu, int row) {
  return menu.bottom - 4 - 17 * row - 8 - (row > 0 ? 9 : 0);
}

// A file of this machine as Wine's programs name it.
inline std::string WindowsPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A text as Wine's trace writes it, from `from` to its closing quote: \\,
// \", \t and \n as in C, other characters outside printable ASCII as a
// backslash and four hex digits of a UTF-16 unit; as UTF-8.
inline std::string TracedText(const std::string& trace, std::size_t from) {
  const auto hex = [&](std::size_t at) {
    return at + 4 <= trace.size() &&
           std::all_of(trace.begin() + at, trace.begin() + at + 4,
                       [](char c) { return std::isxdigit(c) != 0; });
  };
  std::u16string units;
  for (std::size_t i = from; i < trace.size() && trace[i] != '"'; ++i) {
    if (trace[i] != '\\' || i + 1 == trace.size()) {
      units += static_cast<char16_t>(static_cast<unsigned char>(trace[i]));
    } else if (hex(i + 1)) {
      units +=
          static_cast<char16_t>(std::stoi(trace.substr(i + 1, 4), nullptr, 16));
      i += 4;
    } else {
      const char next = trace[++i];
      units += next == 'n' ? u'\n' : next == 't' ? u'\t' : char16_t(next);
    }
  }
  std::string text;
  for (const char16_t unit : units) {
    if (unit < 0x80) {
      text += static_cast<char>(unit);
    } else if (unit < 0x800) {
      text += static_cast<char>(0xC0 | (unit >> 6));
      text += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (unit >> 12));
      text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }
  return text;
}

inline constexpr char kSettings[] =
    "[preset small]\r\nsize = 640x480\r\nhotkey = Ctrl+Alt+1\r\n"
    "[preset corner]\r\nsize = 500 x 400\r\nplace = top-left\r\n"
    "hotkey = Ctrl+Alt+2\r\n"
    "[preset cycle]\r\nsize = 300x200, 350x250, 420x330\r\n"
    "hotkey = Ctrl+Alt+3\r\n"
    "[keys]\r\nundo = Ctrl+Alt+Z\r\nmenu = Ctrl+Alt+M\r\n";

// The running sizer-keys, with its settings file in a folder of its own.
class KeysTest : public ::testing::TestWithParam<Arch> {
 protected:
  KeysTest() : target_(GetParam()) {
    char folder[] = "/tmp/bench-keys-XXXXXX";
    if (!mkdtemp(folder)) throw BenchError("no temporary folder");
    folder_ = folder;
    char drafts[] = "/tmp/bench-keys-drafts-XXXXXX";
    if (!mkdtemp(drafts)) throw BenchError("no temporary folder");
    drafts_ = drafts;
    settings_ = folder_ + "/sizer.ini";
    WriteSettings(kSettings);
  }
  ~KeysTest() override {
    std::remove(settings_.c_str());
    rmdir(folder_.c_str());
    rmdir(drafts_.c_str());
  }

  void WriteSettings(const std::string& text) {
    // Written elsewhere and moved over it, as editors save: the move alone
    // is what the watched folder sees.
    const std::string temporary = drafts_ + "/sizer.ini.new";
    std::ofstream(temporary, std::ios::binary) << text;
    std::rename(temporary.c_str(), settings_.c_str());
  }

  ChildProcess StartKeys(const std::vector<std::string>& arguments) {
    return StartKeysAt(KeysExecutable(GetParam()), arguments);
  }
  ChildProcess StartKeysAt(const std::string& executable,
                           const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"wine", executable};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ChildProcess(command,
                        ProcessOptions{WineEnvironment(Bench().wine), false,
                                       Bench().LogFile("sizer-keys.log")});
  }

  void Start(const std::string& executable = KeysExecutable(GetParam())) {
    keys_ = StartKeysAt(executable, {"--config", "Z:" + settings_});
    ASSERT_TRUE(WaitUntil([&] { return Resident() != 0; }, kLongWait))
        << "sizer-keys did not start";
  }

  Hwnd Resident() { return target_.Find("SizerKeysResident", "sizer-keys"); }

  Hwnd Open(const std::string& title, const Rect& place = kPlace) {
    return target_.Open(title,
                        WindowOptions::At(place.left, place.top, place.Width(),
                                          place.Height()));
  }

  // Clicks into the window, so that it has the focus and the keys reach
  // Wine, and waits until it is in the foreground.
  void Focus(TargetProgram& program, Hwnd window) {
    const Rect bounds = program.Info(window).bounds;
    Click(bounds.CenterX(), bounds.CenterY());
    ASSERT_TRUE(WaitUntil([&] { return program.Foreground() == window; }));
  }

  Rect Bounds(Hwnd window) { return target_.Info(window).bounds; }

  // The pop-up menu that shows; 0 when none does.
  Hwnd ShownMenu() {
    for (const Hwnd window : target_.TopLevelWindows()) {
      const WindowInfo info = target_.Info(window);
      if (info.className == "#32768" && info.visible) return window;
    }
    return 0;
  }
  bool MenuShown() { return ShownMenu() != 0; }
  // The place of the menu that shows once it follows the mouse, ready for
  // a click; empty when none does within the limit.
  Rect TrackingMenu() {
    Rect bounds;
    WaitUntil([&] {
      const Hwnd menu = ShownMenu();
      if (menu == 0 || !target_.MenuTracks(menu)) return false;
      bounds = target_.Info(menu).bounds;
      return true;
    });
    return bounds;
  }
  // By a click beside it, on the desktop, away from where it opened (at
  // the pointer): under Wine the keys do not reach a menu of a hidden
  // window, not even Escape.
  void CloseMenu() {
    const Rect menu = TrackingMenu();
    ASSERT_GT(menu.Width(), 0) << "no menu follows the mouse";
    Click(menu.left > kScreenWidth / 2 ? 100 : kScreenWidth - 100, 600);
    ASSERT_TRUE(WaitUntil([&] { return !MenuShown(); })) << "the menu stays";
  }

  // Where its icon is: the first from the right end of the taskbar, where
  // the shell draws the notification area's icons in cells of a small
  // icon and a border of 2 pixels around it.
  void IconPlace(int& x, int& y) {
    const Hwnd tray = target_.Find("Shell_TrayWnd", "");
    ASSERT_NE(tray, 0) << "no taskbar";
    const Rect bounds = target_.Info(tray).bounds;
    constexpr int kCell = 16 + 2 * 2;
    x = bounds.right - kCell / 2;
    y = bounds.top + kCell / 2;
  }

  // Chooses an item of the full menu, opened by a right click on the icon.
  void ChooseInFullMenu(int row) {
    int x = 0, y = 0;
    IconPlace(x, y);
    RightClick(x, y);
    const Rect menu = TrackingMenu();
    ASSERT_GT(menu.Width(), 0) << "the full menu";
    Click(menu.CenterX(), FullMenuRowY(menu, row));
    ASSERT_TRUE(WaitUntil([&] { return !MenuShown(); }));
  }

  // Whether the full menu shows that item checked: a mark in the margin
  // left of its text, where the menu is blank otherwise.
  bool CheckedInFullMenu(int row) {
    int x = 0, y = 0;
    IconPlace(x, y);
    RightClick(x, y);
    const Rect menu = TrackingMenu();
    if (menu.Width() == 0) {
      ADD_FAILURE() << "the full menu";
      return false;
    }
    const int middle = FullMenuRowY(menu, row);
    const ScreenPixels margin =
        ReadScreen({menu.left + 2, middle - 6, menu.left + 16, middle + 6});
    int marked = 0;
    for (const std::uint32_t pixel : margin.rgb)
      if (pixel != margin.rgb.front()) ++marked;
    CloseMenu();
    return marked > 0;
  }

  // Started without --config and with Wine's trace of menus: what the
  // menu shows cannot be read from another program under Wine, but Wine
  // traces each item's text as the menu is made.
  void StartTracingMenus(const std::string& executable) {
    std::vector<std::string> environment = WineEnvironment(Bench().wine);
    for (std::string& entry : environment)
      if (entry.rfind("WINEDEBUG=", 0) == 0)
        entry = "WINEDEBUG=-all,trace+menu";
    menuTrace_ = Bench().LogFile("sizer-keys-menus.log");
    keys_ = ChildProcess({"wine", executable},
                         ProcessOptions{environment, false, menuTrace_});
    ASSERT_TRUE(WaitUntil([&] { return Resident() != 0; }, kLongWait))
        << "sizer-keys did not start";
  }

  // The path on the full menu's «Файл:» line, opened now: from the last
  // item of that text in the trace; empty when there is none.
  std::string FileOnTheFullMenu() {
    int x = 0, y = 0;
    IconPlace(x, y);
    RightClick(x, y);
    CloseMenu();
    const std::string kItem = "Файл: ";
    std::string path;
    WaitUntil([&] {
      const std::string trace = ReadFile(menuTrace_);
      for (std::size_t at = trace.find("str L\""); at != std::string::npos;
           at = trace.find("str L\"", at + 1)) {
        const std::string item = TracedText(trace, at + 6);
        if (item.rfind(kItem, 0) == 0) path = item.substr(kItem.size());
      }
      return !path.empty();
    });
    return path;
  }

  // %APPDATA% in Wine's prefix.
  std::string AppData() {
    std::string out;
    RunCommand({"wine", "cmd", "/c", "echo", "%APPDATA%"},
               ProcessOptions{WineEnvironment(Bench().wine), false,
                              Bench().LogFile("cmd.log")},
               kLongWait, &out);
    out.erase(out.find_last_not_of("\r\n") + 1);
    return out;
  }

  // The value under the user's Run key that starts it with Windows; empty
  // when there is none.
  std::string RunValue() {
    std::string out;
    const ProcessOptions options{WineEnvironment(Bench().wine), false,
                                 Bench().LogFile("reg.log")};
    if (RunCommand({"wine", "reg", "query", kRunKey, "/v", "sizer-keys"},
                   options, kLongWait, &out) != 0)
      return {};
    const std::size_t type = out.find("REG_SZ");
    if (type == std::string::npos) return {};
    std::string value = out.substr(type + 6);
    value.erase(0, value.find_first_not_of(" \t"));
    value.erase(value.find_last_not_of(" \t\r\n") + 1);
    return value;
  }

  std::string Balloon(const std::string& words, Milliseconds limit) {
    return target_.Balloon(words, limit);
  }

  // Whether a press of the key that `holder` holds reaches it.
  bool TakesKey(TargetProgram& program, Hwnd holder) {
    return WaitUntil([&] {
      for (const std::string& event : program.TakeEvents(holder))
        if (event == "hotkey:1") return true;
      return false;
    });
  }

  // Whether the helper's window, told to StallWhenReached, has stalled.
  bool Stalls(Hwnd window) {
    return WaitUntil([&] {
      for (const std::string& event : target_.TakeEvents(window))
        if (event.starts_with("stalled:")) return true;
      return false;
    });
  }

  bool BecomesSize(TargetProgram& program, Hwnd window, int width, int height,
                   Milliseconds limit = kShortWait) {
    return WaitUntil(
        [&] {
          const Rect b = program.Info(window).bounds;
          return b.Width() == width && b.Height() == height;
        },
        limit);
  }

  TargetProgram target_;
  std::string folder_;
  std::string drafts_;  // on the same file system, outside the folder
  std::string settings_;
  std::string menuTrace_;
  ChildProcess keys_;
};

}  // namespace bench
