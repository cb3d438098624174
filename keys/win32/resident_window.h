// sizer-keys' hidden window: its icon in the notification area, its keys,
// its menu, and the settings file that it follows.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/owned.h"
#include "keys/notices.h"
#include "keys/resident.h"
#include "keys/win32/notify_icon.h"
#include "keys/win32/rules_at_work.h"
#include "keys/win32/settings_watch.h"
#include "keys/win32/system_hotkeys.h"
#include "winsys/clock.h"
#include "winsys/file_system.h"
#include "winsys/winsys.h"

namespace keys {

struct DestroyWindowHandle {
  void operator()(HWND h) const { ::DestroyWindow(h); }
};
using OwnedWindow = base::Owned<HWND, DestroyWindowHandle>;

// The window's class; a second start and --quit find the first by it.
inline constexpr wchar_t kResidentClass[] = L"SizerKeysResident";
inline constexpr wchar_t kReadyTitle[] = L"sizer-keys";
// Posted by a second start: read the settings again and open the menu.
inline constexpr wchar_t kWakeMessageName[] = L"SizerKeysWake";

// The program's systems are its entry point's, which outlive the window.
struct ResidentSystems {
  winsys::WindowSystem& windows;
  winsys::FileSystem& files;
  winsys::Clock& clock;  // cut short by any message, as MessageClock's
};

class ResidentWindow {
 public:
  ResidentWindow(HINSTANCE instance, ResidentSystems systems,
                 std::u16string settingsPath, std::wstring executable);
  ~ResidentWindow();
  ResidentWindow(const ResidentWindow&) = delete;
  ResidentWindow& operator=(const ResidentWindow&) = delete;

  bool Create();
  // The message loop, which also waits for changes of the settings file's
  // folder; until the window is closed.
  int Run();

 private:
  LRESULT Handle(HWND h, UINT message, WPARAM wParam, LPARAM lParam);

  void Show(const std::optional<Notice>& notice);
  // Gives a new reading of the file to the keys, the rules and the icon.
  void LoadSettings(bool evenIfSame);
  void OnKey(int id);
  void OpenMenu(bool full);
  void Choose(UINT item, HWND target,
              const std::vector<presets::Preset>& shown);
  sizing::Deadline Deadline();
  // Looks for the answers of keys' waits cut short while any is unsettled.
  void FollowCutShortWaits();

  HINSTANCE instance_;
  std::u16string settingsPath_;  // until the watch takes it
  std::wstring executable_;
  OwnedWindow window_;
  UINT taskbarCreated_ = 0;
  UINT wakeMessage_ = 0;
  bool menuOpen_ = false;
  bool followingCutShort_ = false;
  winsys::WindowSystem& ws_;
  winsys::FileSystem& fs_;
  winsys::Clock& clock_;
  std::unique_ptr<NotifyIcon> icon_;
  std::unique_ptr<SettingsWatch> settings_;
  std::unique_ptr<SystemHotkeys> hotkeys_;
  std::unique_ptr<Resident> resident_;
  std::unique_ptr<RulesAtWork> rules_;
};

}  // namespace keys
