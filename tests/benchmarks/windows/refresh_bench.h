// The window list's refresh into the real drop-down, against the floor: a
// bare walk that makes only the window-system calls the refresh needs.
#pragma once

namespace bench {

void RunRefreshBench(const wchar_t* selfPath);

}  // namespace bench
