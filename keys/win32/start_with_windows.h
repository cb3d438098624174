// Starting with Windows: a value of the user's Run key with the program's
// quoted path.
#pragma once

#include <string>

namespace keys {

bool StartsWithWindows();
// Writes or removes the value; false when the registry refused.
bool SetStartWithWindows(bool start, const std::wstring& executable);

}  // namespace keys
