// What a program's entry point reads of its own process.
#pragma once

#include <string>

namespace winsys {

// The path of this program's executable, however long; empty when it cannot
// be read.
std::u16string ExecutablePath();

// The variable of this process's environment; empty when it is not set.
std::u16string EnvironmentVariable(const wchar_t* name);

}  // namespace winsys
