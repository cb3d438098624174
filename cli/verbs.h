// The verbs of sizer-cli, each given a well-formed command; each gives the
// exit status.
#pragma once

#include "cli/command.h"
#include "cli/console.h"
#include "winsys/winsys.h"

namespace cli {

int RunList(const Command& command, winsys::WindowSystem& ws,
            const Console& console);
int RunGet(const Command& command, winsys::WindowSystem& ws,
           const Console& console);
int RunSet(const Command& command, winsys::WindowSystem& ws,
           const Console& console);
int RunWatch(const Command& command, winsys::WindowSystem& ws,
             const Console& console);
int RunPick(const Command& command, winsys::WindowSystem& ws,
            const Console& console);

}  // namespace cli
