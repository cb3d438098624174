// sizer-cli.exe: the command line's arguments to the portable logic, over
// the real window system, the file system and the standard streams.
#include <windows.h>

#include <string>
#include <vector>

#include "base/path.h"
#include "cli/run.h"
#include "cli/win32/console_streams.h"
#include "winsys/win32/this_program.h"
#include "winsys/win32/win32_file_system.h"
#include "winsys/win32/win32_window_system.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i)
    arguments.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
  winsys::Win32WindowSystem windowSystem;
  winsys::Win32FileSystem files;
  cli::StandardStream out(STD_OUTPUT_HANDLE);
  cli::StandardStream err(STD_ERROR_HANDLE);
  cli::InterruptibleClock clock;
  return static_cast<int>(
      cli::Run(arguments, windowSystem,
               cli::Console{out,
                            err,
                            clock,
                            files,
                            {base::FolderOf(winsys::ExecutablePath()),
                             winsys::EnvironmentVariable(L"APPDATA")}}));
}
