// Which key does what: the presets' and layouts' keys and the program's
// own, from a reading of the settings file.
#pragma once

#include <vector>

#include "core/presets/preset.h"

namespace keys {

enum class Action { kPreset, kLayout, kUndo, kMenu };

struct Binding {
  presets::Hotkey hotkey;
  Action action = Action::kPreset;
  presets::Preset preset;      // for kPreset
  std::u16string layout = {};  // for kLayout: its name

  friend bool operator==(const Binding&, const Binding&) = default;
};

// The keys that `settings` gives: the presets' and the layouts', each in
// the file's order, then undo and menu.
// A preset that this reading left out for a fault keeps the key it had in
// `previous` (the last reading's), unless this reading gives that key to
// another: a slip while editing the file takes no key away.
std::vector<Binding> BindKeys(const presets::Settings& settings,
                              const std::vector<Binding>& previous);

}  // namespace keys
