// The one window a command acts on, or why there is none.
#pragma once

#include <variant>

#include "cli/command.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "core/selection/window_facts.h"
#include "winsys/winsys.h"

namespace cli {

// The window the target names. When none or several match, says so (the
// several are listed, as list shows them) and gives the exit status.
std::variant<winsys::Handle, ExitStatus> ChooseWindow(const Command& command,
                                                      winsys::WindowSystem& ws,
                                                      const Console& console);

// Shows one window as get shows it.
void PrintWindow(const selection::WindowFacts& window, bool json,
                 const Console& console);

}  // namespace cli
