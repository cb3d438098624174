// A program started by the bench, in a process group of its own so that it
// can be ended with everything it started. Move-only; ending it is the
// destructor's job when nobody else has done it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "wait_until.h"

namespace bench {

struct ProcessOptions {
  // Added to the bench's own environment, "NAME=value" each.
  std::vector<std::string> environment;
  // Pipes to the program's standard input and output; otherwise they read
  // from /dev/null and write to `logFile`.
  bool pipes = false;
  // Where standard error goes (and standard output without pipes); empty
  // for /dev/null.
  std::string logFile;
};

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const std::vector<std::string>& command,
               const ProcessOptions& options);
  ~ChildProcess();
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;

  pid_t Pid() const { return pid_; }
  int Input() const { return input_; }
  int Output() const { return output_; }
  // Closes the program's standard input, which tells the helpers to end.
  void CloseInput();

  bool Running();
  // True when the program ended within the limit; `status` as waitpid's.
  bool WaitForExit(Milliseconds limit, int* status = nullptr);
  // Ends the whole process group at once and reaps the program.
  void Kill();
  // Leaves the program running on its own: nobody ends it with this object.
  pid_t Release();

 private:
  void Reset();

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  bool reaped_ = false;
};

// Runs a command to its end within the time limit and gives its exit code
// (-1 when it did not end in time or could not start); its standard output
// and error go to `output` when given.
int RunCommand(const std::vector<std::string>& command,
               const ProcessOptions& options, Milliseconds limit,
               std::string* output = nullptr);

}  // namespace bench
