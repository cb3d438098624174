/*
 * Builds a popup menu from the presets, layouts and state it is given, runs it at the pointer and
 * returns the number of the chosen item, leaving the caller to act on it. The menu is built anew
 * at each call, and its handle and the message hook are released by their owners on return. While
 * the menu is up, the caller's window is shown in front, and hidden again afterwards.
 */
#include "keys/win32/resident_menu.h"

#include <optional>
#include <string>

#include "base/owned.h"
#include "core/presets/hotkey.h"

namespace keys {

namespace {

struct DestroyMenuHandle {
  void operator()(HMENU h) const { ::DestroyMenu(h); }
};
using OwnedMenu = base::Owned<HMENU, DestroyMenuHandle>;

struct UnhookHandle {
  void operator()(HHOOK h) const { ::UnhookWindowsHookEx(h); }
};
using OwnedHook = base::Owned<HHOOK, UnhookHandle>;

// Alt may come as a system or a plain key message, pressed or released, so all four count.
bool IsAltKey(const MSG& message) {
  const bool key = message.message == WM_SYSKEYDOWN ||
                   message.message == WM_SYSKEYUP ||
                   message.message == WM_KEYDOWN || message.message == WM_KEYUP;
  return key && (message.wParam == VK_MENU || message.wParam == VK_LMENU ||
                 message.wParam == VK_RMENU);
}

// The menu's own key holds Alt, which would end the menu and let the key
// open another: in the menu, Alt is passed over (Escape closes it).
LRESULT CALLBACK PassOverAlt(int code, WPARAM wParam, LPARAM lParam) {
  // The menu's loop hands its messages to this hook before acting on them, and a non-zero result
  // drops the message.
  if (code == MSGF_MENU && IsAltKey(*reinterpret_cast<const MSG*>(lParam)))
    return 1;
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

UINT ChooseFromMenu(HWND window, const std::vector<presets::Preset>& presets,
                    const std::vector<layouts::Layout>& layouts,
                    const MenuShows& shows) {
  OwnedMenu menu(::CreatePopupMenu());
  if (!menu) return kNoItem;
  const HMENU m = menu.Get();
  const auto append = [&](UINT item, std::u16string text,
                          const std::optional<presets::Hotkey>& hotkey) {
    // What follows the tab is set in the menu's shortcut column. The text is a copy, so the preset
    // keeps its own name.
    if (hotkey) {
      text += u"\t" + presets::HotkeyText(*hotkey);
      if (!shows.holds(*hotkey)) text += u" (занято другой программой)";
    }
    ::AppendMenuW(m, MF_STRING, item,
                  reinterpret_cast<const wchar_t*>(text.c_str()));
  };
  // The number carries the place in the list: the third preset gets 100 + 2 = 102, and the caller
  // takes 100 away again to find it, so it must look in the same list.
  for (std::size_t i = 0; i < presets.size(); ++i)
    append(kFirstPreset + i, presets[i].name, presets[i].hotkey);
  if (presets.empty())
    ::AppendMenuW(m, MF_STRING | MF_GRAYED, 0, L"Пресетов нет");
  ::AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
  for (std::size_t i = 0; i < layouts.size(); ++i)
    append(kFirstLayout + i, u"Расположение «" + layouts[i].name + u"»",
           layouts[i].hotkey);
  ::AppendMenuW(m, MF_STRING, kSaveLayoutItem,
                L"Сохранить окна как новое расположение");
  ::AppendMenuW(m, MF_STRING, kSaveNamedLayoutItem,
                L"Сохранить окна как расположение…");
  ::AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(m, MF_STRING, kUndoItem, L"Отменить последнее изменение");
  if (shows.full) {
    const std::u16string file = u"Файл: " + shows.settingsFile;
    ::AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(m, MF_STRING | MF_GRAYED, 0,
                  reinterpret_cast<const wchar_t*>(file.c_str()));
    ::AppendMenuW(m, MF_STRING, kMainWindowItem, L"Открыть главное окно");
    ::AppendMenuW(m, MF_STRING, kSettingsFileItem, L"Открыть файл настроек");
    ::AppendMenuW(m, MF_STRING, kReadAgainItem, L"Перечитать настройки");
    if (shows.faults)
      ::AppendMenuW(m, MF_STRING, kFaultsItem, L"Ошибки в настройках…");
    ::AppendMenuW(m, MF_STRING | (shows.startsWithWindows ? MF_CHECKED : 0),
                  kStartWithWindowsItem, L"Запускать вместе с Windows");
    ::AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(m, MF_STRING, kExitItem, L"Выход");
  }
  POINT at = {};
  ::GetCursorPos(&at);
  // The menu's window must be in front, or the menu would neither answer
  // the keyboard nor close when the user clicks elsewhere; a hidden window
  // cannot be (under Wine), so it shows, without a size, while the menu is
  // up.
  ::SetWindowPos(window, HWND_TOPMOST, at.x, at.y, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOSIZE);
  ::SetForegroundWindow(window);
  // Hooks this thread only, the one that runs the menu's loop, and lasts until the function
  // returns.
  const OwnedHook altPassedOver(::SetWindowsHookExW(
      WH_MSGFILTER, PassOverAlt, nullptr, ::GetCurrentThreadId()));
  // TPM_RETURNCMD makes the call give the item's number. Closed without a choice, it gives 0,
  // which is kNoItem.
  const UINT item = static_cast<UINT>(
      ::TrackPopupMenuEx(m, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                         at.x, at.y, window, nullptr));
  ::ShowWindow(window, SW_HIDE);
  return item;
}

}  // namespace keys
