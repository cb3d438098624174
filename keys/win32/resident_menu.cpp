#include "keys/win32/resident_menu.h"

#include <string>

#include "base/owned.h"
#include "core/presets/hotkey.h"
#include "keys/win32/start_with_windows.h"

namespace keys {

namespace {

struct DestroyMenuHandle {
  void operator()(HMENU h) const { ::DestroyMenu(h); }
};
using OwnedMenu = base::Owned<HMENU, DestroyMenuHandle>;

}  // namespace

UINT ChooseFromMenu(HWND window, const std::vector<presets::Preset>& presets,
                    bool full, bool faults) {
  OwnedMenu menu(::CreatePopupMenu());
  if (!menu) return kNoItem;
  const HMENU m = menu.Get();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    std::u16string text = presets[i].name;
    if (presets[i].hotkey)
      text += u"\t" + presets::HotkeyText(*presets[i].hotkey);
    ::AppendMenuW(m, MF_STRING, kFirstPreset + i,
                  std::wstring(text.begin(), text.end()).c_str());
  }
  if (presets.empty())
    ::AppendMenuW(m, MF_STRING | MF_GRAYED, 0, L"Пресетов нет");
  ::AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(m, MF_STRING, kUndoItem, L"Отменить последнее изменение");
  if (full) {
    ::AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(m, MF_STRING, kMainWindowItem, L"Открыть главное окно");
    ::AppendMenuW(m, MF_STRING, kSettingsFileItem, L"Открыть файл настроек");
    ::AppendMenuW(m, MF_STRING, kReadAgainItem, L"Перечитать настройки");
    if (faults)
      ::AppendMenuW(m, MF_STRING, kFaultsItem, L"Ошибки в настройках…");
    ::AppendMenuW(m, MF_STRING | (StartsWithWindows() ? MF_CHECKED : 0),
                  kStartWithWindowsItem, L"Запускать вместе с Windows");
    ::AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(m, MF_STRING, kExitItem, L"Выход");
  }
  POINT at = {};
  ::GetCursorPos(&at);
  // A menu of a window that is not in the foreground would not close when
  // the user clicks elsewhere.
  ::SetForegroundWindow(window);
  return static_cast<UINT>(
      ::TrackPopupMenuEx(m, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                         at.x, at.y, window, nullptr));
}

}  // namespace keys
