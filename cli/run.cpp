/*
 * Leads from the arguments to the exit status: they are parsed into a Command, and the verb's
 * table entry supplies the function that runs it. A usage error ends the run before any verb
 * starts.
 */
#include "cli/run.h"

#include <variant>

#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/verb_table.h"

namespace cli {

ExitStatus Run(std::span<const std::u16string> arguments,
               winsys::WindowSystem& ws, const Console& console) {
  std::variant<Command, UsageError> parsed = ParseCommandLine(arguments);
  if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
    console.err.Write(u"sizer-cli: " + error->message +
                      u"\nСправка: sizer-cli --help\n");
    return ExitStatus::kUsageError;
  }
  const Command& command = std::get<Command>(parsed);
  if (const VerbEntry* verb = EntryOf(command.verb))
    return verb->run(command, ws, console);
  // Verbs without a table entry end here: kVersion prints the version, any other the help.
  console.out.Write(command.verb == Verb::kVersion ? VersionText()
                                                   : HelpText(command.helpFor));
  return ExitStatus::kDone;
}

}  // namespace cli
