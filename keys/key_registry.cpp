#include "keys/key_registry.h"

#include <algorithm>

namespace keys {

KeyRegistry::~KeyRegistry() { UnregisterAll(); }

void KeyRegistry::UnregisterAll() {
  for (int id : registered_) registrar_.Unregister(id);
  registered_.clear();
}

std::vector<std::u16string> KeyRegistry::Register(
    std::vector<Binding> bindings) {
  UnregisterAll();
  bindings_ = std::move(bindings);
  std::vector<std::u16string> taken;
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    // A refused key leaves a gap: if binding 1 of three is taken, numbers 1 and 3 are registered
    // and still lead to bindings 0 and 2.
    const int id = static_cast<int>(i) + 1;
    if (registrar_.Register(id, bindings_[i].hotkey))
      registered_.push_back(id);
    else
      taken.push_back(presets::HotkeyText(bindings_[i].hotkey) +
                      u" уже занято другой программой");
  }
  return taken;
}

bool KeyRegistry::Holds(const presets::Hotkey& hotkey) const {
  return std::ranges::any_of(registered_, [&](int id) {
    return bindings_[static_cast<std::size_t>(id - 1)].hotkey == hotkey;
  });
}

const Binding* KeyRegistry::Find(int id) const {
  if (std::ranges::find(registered_, id) == registered_.end()) return nullptr;
  return &bindings_[static_cast<std::size_t>(id - 1)];
}

}  // namespace keys
