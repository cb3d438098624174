#include "keys/key_bindings.h"

#include <algorithm>

namespace keys {

std::vector<Binding> BindKeys(const presets::Settings& settings,
                              const std::vector<Binding>& previous) {
  std::vector<Binding> bindings;
  for (const presets::Preset& preset : settings.presets)
    if (preset.hotkey)
      bindings.push_back({*preset.hotkey, Action::kPreset, preset});
  for (const layouts::Layout& layout : settings.layouts)
    if (layout.hotkey)
      bindings.push_back({*layout.hotkey, Action::kLayout, {}, layout.name});
  if (settings.keys.undo)
    bindings.push_back({*settings.keys.undo, Action::kUndo, {}});
  if (settings.keys.menu)
    bindings.push_back({*settings.keys.menu, Action::kMenu, {}});
  for (const Binding& old : previous) {
    // A preset left out for its faults keeps its key till they are mended.
    if (old.action != Action::kPreset ||
        !presets::FindLeftOut(settings.leftOut, old.preset.name))
      continue;
    const bool taken = std::ranges::any_of(
        bindings, [&](const Binding& b) { return b.hotkey == old.hotkey; });
    if (!taken) bindings.push_back(old);
  }
  return bindings;
}

}  // namespace keys
