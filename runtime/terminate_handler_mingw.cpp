// MinGW's static C++ runtime ends the program on an uncaught exception with
// a handler that prints the exception's demangled type; that handler links
// the demangler and printf, about a quarter of the executable. Every event
// handler of the main window catches what it throws, and the command line
// throws nothing but a lack of memory, so ending at once loses nothing.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
