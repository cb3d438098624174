#include "keys/win32/system_hotkeys.h"

namespace keys {

bool SystemHotkeys::Register(int id, presets::Hotkey hotkey) {
  // A key held down gives one WM_HOTKEY, not one per repeat.
  if (::RegisterHotKey(window_, id, hotkey.modifiers | MOD_NOREPEAT,
                       hotkey.virtualKey))
    return true;
  // A system that does not know MOD_NOREPEAT refuses it as a bad value.
  return ::GetLastError() != ERROR_HOTKEY_ALREADY_REGISTERED &&
         ::RegisterHotKey(window_, id, hotkey.modifiers, hotkey.virtualKey);
}

void SystemHotkeys::Unregister(int id) { ::UnregisterHotKey(window_, id); }

}  // namespace keys
