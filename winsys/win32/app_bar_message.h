// SHAppBarMessage, reached through the shell library loaded at its first
// use: only the taskbar query needs that library, and loading it with the
// program (and the libraries it brings) lengthens every start.
#pragma once

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace winsys {

// SHAppBarMessage(message, data); 0, as for a failed query, when the shell
// library or the function cannot be loaded.
UINT_PTR AppBarMessage(DWORD message, APPBARDATA* data);

}  // namespace winsys
