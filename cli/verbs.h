// The verbs of sizer-cli, each given a well-formed command; each gives the
// exit status.
#pragma once

#include <optional>

#include "cli/command.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "winsys/winsys.h"

namespace cli {

ExitStatus RunList(const Command& command, winsys::WindowSystem& ws,
                   const Console& console);
ExitStatus RunGet(const Command& command, winsys::WindowSystem& ws,
                  winsys::Handle window, const Console& console);
ExitStatus RunSet(const Command& command, winsys::WindowSystem& ws,
                  winsys::Handle window, const Console& console);
ExitStatus RunWatch(const Command& command, winsys::WindowSystem& ws,
                    winsys::Handle window, const Console& console);
ExitStatus RunPick(const Command& command, winsys::WindowSystem& ws,
                   const Console& console);
ExitStatus RunPresets(const Command& command, winsys::WindowSystem& ws,
                      const Console& console);
// set --preset: reads the preset before a window is chosen, so that an
// unknown one is a wrong command line.
std::optional<ExitStatus> ReadNamedPreset(Command& command,
                                          const Console& console);
ExitStatus RunLayout(const Command& command, winsys::WindowSystem& ws,
                     const Console& console);
ExitStatus RunLayouts(const Command& command, winsys::WindowSystem& ws,
                      const Console& console);
ExitStatus RunSavePreset(const Command& command, winsys::WindowSystem& ws,
                         winsys::Handle window, const Console& console);

}  // namespace cli
