// The commands that keep the helper's windows changing on threads of their
// own while the driver goes on: a title that flickers between two texts, and
// windows opened and closed by the thousand.
#pragma once

#include "protocol/command_table.h"
#include "title_flicker.h"
#include "window_churn.h"

namespace bench {

void AddRestlessWindowActions(CommandTable& commands, TitleFlicker& flicker,
                              WindowChurn& churn);

}  // namespace bench
