// sizer-cli's exit statuses: those it shares with sizer-keys.
#pragma once

#include "core/command_line/exit_status.h"

namespace cli {

using command_line::ExitStatus;
using command_line::StatusMeaning;
using command_line::StatusMeanings;

}  // namespace cli
