/*
 * Parses the arguments, looks up the verb's entry and runs it, giving an exit status on each path.
 * A verb that needs a window has one chosen between its optional early step and its run.
 */
#include "cli/run.h"

#include <variant>

#include "cli/chosen_window.h"
#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/verb_table.h"

namespace cli {

namespace {

ExitStatus RunVerb(const VerbEntry& verb, Command& command,
                   winsys::WindowSystem& ws, const Console& console) {
  if (!verb.NeedsWindow()) return verb.run(command, ws, console);
  // A status here ends the command before any window is chosen. The step gets the command as
  // mutable, so what it stores there reaches the choice and the run.
  if (verb.beforeChoice)
    if (const std::optional<ExitStatus> status =
            verb.beforeChoice(command, console))
      return *status;
  const std::variant<winsys::Handle, ExitStatus> chosen =
      ChooseWindow(command, ws, console);
  if (const ExitStatus* status = std::get_if<ExitStatus>(&chosen))
    return *status;
  return verb.runOnWindow(command, ws, std::get<winsys::Handle>(chosen),
                          console);
}

}  // namespace

ExitStatus Run(std::span<const std::u16string> arguments,
               winsys::WindowSystem& ws, const Console& console) {
  std::variant<Command, UsageError> parsed = ParseCommandLine(arguments);
  if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
    console.err.Write(u"sizer-cli: " + error->message +
                      u"\nСправка: sizer-cli --help\n");
    return ExitStatus::kUsageError;
  }
  Command& command = std::get<Command>(parsed);
  // A verb with no entry is answered with text alone: the version for kVersion, otherwise the
  // help.
  if (const VerbEntry* verb = EntryOf(command.verb))
    return RunVerb(*verb, command, ws, console);
  console.out.Write(command.verb == Verb::kVersion ? VersionText()
                                                   : HelpText(command.helpFor));
  return ExitStatus::kDone;
}

}  // namespace cli
