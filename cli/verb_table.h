// The one table of sizer-cli's verbs: each verb's name, what it takes
// besides its options, its help and examples, and the function that runs
// it. Reading, the help and the dispatch all read this table, so that a
// verb is added by adding its row.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "winsys/winsys.h"

namespace cli {

enum class TargetUse { kNone, kOptional, kRequired };

// Reads what stands on the command line besides the options, and checks
// what the options may not be together; a message, one line, when wrong.
using ArgumentsReader = std::optional<std::u16string> (*)(
    const std::vector<std::u16string>& arguments, Command& command);

using VerbRunner = ExitStatus (*)(const Command& command,
                                  winsys::WindowSystem& ws,
                                  const Console& console);

// Runs a verb on the one window that its target names, chosen for it.
using WindowVerbRunner = ExitStatus (*)(const Command& command,
                                        winsys::WindowSystem& ws,
                                        winsys::Handle window,
                                        const Console& console);

// What a verb that needs a window checks before one is chosen, and may
// complete the command with; a status ends the command with no window
// looked for.
using PreCheck = std::optional<ExitStatus> (*)(Command& command,
                                               const Console& console);

struct VerbEntry {
  Verb verb;
  const char16_t* name;
  TargetUse target = TargetUse::kNone;
  ArgumentsReader readArguments = nullptr;  // null: none may stand there
  // The help, Russian: the command line's form after "sizer-cli ", what it
  // does (lines), and examples (lines, each a whole command line).
  const char16_t* synopsis = u"";
  const char16_t* description = u"";
  // Where the description is made from another table, in its place.
  std::u16string (*describe)() = nullptr;
  const char16_t* examples = u"";
  // Exactly one of the two: a verb that needs a window has it chosen by
  // the dispatcher, after its pre-check where it has one.
  VerbRunner run = nullptr;
  WindowVerbRunner runOnWindow = nullptr;
  PreCheck beforeChoice = nullptr;

  bool NeedsWindow() const { return runOnWindow != nullptr; }
};

// The verbs, in the help's order.
std::span<const VerbEntry> Verbs();

// The verb of that name ("list"); null when there is none.
const VerbEntry* FindVerb(std::u16string_view name);

// The row of a verb; null for help and --version, which act on no window.
const VerbEntry* EntryOf(Verb verb);

}  // namespace cli
