#include "keys/win32/resident_window.h"

#include <shellapi.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/path.h"
#include "base/win32/wide.h"
#include "base/win32/window_procedure.h"
#include "keys/key_target.h"
#include "keys/layout_save.h"
#include "keys/win32/layout_name_dialog.h"
#include "keys/win32/resident_menu.h"
#include "keys/win32/start_with_windows.h"

namespace keys {

namespace {

constexpr UINT_PTR kCutShortTimer = 3;
// How often the answers to keys' waits cut short are looked for.
constexpr UINT kCutShortEveryMs = 50;
// How long a save waits for another program's lock on the settings file
// at most, and how often it tries again meanwhile.
constexpr unsigned kSaveWaitMs = 1000;
constexpr unsigned kLockRetryMs = 20;

std::wstring ToWide(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

std::u16string ToU16(std::wstring_view text) {
  return std::u16string(text.begin(), text.end());
}

HWND ToHwnd(winsys::Handle h) { return reinterpret_cast<HWND>(h); }

// A new layout's name by the time, to the second: "2027-01-03 14:05:09".
// Written by user32, which is there anyway.
std::u16string TimeName() {
  SYSTEMTIME now = {};
  ::GetLocalTime(&now);
  wchar_t name[32];
  const int length =
      ::wsprintfW(name, L"%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth,
                  now.wDay, now.wHour, now.wMinute, now.wSecond);
  return ToU16(std::wstring_view(name, length > 0 ? length : 0));
}

std::wstring FolderOf(const std::wstring& path) {
  return ToWide(base::FolderOf(ToU16(path)));
}

}  // namespace

ResidentWindow::ResidentWindow(HINSTANCE instance, std::wstring executable)
    : instance_(instance), executable_(std::move(executable)) {}

// Any window still there goes first, while the members that Handle uses during its destruction are
// alive.
ResidentWindow::~ResidentWindow() { window_.Reset(); }

bool ResidentWindow::Create() {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc =
      base::BoundWindowProcedure<ResidentWindow, &ResidentWindow::Handle>;
  windowClass.hInstance = instance_;
  // No class icon: the window is never shown, and a class icon would have
  // its small copy made at every start.
  windowClass.lpszClassName = kResidentClass;
  if (!::RegisterClassExW(&windowClass)) return false;
  taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
  wakeMessage_ = ::RegisterWindowMessageW(kWakeMessageName);
  // A hidden top-level window, not a message-only one: only top-level
  // windows hear that the taskbar came back.
  ::CreateWindowExW(WS_EX_TOOLWINDOW, kResidentClass, L"", WS_POPUP, 0, 0, 0, 0,
                    nullptr, nullptr, instance_, this);
  return static_cast<bool>(window_);
}

LRESULT ResidentWindow::Handle(HWND h, UINT message, WPARAM wParam,
                               LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      window_.Reset(h);
      break;
    case WM_CLOSE:
      // The loop ends; its entry point ends the parts, then the window. The
      // menu's own loop would lose the quit: the menu is ended first, and
      // the quit posted once it has returned.
      if (menuOpen_) {
        closing_ = true;
        ::EndMenu();
      } else {
        ::PostQuitMessage(0);
      }
      return 0;
    case WM_NCDESTROY:
      window_.Release();
      break;
    default:
      if (parts_ && Dispatch(message, wParam, lParam)) return 0;
      break;
  }
  return ::DefWindowProcW(h, message, wParam, lParam);
}

bool ResidentWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HOTKEY:
      OnKey(static_cast<int>(wParam));
      return true;
    case kIconMessage:
      if (LOWORD(lParam) == WM_LBUTTONUP) OpenMenu(false);
      if (LOWORD(lParam) == WM_RBUTTONUP) OpenMenu(true);
      return true;
    case command_line::kSizingForUserMessage:
      parts_->rules.UserSizes(reinterpret_cast<HWND>(wParam));
      return true;
    case WM_DISPLAYCHANGE:
      parts_->autoLayouts.DisplayChanged();
      return true;
    case WM_POWERBROADCAST:
      parts_->autoLayouts.PowerEvent(wParam);
      // The system's own answer, which grants a request to sleep.
      return false;
    case WM_TIMER:
      if (parts_->rules.OnTimer(wParam)) return true;
      if (parts_->autoLayouts.IsItsTimer(wParam)) {
        if (parts_->autoLayouts.Settled()) RestoreAutoLayouts();
        return true;
      }
      if (parts_->settings.IsItsTimer(wParam)) {
        ::KillTimer(window_.Get(), wParam);
        LoadSettings(false);
      }
      if (wParam == kCutShortTimer) {
        for (const Notice& notice :
             parts_->resident.Settle(parts_->clock.NowMs()))
          Show(notice);
        FollowCutShortWaits();
      }
      return true;
    default:
      break;
  }
  if (message == taskbarCreated_ && message != 0) {
    parts_->icon.Forget();
    parts_->icon.Add(parts_->resident.Tooltip());
    return true;
  }
  if (message == wakeMessage_ && message != 0) {
    LoadSettings(true);
    OpenMenu(true);
    return true;
  }
  return false;
}

void ResidentWindow::Show(const std::optional<Notice>& notice) {
  if (notice) parts_->icon.Say(*notice);
}

void ResidentWindow::LoadSettings(bool evenIfSame) {
  const std::optional<presets::Settings> settings =
      parts_->settings.Read(evenIfSame);
  if (!settings) return;
  if (parts_->settings.Vanished())
    Show(VanishedFileNotice(parts_->settings.Path()));
  Show(parts_->resident.Load(*settings, parts_->settings.Path()));
  parts_->rules.Load(*settings);
  parts_->icon.SetTooltip(parts_->resident.Tooltip());
}

sizing::Deadline ResidentWindow::Deadline() {
  return {parts_->clock, parts_->clock.NowMs() + kKeyWaitMs};
}

void ResidentWindow::RestoreAutoLayouts() {
  if (parts_->resident.RestoreLayoutForDisplay(Deadline()))
    FollowCutShortWaits();
}

void ResidentWindow::RestoreLayout(const layouts::Layout& layout) {
  parts_->resident.RestoreLayout(layout, Deadline());
  FollowCutShortWaits();
}

void ResidentWindow::SaveLayout(std::u16string name) {
  winsys::Clock& clock = parts_->clock;
  const std::uint64_t deadline = clock.NowMs() + kSaveWaitMs;
  Show(SaveWindowsAsLayout(
      parts_->windows, parts_->files, parts_->settings.Path(), std::move(name),
      [&] { return clock.NowMs() < deadline && clock.Wait(kLockRetryMs); },
      parts_->resident.Notify()));
}

void ResidentWindow::OnKey(int id) {
  const Binding* key = parts_->resident.Key(id);
  if (!key) return;
  switch (key->action) {
    case Action::kPreset: {
      const presets::Preset preset = key->preset;
      Show(parts_->resident.Apply(KeyTarget(parts_->windows), preset,
                                  Deadline()));
      FollowCutShortWaits();
      return;
    }
    case Action::kLayout: {
      if (const layouts::Layout* layout =
              layouts::FindLayout(parts_->resident.Layouts(), key->layout))
        RestoreLayout(*layout);
      return;
    }
    case Action::kUndo:
      Show(parts_->resident.Undo(Deadline()));
      FollowCutShortWaits();
      return;
    case Action::kMenu:
      OpenMenu(false);
      return;
  }
}

void ResidentWindow::OpenMenu(bool full) {
  // A key, a click or a second start that comes while the menu is open is
  // handled inside the menu's own loop: one menu at a time.
  if (menuOpen_) return;
  // Before the menu takes the foreground.
  const HWND target = ToHwnd(KeyTarget(parts_->windows).window);
  // The file may be read again while the menu is open: an item gives the
  // preset that it showed.
  // A file put beside the programs since is found as the menu opens.
  LoadSettings(false);
  parts_->resident.RetryTakenKeys();
  const std::vector<presets::Preset> all = parts_->resident.Presets();
  const std::vector<layouts::Layout> layouts = parts_->resident.Layouts();
  menuOpen_ = true;
  const UINT item = ChooseFromMenu(
      window_.Get(), all, layouts,
      {full, !parts_->resident.Faults().empty(), StartsWithWindows(executable_),
       parts_->settings.Path(), [this](const presets::Hotkey& key) {
         return parts_->resident.HoldsKey(key);
       }});
  menuOpen_ = false;
  if (closing_) ::PostQuitMessage(0);
  if (target) ::SetForegroundWindow(target);
  Choose(item, target, all, layouts);
  // So that the next click closes the menu at once; posted after the
  // choice, whose waits a posted message would cut short.
  ::PostMessageW(window_.Get(), WM_NULL, 0, 0);
}

void ResidentWindow::Choose(UINT item, HWND target,
                            const std::vector<presets::Preset>& shown,
                            const std::vector<layouts::Layout>& shownLayouts) {
  const auto handle = reinterpret_cast<winsys::Handle>(target);
  switch (item) {
    case kNoItem:
      return;
    case kUndoItem:
      Show(parts_->resident.Undo(Deadline()));
      FollowCutShortWaits();
      return;
    case kMainWindowItem:
      ::ShellExecuteW(nullptr, L"open",
                      (FolderOf(executable_) + L"\\sizer.exe").c_str(), nullptr,
                      nullptr, SW_SHOWNORMAL);
      return;
    case kSettingsFileItem:
      parts_->settings.Open();
      return;
    case kReadAgainItem:
      LoadSettings(true);
      return;
    case kFaultsItem:
      // A window of its own: a balloon holds 255 characters, one fault
      // and a half.
      ::MessageBoxW(window_.Get(),
                    base::Wide(FaultList(parts_->settings.Path(),
                                         parts_->resident.Faults(),
                                         parts_->resident.TakenKeys())),
                    L"Ошибки в настройках", MB_ICONWARNING);
      return;
    case kStartWithWindowsItem:
      SetStartWithWindows(!StartsWithWindows(executable_), executable_);
      return;
    case kExitItem:
      ::PostMessageW(window_.Get(), WM_CLOSE, 0, 0);
      return;
    case kSaveLayoutItem:
      SaveLayout(TimeName());
      return;
    case kSaveNamedLayoutItem:
      if (std::optional<std::u16string> name =
              AskLayoutName(instance_, TimeName()))
        SaveLayout(std::move(*name));
      return;
    default:
      break;
  }
  if (item >= kFirstLayout) {
    if (item - kFirstLayout < shownLayouts.size())
      RestoreLayout(shownLayouts[item - kFirstLayout]);
    return;
  }
  const std::size_t index = item - kFirstPreset;
  if (item < kFirstPreset || index >= shown.size()) return;
  Show(parts_->resident.Apply(handle, shown[index], Deadline()));
  FollowCutShortWaits();
}

void ResidentWindow::FollowCutShortWaits() {
  const bool follow = parts_->resident.Unsettled();
  // Set once, not again at each key: keys pressed in a row would hold off
  // its ticks.
  if (follow && !followingCutShort_)
    ::SetTimer(window_.Get(), kCutShortTimer, kCutShortEveryMs, nullptr);
  if (!follow && followingCutShort_) ::KillTimer(window_.Get(), kCutShortTimer);
  followingCutShort_ = follow;
}

int ResidentWindow::Run(const ResidentParts& parts) {
  parts_ = &parts;
  // The file first, so that the icon is added with its tooltip in one call
  // to the shell (each takes tens of milliseconds under Wine); the first
  // reading's notices are said once the icon is there.
  LoadSettings(true);
  parts.icon.Add(parts.resident.Tooltip());
  parts.settings.Watch();
  // Titled once its keys are registered and its icon shown: what is looked
  // for by whoever waits for it to be ready.
  ::SetWindowTextW(window_.Get(), kReadyTitle);
  const int status = Loop();
  parts_ = nullptr;
  return status;
}

int ResidentWindow::Loop() {
  while (true) {
    const HANDLE watch = parts_->settings.Changes();
    const DWORD count = watch ? 1 : 0;
    const DWORD woke = ::MsgWaitForMultipleObjectsEx(
        count, &watch, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (count && woke == WAIT_OBJECT_0) {
      parts_->settings.Changed();
      continue;
    }
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
}

}  // namespace keys
