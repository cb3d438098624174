// How sizer-cli tells what a layout's restore did: a line for each saved
// window, or JSON, and the status that the worst of them gives.
#pragma once

#include <string>

#include "cli/exit_status.h"
#include "core/layouts/layout_restore.h"

namespace cli {

// Per saved window: what it is, whether and which window was found, the
// box asked and the box read back, and what went otherwise.
std::u16string RestoreLines(const layouts::Layout& layout,
                            const layouts::LayoutRestore& restore, bool dryRun);

// {"layout", "dryRun", "windows": [...]}.
std::u16string RestoreJson(const layouts::Layout& layout,
                           const layouts::LayoutRestore& restore, bool dryRun);

// 0 where every saved window was found and took its box and state; else
// the worst of what befell them (4 not found, 3 another box, 6 not
// answered, ...), by the order of the statuses' list.
ExitStatus RestoreStatus(const layouts::LayoutRestore& restore, bool dryRun);

}  // namespace cli
