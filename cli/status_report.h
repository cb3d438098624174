// How a command says why it ends as it does: one line on standard error,
// and the exit status that goes with it.
#pragma once

#include <string_view>

#include "cli/console.h"
#include "cli/exit_status.h"
#include "core/sizing/apply_size.h"

namespace cli {

// Writes "sizer-cli: " and the message as one line; gives `status`.
ExitStatus Report(const Console& console, ExitStatus status,
                  std::u16string_view message);

// The window closed while the command acted on it.
ExitStatus ReportClosed(const Console& console);

// Ctrl+C ended a wait.
ExitStatus ReportInterrupted(const Console& console);

struct StatusAndMessage {
  ExitStatus status;
  std::u16string_view message;  // empty for a resize that was made
};

// What a resize's outcome means for the command: its status and the words
// that say why.
StatusAndMessage StatusOf(sizing::ResizeOutcome outcome);

}  // namespace cli
