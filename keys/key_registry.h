// The keys registered with the system, each under its own number, so that
// only this program's own are ever unregistered.
#pragma once

#include <string>
#include <vector>

#include "core/presets/hotkey.h"
#include "keys/key_bindings.h"

namespace keys {

// RegisterHotKey and UnregisterHotKey for the program's window.
class HotkeyRegistrar {
 public:
  virtual ~HotkeyRegistrar() = default;
  // False when another program holds the key.
  virtual bool Register(int id, presets::Hotkey hotkey) = 0;
  virtual void Unregister(int id) = 0;
};

class KeyRegistry {
 public:
  explicit KeyRegistry(HotkeyRegistrar& registrar) : registrar_(registrar) {}
  ~KeyRegistry();
  KeyRegistry(const KeyRegistry&) = delete;
  KeyRegistry& operator=(const KeyRegistry&) = delete;

  // Unregisters the keys it registered before and registers these, binding
  // i under the number i + 1. Gives the message for each key that another
  // program holds («Ctrl+Alt+1 уже занято другой программой»).
  std::vector<std::u16string> Register(std::vector<Binding> bindings);

  // The binding registered under that number; none for another.
  const Binding* Find(int id) const;
  // Whether a binding of that key is registered: false for one that
  // another program holds.
  bool Holds(const presets::Hotkey& hotkey) const;
  // How many keys are registered.
  int Count() const { return static_cast<int>(registered_.size()); }
  const std::vector<Binding>& Bindings() const { return bindings_; }

 private:
  void UnregisterAll();

  HotkeyRegistrar& registrar_;
  std::vector<Binding> bindings_;
  std::vector<int> registered_;
};

}  // namespace keys
