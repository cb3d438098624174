// The commands with which the helper plays the system as the display
// changes and the computer sleeps and wakes: it changes the display's mode
// (in Wine's virtual desktop, which every top-level window then hears of),
// and tells every top-level window of a power event.
#pragma once

#include "protocol/command_table.h"

namespace bench {

void AddDisplayActions(CommandTable& commands);

}  // namespace bench
