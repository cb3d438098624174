// Keys registered with a system of the test's own, for the resident
// program's logic.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "keys/key_registry.h"

namespace fakes {

// Keys by number, as the system holds them; `heldElsewhere` are another
// program's.
class FakeRegistrar final : public keys::HotkeyRegistrar {
 public:
  bool Register(int id, presets::Hotkey hotkey) override {
    if (heldElsewhere.contains(hotkey.virtualKey)) return false;
    for (const auto& [other, key] : held)
      if (key == hotkey) return false;
    return held.emplace(id, hotkey).second;
  }
  void Unregister(int id) override {
    unregistered.push_back(id);
    held.erase(id);
  }

  std::map<int, presets::Hotkey> held;
  std::set<unsigned> heldElsewhere;  // by virtual key
  std::vector<int> unregistered;
};

}  // namespace fakes
