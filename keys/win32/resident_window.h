// sizer-keys' hidden window, which dispatches its messages to the parts
// that its entry point makes: its icon in the notification area, its keys,
// its menu, its rules, the layouts that come back on their own and the
// settings file that it follows.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/win32/wide.h"
#include "core/command_line/resident_address.h"
#include "keys/notices.h"
#include "keys/resident.h"
#include "keys/win32/auto_layouts.h"
#include "keys/win32/notify_icon.h"
#include "keys/win32/owned_window.h"
#include "keys/win32/rules_at_work.h"
#include "keys/win32/settings_watch.h"
#include "winsys/clock.h"
#include "winsys/file_system.h"
#include "winsys/winsys.h"

namespace keys {

// The window's class; a second start and --quit find the first by it.
inline const wchar_t* const kResidentClass =
    base::Wide(command_line::kResidentClass);
inline const wchar_t* const kReadyTitle =
    base::Wide(command_line::kResidentTitle);
// Posted by a second start: read the settings again and open the menu.
inline constexpr wchar_t kWakeMessageName[] = L"SizerKeysWake";

// The window's timers: one for each part that sets its own.
inline constexpr UINT_PTR kSettingsTimer = 1;
inline constexpr UINT_PTR kRulesTimer = 2;
inline constexpr UINT_PTR kAutoLayoutsTimer = 4;
// How long a key's resize waits for the window's program at most; any key,
// click or posted message ends the wait at once.
inline constexpr unsigned kKeyWaitMs = 1000;

// What the window dispatches its messages to: its entry point's, made once
// the window is, as they need it, and gone before it.
struct ResidentParts {
  winsys::WindowSystem& windows;
  winsys::FileSystem& files;
  winsys::Clock& clock;  // cut short by any message, as MessageClock's
  NotifyIcon& icon;
  SettingsWatch& settings;
  Resident& resident;
  RulesAtWork& rules;
  AutoLayouts& autoLayouts;
};

class ResidentWindow {
 public:
  ResidentWindow(HINSTANCE instance, std::wstring executable);
  ~ResidentWindow();
  ResidentWindow(const ResidentWindow&) = delete;
  ResidentWindow& operator=(const ResidentWindow&) = delete;

  bool Create();
  HWND Handle() const { return window_.Get(); }
  // Gives the parts the file's first reading, shows the icon and watches
  // the file, then runs the message loop, which also waits for changes of
  // the settings file's folder, until the window is closed. The messages go
  // to the parts only meanwhile.
  int Run(const ResidentParts& parts);

 private:
  LRESULT Handle(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
  // False for a message that is not the parts'.
  bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  int Loop();

  void Show(const std::optional<Notice>& notice);
  // Gives a new reading of the file to the keys, the rules and the icon.
  void LoadSettings(bool evenIfSame);
  void OnKey(int id);
  void OpenMenu(bool full);
  void Choose(UINT item, HWND target, const std::vector<presets::Preset>& shown,
              const std::vector<layouts::Layout>& shownLayouts);
  void RestoreLayout(const layouts::Layout& layout);
  // Saves the windows as a new layout into the settings file.
  void SaveLayout(std::u16string name);
  sizing::Deadline Deadline();
  // The layouts for the display there is now, once the windows settled.
  void RestoreAutoLayouts();
  // Looks for the answers of keys' waits cut short while any is unsettled.
  void FollowCutShortWaits();

  HINSTANCE instance_;
  std::wstring executable_;
  OwnedWindow window_;
  UINT taskbarCreated_ = 0;
  UINT wakeMessage_ = 0;
  bool menuOpen_ = false;
  bool closing_ = false;  // while the menu ends
  bool followingCutShort_ = false;
  const ResidentParts* parts_ = nullptr;  // while Run runs
};

}  // namespace keys
