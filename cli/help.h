// sizer-cli's help, in Russian like the main window.
#pragma once

#include <optional>
#include <string>

#include "cli/command.h"

namespace cli {

// The whole help, or that of one verb.
std::u16string HelpText(std::optional<Verb> verb);

// "sizer-cli 1.2.3".
std::u16string VersionText();

}  // namespace cli
