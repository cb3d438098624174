// Starting with Windows: a value of the user's Run key with the program's
// quoted path.
#pragma once

#include <string>

namespace keys {

// Whether the value names this executable: one naming another copy is not
// this one's.
bool StartsWithWindows(const std::wstring& executable);
// Writes or removes the value; false when the registry refused.
bool SetStartWithWindows(bool start, const std::wstring& executable);

}  // namespace keys
