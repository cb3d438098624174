// sizer-cli run under Wine for one command, as a script runs it: standard
// output and error to pipes, the exit status read.
#pragma once

#include <string>
#include <vector>

#include "child_process.h"
#include "windows_programs.h"

namespace bench {

struct CliResult {
  int status = -1;  // -1: it did not end in time, or a signal ended it
  std::string out;  // the bytes it wrote, as it wrote them
  std::string err;
};

// Arguments are UTF-8, as a shell passes them.
CliResult RunCli(Arch arch, const std::vector<std::string>& arguments,
                 Milliseconds limit = kLongWait);
// The same for the executable at that path.
CliResult RunCli(const std::string& executable,
                 const std::vector<std::string>& arguments,
                 Milliseconds limit = kLongWait);

// sizer-cli left running, for watch: its standard output on a pipe, read
// once it has ended.
class RunningCli {
 public:
  RunningCli(Arch arch, const std::vector<std::string>& arguments);
  // Presses Ctrl+C: Wine turns the interrupt signal into the Ctrl+C event.
  void Interrupt();
  // Waits for its end within the limit and gives what RunCli gives.
  CliResult Finish(Milliseconds limit);

 private:
  ChildProcess process_;
  std::string errFile_;
};

}  // namespace bench
