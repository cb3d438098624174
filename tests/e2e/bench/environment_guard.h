// A process that ends a bench environment once the process that started it
// has ended, however it ended: a test run out of time is killed outright,
// and its display, Wine server and prefix copy must not outlive it. The
// guard sits in a process group of its own, away from the signals meant
// for the test program, until the pipe from it closes.
#pragma once

#include <sys/types.h>

namespace bench {

struct BenchEnvironment;

class EnvironmentGuard {
 public:
  EnvironmentGuard();
  // Lets the guard end what it was told of, and waits until it has.
  ~EnvironmentGuard();
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  // What the environment holds so far is what the guard ends; told again
  // as the environment grows.
  void Watch(const BenchEnvironment& environment);

 private:
  pid_t pid_ = -1;
  int pipe_ = -1;
};

}  // namespace bench
