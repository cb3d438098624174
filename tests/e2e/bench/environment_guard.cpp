#include "environment_guard.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "bench_environment.h"
#include "bench_error.h"

namespace bench {

namespace {

std::string ReadToEnd(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(fd, buffer, sizeof buffer)) != 0) {
    if (count > 0) {
      text.append(buffer, static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      break;
    }
  }
  return text;
}

// The guard's life: wait for the pipe to close, then end the environment
// as it was last described.
[[noreturn]] void Guard() {
  setpgid(0, 0);
  signal(SIGINT, SIG_IGN);
  signal(SIGTERM, SIG_IGN);
  signal(SIGHUP, SIG_IGN);
  const std::string description = ReadToEnd(0);
  try {
    if (!description.empty()) {
      std::istringstream in(description);
      StopBenchEnvironment(ReadBenchEnvironment(in));
    }
  } catch (...) {
    _exit(1);
  }
  _exit(0);
}

}  // namespace

EnvironmentGuard::EnvironmentGuard() {
  int ends[2] = {-1, -1};
  if (pipe2(ends, O_CLOEXEC) != 0) throw BenchError("cannot make a pipe");
  pid_ = fork();
  if (pid_ == 0) {
    // Nothing of the test's output: whoever reads it need not wait for the
    // guard, and what the guard runs logs where the environment's logs go.
    const int nothing = open("/dev/null", O_RDWR);
    dup2(ends[0], 0);
    dup2(nothing, 1);
    dup2(nothing, 2);
    closefrom(3);
    Guard();
  }
  close(ends[0]);
  pipe_ = ends[1];
  if (pid_ < 0) {
    close(pipe_);
    throw BenchError("cannot start the environment's guard");
  }
}

EnvironmentGuard::~EnvironmentGuard() {
  close(pipe_);
  waitpid(pid_, nullptr, 0);
}

void EnvironmentGuard::Watch(const BenchEnvironment& environment) {
  std::ostringstream out;
  WriteBenchEnvironment(environment, out);
  // One short write to a pipe is never split, so the guard reads either
  // the whole description or none of it; a later one overrides an earlier.
  const std::string text = out.str();
  if (write(pipe_, text.data(), text.size()) !=
      static_cast<ssize_t>(text.size())) {
    throw BenchError("cannot tell the environment's guard");
  }
}

}  // namespace bench
