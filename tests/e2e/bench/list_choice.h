// Choosing an entry of the utility's window list as a person does with the
// mouse: a click opens the drop-down, a click on the entry chooses it.
#pragma once

#include <string>

#include "sizer_program.h"
#include "target_program.h"

namespace bench {

// The entry with that text, which must be among the rows that the drop-down
// shows as it opens, without scrolling.
void ChooseListEntry(SizerProgram& sizer, TargetProgram& observer,
                     const std::string& entry);

}  // namespace bench
