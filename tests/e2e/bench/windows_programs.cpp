/*
 * Builds the paths of the Windows executables under SIZER_BUILD_DIR, with one subtree for each
 * architecture, and picks the Wine loader; no path is checked for existence here.
 */
#include "windows_programs.h"

namespace bench {

namespace {

std::string BuildDir(Arch arch) {
  // For I686 this ends in "/windows-i686", so ArchName's strings must match the build's directory
  // names.
  return std::string(SIZER_BUILD_DIR) + "/windows-" + ArchName(arch);
}

}  // namespace

std::string ArchName(Arch arch) {
  return arch == Arch::X86_64 ? "x86_64" : "i686";
}

std::string SizerExecutable(Arch arch) {
  return BuildDir(arch) + "/app/sizer.exe";
}

std::string CliExecutable(Arch arch) {
  return BuildDir(arch) + "/cli/win32/sizer-cli.exe";
}

std::string KeysExecutable(Arch arch) {
  return BuildDir(arch) + "/keys/win32/sizer-keys.exe";
}

std::string TargetExecutable(Arch arch) {
  return BuildDir(arch) + "/tests/target/target.exe";
}

std::string ProbeExecutable(Arch arch) {
  return BuildDir(arch) + "/tests/target/winsys_probe.exe";
}

std::string DirectLoader(Arch arch) {
  return arch == Arch::X86_64 ? "/usr/lib/wine/wine64" : "wine";
}

}  // namespace bench
