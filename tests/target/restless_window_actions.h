// The commands that keep the helper's windows changing on threads of their
// own while the driver goes on: a title that flickers between two texts,
// windows opened and closed by the thousand, and a storm of windows that
// count how often they were sized.
#pragma once

#include "protocol/command_table.h"
#include "title_flicker.h"
#include "window_churn.h"
#include "window_storm.h"

namespace bench {

void AddRestlessWindowActions(CommandTable& commands, TitleFlicker& flicker,
                              WindowChurn& churn, WindowStorm& storm);

}  // namespace bench
