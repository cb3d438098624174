// sizer-keys' menu: the presets of the last reading, undo and, in the full
// menu that a right click or a second start opens, the program's own items.
#pragma once

#include <windows.h>

#include <vector>

#include "core/presets/preset.h"

namespace keys {

// The menu's items: the presets from kFirstPreset on, in the file's order.
enum MenuItem : UINT {
  kNoItem = 0,
  kUndoItem,
  kMainWindowItem,
  kSettingsFileItem,
  kReadAgainItem,
  kFaultsItem,
  kStartWithWindowsItem,
  kExitItem,
  kFirstPreset = 100,
};

// Opens the menu of `window` at the pointer and gives the item chosen, or
// kNoItem; the menu's own message loop runs until then. `faults`: the
// last reading had faults, which the full menu offers to show.
UINT ChooseFromMenu(HWND window, const std::vector<presets::Preset>& presets,
                    bool full, bool faults);

}  // namespace keys
