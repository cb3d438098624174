// MinGW's static C++ runtime ends the program on an uncaught exception with
// a handler that prints the exception's demangled type; that handler links
// the demangler and printf, about a quarter of the executable. Every event
// handler catches what it throws, so ending at once loses nothing.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
