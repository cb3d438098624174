// The user's own presets, as plain values: what a section of the settings
// file says, already checked.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/layouts/layout.h"
#include "core/presets/hotkey.h"
#include "core/sizing/box.h"
#include "core/sizing/placement.h"
#include "winsys/winsys.h"

namespace presets {

// One side of a size: pixels, or a percentage (1 to 100) of that side of
// the work area of the window's monitor.
struct Length {
  std::int32_t value = 0;
  bool percent = false;

  friend bool operator==(const Length&, const Length&) = default;
};

struct SizeSpec {
  Length width;
  Length height;

  friend bool operator==(const SizeSpec&, const SizeSpec&) = default;
};

struct Preset {
  std::u16string name;
  // One size, or several that the window cycles through.
  std::vector<SizeSpec> sizes;
  sizing::Box box = sizing::Box::kOuter;
  sizing::Placement place;  // where it is, by default
  bool lessTaskbar = false;
  bool restore = true;
  // Whether the file says `restore` itself: a rule restores a window that
  // opens minimised or maximised only when its preset says so in writing.
  bool restoreWritten = false;
  std::optional<Hotkey> hotkey;

  friend bool operator==(const Preset&, const Preset&) = default;
};

// When the resident program tells what a key did: only when it is not
// what was asked, every time, or never.
enum class Notify { kProblems, kAll, kNone };

// The resident program's own keys.
struct Keys {
  std::optional<Hotkey> undo;
  std::optional<Hotkey> menu;
  Notify notify = Notify::kProblems;

  friend bool operator==(const Keys&, const Keys&) = default;
};

// Long enough for a program that puts back its own size as it opens, from
// its settings or once its content has loaded.
constexpr std::int32_t kSettleMs = 3000;
constexpr std::int32_t kMostSettleMs = 60000;

// A rule: the preset that a program's windows get once, as each opens.
// Every match given must hold; at least one is given.
struct Rule {
  std::u16string name;
  // The name of a preset that loaded, as that preset's section spells it.
  std::u16string preset;
  // The program's file name as the file gives it ("notepad.exe" or
  // "notepad"): kept so, for the listing to show what the user wrote; a
  // match takes it with or without ".exe", letter case aside.
  std::optional<std::u16string> process;
  std::optional<std::u16string> title;     // the whole title, as listed
  std::optional<std::u16string> titleHas;  // contained, letter case aside
  std::optional<std::u16string> windowClass;
  // Also for the matching windows open when the settings are read.
  bool existing = false;
  // Also for owned windows and those without a sizing border (dialogs,
  // tool windows, fixed-size boxes), not only a program's main windows.
  bool dialogs = false;
  // How long after sizing a window the rule watches it, in milliseconds:
  // a change of its box that is not its user's is undone; 0 sizes once.
  std::int32_t settleMs = kSettleMs;

  friend bool operator==(const Rule&, const Rule&) = default;
};

// What is wrong with one line of the file, and where. `section` is the
// header's text without brackets ("preset Запись"), empty outside any.
struct Fault {
  int line = 0;
  std::u16string section;
  std::u16string key;
  std::u16string value;
  std::u16string why;

  friend bool operator==(const Fault&, const Fault&) = default;
};

// A preset whose section did not load, so that what names it can say so
// without reading the file again.
struct LeftOut {
  std::u16string name;  // as its section spells it
  int line = 0;         // of its header
  std::u16string why;   // its first fault's

  friend bool operator==(const LeftOut&, const LeftOut&) = default;
};

// A file as read: the presets, rules and layouts that load, in the file's
// order, the presets left out and every fault.
struct Settings {
  std::vector<Preset> presets;
  Keys keys;
  std::vector<Rule> rules;
  std::vector<layouts::Layout> layouts = {};
  std::vector<Fault> faults;
  std::vector<LeftOut> leftOut = {};
};

// The preset, or the left-out one, of that name, letter case aside.
const Preset* FindPreset(std::span<const Preset> presets,
                         std::u16string_view name);
const LeftOut* FindLeftOut(std::span<const LeftOut> leftOut,
                           std::u16string_view name);

}  // namespace presets
