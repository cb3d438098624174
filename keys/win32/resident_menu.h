// sizer-keys' menu: the presets and layouts of the last reading, the save
// of the windows as a new layout, undo and, in the full menu that a right
// click or a second start opens, the program's own items.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "core/presets/preset.h"

namespace keys {

// The menu's items: the presets from kFirstPreset on and the layouts from
// kFirstLayout on, each in the file's order.
enum MenuItem : UINT {
  kNoItem = 0,
  kUndoItem,
  kMainWindowItem,
  kSettingsFileItem,
  kReadAgainItem,
  kFaultsItem,
  kStartWithWindowsItem,
  kExitItem,
  kSaveLayoutItem,       // named by the time
  kSaveNamedLayoutItem,  // named by the user
  kFirstPreset = 100,
  kFirstLayout = 1000,
};

// What the menu shows besides the presets.
struct MenuShows {
  bool full = false;    // the icon's right click: every item
  bool faults = false;  // the last reading had faults, which it offers
  bool startsWithWindows = false;  // this executable's value is there
  std::u16string settingsFile;     // the file in use, in the full menu
  // Whether a preset's or layout's key is this program's, not held by
  // another.
  std::function<bool(const presets::Hotkey&)> holds;
};

// Opens the menu of `window` at the pointer and gives the item chosen, or
// kNoItem; the menu's own message loop runs until then.
UINT ChooseFromMenu(HWND window, const std::vector<presets::Preset>& presets,
                    const std::vector<layouts::Layout>& layouts,
                    const MenuShows& shows);

}  // namespace keys
