// A function of a system library, loaded from the system directory at its
// first use and kept until the program ends: a program that never calls it
// does not pay for the library (and what the library brings) at start-up.
#pragma once

#include <windows.h>

namespace base {

// The function, or null when the library or the function cannot be loaded.
template <class Function>
Function LoadSystemFunction(const wchar_t* library, const char* name) {
  const HMODULE module =
      ::LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!module) return nullptr;
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace base
