// The bare system calls that the floors of the Windows benchmarks make in
// place of the programs' own code: the same calls, without the programs'
// logic around them.
#pragma once

#include <windows.h>

namespace bench {

using DwmGetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, PVOID,
                                                       DWORD);

// DwmGetWindowAttribute, or null where dwmapi cannot be loaded.
inline DwmGetWindowAttributeFunction LoadDwmGetWindowAttribute() {
  const HMODULE dwm = ::LoadLibraryW(L"dwmapi.dll");
  return dwm ? reinterpret_cast<DwmGetWindowAttributeFunction>(
                   reinterpret_cast<void*>(
                       ::GetProcAddress(dwm, "DwmGetWindowAttribute")))
             : nullptr;
}

// DWMWA_CLOAKED of a window.
inline bool FloorIsCloaked(DwmGetWindowAttributeFunction dwm, HWND h) {
  DWORD cloaked = 0;
  return dwm && dwm(h, 14, &cloaked, sizeof cloaked) == S_OK && cloaked != 0;
}

// What reading a process's integrity level costs: its token's label.
inline void FloorIntegrityLevel(DWORD process) {
  const HANDLE handle =
      ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (!handle) return;
  HANDLE token = nullptr;
  if (::OpenProcessToken(handle, TOKEN_QUERY, &token)) {
    unsigned char label[sizeof(TOKEN_MANDATORY_LABEL) + SECURITY_MAX_SID_SIZE];
    DWORD size = 0;
    ::GetTokenInformation(token, TokenIntegrityLevel, label, sizeof label,
                          &size);
    ::CloseHandle(token);
  }
  ::CloseHandle(handle);
}

}  // namespace bench
