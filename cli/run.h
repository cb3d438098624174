// sizer-cli from its command line to its exit status.
#pragma once

#include <span>
#include <string>

#include "cli/console.h"
#include "cli/exit_status.h"
#include "winsys/winsys.h"

namespace cli {

// `arguments` are those after the program's name; gives its exit status.
ExitStatus Run(std::span<const std::u16string> arguments,
               winsys::WindowSystem& ws, const Console& console);

}  // namespace cli
