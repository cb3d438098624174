#include "keys/win32/resident_window.h"

#include <shellapi.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/path.h"
#include "base/win32/window_procedure.h"
#include "keys/key_target.h"
#include "keys/win32/resident_menu.h"
#include "keys/win32/start_with_windows.h"

namespace keys {

namespace {

constexpr UINT_PTR kReadTimer = 1;
constexpr UINT_PTR kRulesTimer = 2;
constexpr UINT_PTR kCutShortTimer = 3;
// How often the answers to keys' waits cut short are looked for.
constexpr UINT kCutShortEveryMs = 50;
// How long a key's resize waits for the window's program at most; any key,
// click or posted message ends the wait at once.
constexpr unsigned kKeyWaitMs = 1000;

std::wstring ToWide(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

std::u16string ToU16(std::wstring_view text) {
  return std::u16string(text.begin(), text.end());
}

HWND ToHwnd(winsys::Handle h) { return reinterpret_cast<HWND>(h); }

std::wstring FolderOf(const std::wstring& path) {
  return ToWide(base::FolderOf(ToU16(path)));
}

}  // namespace

ResidentWindow::ResidentWindow(HINSTANCE instance, ResidentSystems systems,
                               std::u16string settingsPath,
                               std::wstring executable)
    : instance_(instance),
      settingsPath_(std::move(settingsPath)),
      executable_(std::move(executable)),
      ws_(systems.windows),
      fs_(systems.files),
      clock_(systems.clock) {}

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
  if (!window_) return false;
  // Titled once its keys are registered and its icon shown: what is looked
  // for by whoever waits for it to be ready.
  ::SetWindowTextW(window_.Get(), kReadyTitle);
  return true;
}

LRESULT ResidentWindow::Handle(HWND h, UINT message, WPARAM wParam,
                               LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      window_.Reset(h);
      break;
    case WM_CREATE:
      icon_ =
          std::make_unique<NotifyIcon>(h, ::LoadIconW(instance_, L"MAINICON"));
      settings_ = std::make_unique<SettingsWatch>(fs_, std::move(settingsPath_),
                                                  h, kReadTimer);
      hotkeys_ = std::make_unique<SystemHotkeys>(h);
      resident_ = std::make_unique<Resident>(ws_, *hotkeys_);
      rules_ = std::make_unique<RulesAtWork>(
          h, kRulesTimer, ws_, *resident_, clock_, kKeyWaitMs,
          [this](const Notice& notice) { Show(notice); });
      // The file first, so that the icon is added with its tooltip in one
      // call to the shell (each takes tens of milliseconds under Wine); the
      // first reading's notices are said once the icon is there.
      LoadSettings(true);
      icon_->Add(resident_->Tooltip());
      settings_->Watch();
      return 0;
    case WM_HOTKEY:
      OnKey(static_cast<int>(wParam));
      return 0;
    case kIconMessage:
      if (LOWORD(lParam) == WM_LBUTTONUP) OpenMenu(false);
      if (LOWORD(lParam) == WM_RBUTTONUP) OpenMenu(true);
      return 0;
    case WM_TIMER:
      if (rules_->OnTimer(wParam)) return 0;
      if (settings_->IsItsTimer(wParam)) {
        ::KillTimer(h, wParam);
        LoadSettings(false);
      }
      if (wParam == kCutShortTimer) {
        for (const Notice& notice : resident_->Settle(clock_.NowMs()))
          Show(notice);
        FollowCutShortWaits();
      }
      return 0;
    case WM_CLOSE:
      ::DestroyWindow(h);
      return 0;
    case WM_DESTROY:
      icon_.reset();
      // Its own keys, and only those, go with it.
      rules_.reset();
      resident_.reset();
      ::PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      window_.Release();
      break;
    default:
      if (message == taskbarCreated_ && message != 0) {
        icon_->Forget();
        icon_->Add(resident_->Tooltip());
        return 0;
      }
      if (message == wakeMessage_ && message != 0) {
        LoadSettings(true);
        OpenMenu(true);
        return 0;
      }
      break;
  }
  return ::DefWindowProcW(h, message, wParam, lParam);
}

void ResidentWindow::Show(const std::optional<Notice>& notice) {
  if (notice) icon_->Say(*notice);
}

void ResidentWindow::LoadSettings(bool evenIfSame) {
  const std::optional<presets::Settings> settings = settings_->Read(evenIfSame);
  if (!settings) return;
  Show(resident_->Load(*settings, settings_->Path()));
  rules_->Load(*settings);
  icon_->SetTooltip(resident_->Tooltip());
}

sizing::Deadline ResidentWindow::Deadline() {
  return {clock_, clock_.NowMs() + kKeyWaitMs};
}

void ResidentWindow::OnKey(int id) {
  const Binding* key = resident_->Key(id);
  if (!key) return;
  switch (key->action) {
    case Action::kPreset: {
      const presets::Preset preset = key->preset;
      Show(resident_->Apply(KeyTarget(ws_), preset, Deadline()));
      FollowCutShortWaits();
      return;
    }
    case Action::kUndo:
      Show(resident_->Undo(Deadline()));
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
  const HWND target = ToHwnd(KeyTarget(ws_));
  // The file may be read again while the menu is open: an item gives the
  // preset that it showed.
  const std::vector<presets::Preset> all = resident_->Presets();
  menuOpen_ = true;
  const UINT item =
      ChooseFromMenu(window_.Get(), all, full, !resident_->Faults().empty());
  menuOpen_ = false;
  if (target) ::SetForegroundWindow(target);
  Choose(item, target, all);
  // So that the next click closes the menu at once; posted after the
  // choice, whose waits a posted message would cut short.
  ::PostMessageW(window_.Get(), WM_NULL, 0, 0);
}

void ResidentWindow::Choose(UINT item, HWND target,
                            const std::vector<presets::Preset>& shown) {
  const auto handle = reinterpret_cast<winsys::Handle>(target);
  switch (item) {
    case kNoItem:
      return;
    case kUndoItem:
      Show(resident_->Undo(Deadline()));
      FollowCutShortWaits();
      return;
    case kMainWindowItem:
      ::ShellExecuteW(nullptr, L"open",
                      (FolderOf(executable_) + L"\\sizer.exe").c_str(), nullptr,
                      nullptr, SW_SHOWNORMAL);
      return;
    case kSettingsFileItem:
      settings_->Open();
      return;
    case kReadAgainItem:
      LoadSettings(true);
      return;
    case kFaultsItem:
      Show(FaultsNotice(settings_->Path(), resident_->Faults(), {}));
      return;
    case kStartWithWindowsItem:
      SetStartWithWindows(!StartsWithWindows(), executable_);
      return;
    case kExitItem:
      ::PostMessageW(window_.Get(), WM_CLOSE, 0, 0);
      return;
    default:
      break;
  }
  const std::size_t index = item - kFirstPreset;
  if (item < kFirstPreset || index >= shown.size()) return;
  Show(resident_->Apply(handle, shown[index], Deadline()));
  FollowCutShortWaits();
}

void ResidentWindow::FollowCutShortWaits() {
  const bool follow = resident_->Unsettled();
  // Set once, not again at each key: keys pressed in a row would hold off
  // its ticks.
  if (follow && !followingCutShort_)
    ::SetTimer(window_.Get(), kCutShortTimer, kCutShortEveryMs, nullptr);
  if (!follow && followingCutShort_) ::KillTimer(window_.Get(), kCutShortTimer);
  followingCutShort_ = follow;
}

int ResidentWindow::Run() {
  while (true) {
    const HANDLE watch = settings_->Changes();
    const DWORD count = watch ? 1 : 0;
    const DWORD woke = ::MsgWaitForMultipleObjectsEx(
        count, &watch, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (count && woke == WAIT_OBJECT_0) {
      settings_->Changed();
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
