// Hotkeys registered with the system for one window.
#pragma once

#include <windows.h>

#include "keys/key_registry.h"

namespace keys {

class SystemHotkeys final : public HotkeyRegistrar {
 public:
  explicit SystemHotkeys(HWND window) : window_(window) {}

  bool Register(int id, presets::Hotkey hotkey) override;
  void Unregister(int id) override;

 private:
  HWND window_;
};

}  // namespace keys
