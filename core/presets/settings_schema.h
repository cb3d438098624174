// The keys of each section of the settings file, one row a key: the
// reader, the writer, sizer-cli's listing and JSON and the fault of an
// unknown key all walk these rows, so that a new key is one row.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/presets/preset.h"

namespace presets {

// How a key's value reads and shows.
enum class ValueKind {
  kSizes,    // one size or several
  kWord,     // one word or name of the file's own
  kYesNo,    // yes or no
  kHotkey,   // keys, or none
  kMatch,    // a text that a window must match, or none
  kNumber,   // a whole number, shown as a number in JSON
  kWindows,  // a layout's saved windows: one line each
};

// A key's value as read, for writing it back and for showing it.
struct KeyValue {
  bool given = false;                    // a hotkey or a match may be absent
  std::u16string text = {};              // as the file writes it
  bool yes = false;                      // kYesNo
  std::span<const SizeSpec> sizes = {};  // kSizes
};

template <typename Values>
struct KeyRow {
  std::u16string_view key = {};    // as the file names it, letter case aside
  std::u16string_view json = {};   // in sizer-cli's JSON
  std::u16string_view words = {};  // before the value in sizer-cli's listing
  // What the help of sizer-cli's `presets` calls it, in its list of what
  // the listing shows of a section; none for a section it does not list.
  std::u16string_view help = {};
  ValueKind kind = ValueKind::kWord;
  // Reads a value into `values`; the reason when it does not read.
  std::optional<std::u16string> (*read)(std::u16string_view value,
                                        Values& values) = nullptr;
  KeyValue (*show)(const Values& values) = nullptr;
  // A hotkey's row: where the key lands, once its section has loaded
  // and no earlier section holds it.
  std::optional<Hotkey> Values::*hotkey = nullptr;
  // A section without this key is left out.
  bool required = false;
  // Whether the section gave the key itself, where what it says depends on
  // that: a save then writes it even at its default.
  bool (*written)(const Values& values) = nullptr;
  // A key that a section gives once a line for each of its values, as a
  // layout's windows: each line read adds one, and `showEach` gives them.
  std::vector<std::u16string> (*showEach)(const Values& values) = nullptr;
};

std::span<const KeyRow<Preset>> PresetKeys();
std::span<const KeyRow<Rule>> RuleKeys();
std::span<const KeyRow<Keys>> ResidentKeys();
std::span<const KeyRow<layouts::Layout>> LayoutKeys();

// "size, box и place": the rows' keys, of `kind` only where given.
template <typename Values>
std::u16string KeyNames(std::span<const KeyRow<Values>> rows,
                        std::optional<ValueKind> kind = {});

template <typename Values>
const KeyRow<Values>* FindKey(std::span<const KeyRow<Values>> rows,
                              std::u16string_view key);

}  // namespace presets
