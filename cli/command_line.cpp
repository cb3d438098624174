#include "cli/command_line.h"

#include <algorithm>
#include <vector>

#include "cli/option_table.h"
#include "cli/text_format.h"
#include "cli/verb_table.h"
#include "core/command_line/shared_options.h"

namespace cli {

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;

// --help and -h as the help's own options have it, and /? as Windows
// programs take it.
bool IsHelpOption(TextView argument) {
  return argument == u"--help" || argument == u"-h" || argument == u"/?";
}

// A target option goes with whichever verb takes a target, so its own verb list is not looked at.
bool TakesOption(const VerbEntry& verb, const OptionEntry& option) {
  return option.target ? verb.target != TargetUse::kNone
                       : Contains(option.verbs, verb.verb);
}

// "a, b или c".
Text OneOf(const std::vector<const char16_t*>& names) {
  Text text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With three names, i = 1 gives a comma because 2 < 3, and i = 2 gives the "или" before the
    // last name.
    if (i > 0) text += i + 1 < names.size() ? u", " : u" или ";
    text += names[i];
  }
  return text;
}

// Built from the option table, so the message follows a change to the table.
Text TargetOptionNames() {
  std::vector<const char16_t*> names;
  for (const OptionEntry& option : Options())
    if (option.target) names.push_back(option.name);
  return OneOf(names);
}

Text VerbNames() {
  std::vector<const char16_t*> names;
  for (const VerbEntry& verb : Verbs()) names.push_back(verb.name);
  return OneOf(names);
}

std::variant<Command, UsageError> Help(std::optional<Verb> verb) {
  Command command;
  command.verb = Verb::kHelp;
  command.helpFor = verb;
  return command;
}

UsageError Error(Text message) { return UsageError{std::move(message)}; }

// The verb's options and arguments, after its name.
std::variant<Command, UsageError> ParseVerb(
    const VerbEntry& verb, std::span<const std::u16string> arguments) {
  Command command;
  command.verb = verb.verb;
  std::vector<Text> positional;
  // A handful at most: searched, where a tree would add its code to the
  // program.
  std::vector<const OptionEntry*> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const TextView argument = arguments[i];
    if (IsHelpOption(argument)) return Help(verb.verb);
    if (argument.size() < 2 || argument.substr(0, 2) != u"--") {
      positional.emplace_back(argument);
      continue;
    }
    const command_line::OptionArgument split =
        command_line::SplitOption(argument);
    const TextView name = split.name;
    const OptionEntry* option = FindOption(name, verb.verb);
    if (!option) return Error(u"неизвестный параметр " + Quoted(name));
    if (!TakesOption(verb, *option))
      return Error(u"параметр " + Quoted(name) + u" не относится к команде " +
                   Quoted(verb.name));
    if (std::find(seen.begin(), seen.end(), option) != seen.end())
      return Error(u"параметр " + Quoted(name) + u" указан дважды");
    seen.push_back(option);
    if (!option->read) {
      if (split.value)
        return Error(u"параметр " + Quoted(name) + u" не принимает значения");
      option->mark(command);
      continue;
    }
    const std::optional<TextView> value =
        command_line::TakeValue(split, arguments, i);
    if (!value) return Error(u"у параметра " + Quoted(name) + u" нет значения");
    if (std::optional<Text> wrong = option->read(*value, command))
      return Error(std::move(*wrong));
  }

  if (verb.readArguments) {
    if (std::optional<Text> wrong = verb.readArguments(positional, command))
      return Error(std::move(*wrong));
  } else if (!positional.empty()) {
    return Error(u"лишний аргумент " + Quoted(positional[0]));
  }
  if (verb.target == TargetUse::kRequired && command.target.Empty())
    return Error(u"не указано окно: " + TargetOptionNames());
  return command;
}

}  // namespace

std::u16string Quoted(std::u16string_view text) {
  return u"«" + PrintableTitle(text) + u"»";
}

const char16_t* VerbName(Verb verb) {
  if (const VerbEntry* entry = EntryOf(verb)) return entry->name;
  // Reached when the verb table has no entry for the verb.
  return verb == Verb::kHelp ? u"help" : u"--version";
}

std::variant<Command, UsageError> ParseCommandLine(
    std::span<const std::u16string> arguments) {
  if (arguments.empty()) return Error(u"не указана команда: " + VerbNames());
  const TextView first = arguments[0];
  if (IsHelpOption(first) || first == u"--version") {
    if (arguments.size() > 1)
      return Error(u"лишний аргумент " + Quoted(arguments[1]));
    if (first == u"--version") {
      Command command;
      command.verb = Verb::kVersion;
      return command;
    }
    return Help({});
  }
  if (first == u"help") {
    if (arguments.size() > 2)
      return Error(u"лишний аргумент " + Quoted(arguments[2]));
    if (arguments.size() == 1) return Help({});
    const VerbEntry* verb = FindVerb(arguments[1]);
    if (!verb) return Error(u"неизвестная команда " + Quoted(arguments[1]));
    // Gives the same command as the verb followed by --help.
    return Help(verb->verb);
  }
  const VerbEntry* verb = FindVerb(first);
  if (!verb) return Error(u"неизвестная команда " + Quoted(first));
  return ParseVerb(*verb, arguments.subspan(1));
}

}  // namespace cli
