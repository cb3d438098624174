// sizer-cli's streams and clock for its tests: what it writes, kept; time
// that passes only when it waits, and a Ctrl+C at a chosen wait.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/run.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_file_system.h"

namespace fakes {

class TextSink final : public cli::Output {
 public:
  void Write(std::u16string_view text) override { written += text; }
  std::u16string written;
};

// The program's folder and %APPDATA% that the settings file is found in.
inline constexpr char16_t kProgramFolder[] = u"D:\\Программы\\sizer";
inline constexpr char16_t kAppData[] = u"C:\\Users\\Пётр\\AppData\\Roaming";

struct FakeConsole {
  TextSink out;
  TextSink err;
  FakeClock clock;
  FakeFileSystem files;

  cli::ExitStatus Run(winsys::WindowSystem& ws,
                      std::vector<std::u16string> arguments) {
    out.written.clear();
    err.written.clear();
    return cli::Run(
        arguments, ws,
        cli::Console{out, err, clock, files, {kProgramFolder, kAppData}});
  }
};

}  // namespace fakes

namespace cli {

// Statuses show as their numbers in a failed check.
inline void PrintTo(ExitStatus status, std::ostream* os) {
  *os << static_cast<int>(status);
}

}  // namespace cli
