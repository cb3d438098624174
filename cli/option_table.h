// The one table of sizer-cli's options: each option's name, its value,
// which verbs take it, how it is read and its line of the help. Reading,
// the help and the check of which verb takes what all read this table, so
// that an option is added by adding its row.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/command.h"

namespace cli {

// A set of verbs, one bit each.
using VerbSet = unsigned;

constexpr VerbSet VerbsOf(std::initializer_list<Verb> verbs) {
  VerbSet set = 0;
  for (Verb verb : verbs) set |= 1u << static_cast<unsigned>(verb);
  return set;
}

constexpr bool Contains(VerbSet set, Verb verb) {
  return (set & VerbsOf({verb})) != 0;
}

// Reads an option's value into the command; a message, one line, when it
// is wrong.
using ValueReader = std::optional<std::u16string> (*)(std::u16string_view value,
                                                      Command& command);
// Marks a flag in the command.
using FlagSetter = void (*)(Command& command);

struct OptionEntry {
  const char16_t* name;
  const char16_t* value =
      nullptr;  // the value's name in the help; null: a flag
  // A part of the target: taken by every verb that takes a target, and shown
  // in the help's block of targets.
  bool target = false;
  VerbSet verbs = 0;           // besides: the verbs that take it
  ValueReader read = nullptr;  // an option with a value
  FlagSetter mark = nullptr;   // a flag
  // Its help, Russian; a line break starts a line below the first.
  const char16_t* help = u"";
};

std::span<const OptionEntry> Options();

// The option of that name ("--json") that `verb` takes, where one has a
// row for each verb with a meaning of its own (--timeout); else the first
// of that name; null when there is none.
const OptionEntry* FindOption(std::u16string_view name, Verb verb);

}  // namespace cli
