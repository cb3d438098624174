// Reading sizer-cli's command line: a well-formed command, or a usage error
// that names the wrong argument.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command.h"

namespace cli {

struct UsageError {
  std::u16string message;  // one line, Russian
};

// How a usage error names an argument: «text», shown as titles are shown to
// people, so that a line break or a terminal's escape in it is seen, not
// obeyed, on the message's one line.
std::u16string Quoted(std::u16string_view text);

// `arguments` are those after the program's name.
std::variant<Command, UsageError> ParseCommandLine(
    std::span<const std::u16string> arguments);

// The verb's name on the command line ("list", ...).
const char16_t* VerbName(Verb verb);

}  // namespace cli
