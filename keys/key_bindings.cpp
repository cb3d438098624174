/*
 * Builds the list of hotkey bindings from newly read settings: presets first, then undo and menu,
 * then old preset bindings worth keeping. A preset that is no longer loaded because its section
 * has a fault thus keeps its hotkey, while one that is gone without a fault loses it.
 */
#include "keys/key_bindings.h"

#include <algorithm>
#include <string>

#include "base/text.h"

namespace keys {

namespace {

// Whether a fault of this reading is in the section of that preset.
bool HasFaultIn(const presets::Settings& settings, std::u16string_view name) {
  // The prefix must match in exact case, the name after it in any case and with outer blanks
  // trimmed.
  constexpr std::u16string_view kPrefix = u"preset ";
  return std::ranges::any_of(settings.faults, [&](const presets::Fault& f) {
    const std::u16string_view section = f.section;
    return section.starts_with(kPrefix) &&
           text::SameIgnoringCase(text::Trim(section.substr(kPrefix.size())),
                                  name);
  });
}

bool IsLoaded(const presets::Settings& settings, std::u16string_view name) {
  return std::ranges::any_of(settings.presets, [&](const presets::Preset& p) {
    return text::SameIgnoringCase(p.name, name);
  });
}

}  // namespace

std::vector<Binding> BindKeys(const presets::Settings& settings,
                              const std::vector<Binding>& previous) {
  std::vector<Binding> bindings;
  for (const presets::Preset& preset : settings.presets)
    if (preset.hotkey)
      bindings.push_back({*preset.hotkey, Action::kPreset, preset});
  if (settings.keys.undo)
    bindings.push_back({*settings.keys.undo, Action::kUndo, {}});
  if (settings.keys.menu)
    bindings.push_back({*settings.keys.menu, Action::kMenu, {}});
  for (const Binding& old : previous) {
    if (old.action != Action::kPreset || IsLoaded(settings, old.preset.name) ||
        !HasFaultIn(settings, old.preset.name))
      continue;
    // Tested against the growing list, so new bindings win over old ones and no two kept bindings
    // share a hotkey.
    const bool taken = std::ranges::any_of(
        bindings, [&](const Binding& b) { return b.hotkey == old.hotkey; });
    if (!taken) bindings.push_back(old);
  }
  return bindings;
}

}  // namespace keys
