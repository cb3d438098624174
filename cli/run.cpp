#include "cli/run.h"

#include <variant>

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/help.h"
#include "cli/verbs.h"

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
  switch (command.verb) {
    case Verb::kHelp:
      console.out.Write(HelpText(command.helpFor));
      return ExitStatus::kDone;
    case Verb::kVersion:
      console.out.Write(VersionText());
      return ExitStatus::kDone;
    case Verb::kList:
      return RunList(command, ws, console);
    case Verb::kGet:
      return RunGet(command, ws, console);
    case Verb::kSet:
      return RunSet(command, ws, console);
    case Verb::kWatch:
      return RunWatch(command, ws, console);
    case Verb::kPick:
      return RunPick(command, ws, console);
  }
  return ExitStatus::kUsageError;
}

}  // namespace cli
