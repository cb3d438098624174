// The Windows programs of one build: the utility and the bench's helpers,
// for each architecture that the tests run on.
#pragma once

#include <ostream>
#include <string>

namespace bench {

enum class Arch { X86_64, I686 };

std::string ArchName(Arch arch);
std::string SizerExecutable(Arch arch);
std::string CliExecutable(Arch arch);
std::string KeysExecutable(Arch arch);
std::string TargetExecutable(Arch arch);
std::string ProbeExecutable(Arch arch);

// Wine's loader that runs the architecture's program itself. Debian's `wine`
// starts a 64-bit program through the 32-bit start.exe, a process between
// the caller and the program that is signalled with it and hands on its
// status.
std::string DirectLoader(Arch arch);

// For the tests' messages.
inline void PrintTo(Arch arch, std::ostream* out) { *out << ArchName(arch); }

}  // namespace bench
