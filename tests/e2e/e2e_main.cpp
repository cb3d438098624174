// The end-to-end tests' program. Run by itself it makes the bench
// environment for its own run and ends it afterwards. The test runner
// instead makes it once for all tests with --bench-start=FILE, runs each
// test with --bench-environment=FILE and ends it with --bench-stop=FILE.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string>

#include "bench/bench_environment.h"

namespace {

class OwnBenchEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    try {
      environment_ = bench::StartBenchEnvironment(BENCH_WORK_DIR);
      bench::UseBenchEnvironment(environment_);
    } catch (const std::exception& error) {
      FAIL() << error.what();
    }
  }
  void TearDown() override {
    if (!environment_.workDir.empty()) {
      bench::StopBenchEnvironment(environment_);
    }
  }

 private:
  bench::BenchEnvironment environment_;
};

// The value of `--name=value` when `argument` is that option.
bool Option(const char* argument, const char* name, std::string& value) {
  const std::size_t length = std::strlen(name);
  if (std::strncmp(argument, name, length) != 0 || argument[length] != '=') {
    return false;
  }
  value = argument + length + 1;
  return true;
}

int StartForAll(const std::string& stateFile) {
  // Left over from a run that did not get to its cleanup.
  if (access(stateFile.c_str(), F_OK) == 0) {
    bench::StopBenchEnvironment(bench::LoadBenchEnvironment(stateFile));
  }
  const bench::BenchEnvironment environment =
      bench::StartBenchEnvironment(BENCH_WORK_DIR);
  bench::SaveBenchEnvironment(environment, stateFile);
  std::cout << "bench environment: display " << environment.display.name
            << ", Wine prefix " << environment.wine.prefix << "\n";
  return 0;
}

int StopForAll(const std::string& stateFile) {
  if (access(stateFile.c_str(), F_OK) != 0) return 0;
  bench::StopBenchEnvironment(bench::LoadBenchEnvironment(stateFile));
  unlink(stateFile.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A helper that has ended must fail the test, not end the driver.
  signal(SIGPIPE, SIG_IGN);
  ::testing::InitGoogleTest(&argc, argv);
  std::string stateFile;
  try {
    for (int i = 1; i < argc; ++i) {
      if (Option(argv[i], "--bench-start", stateFile)) {
        return StartForAll(stateFile);
      }
      if (Option(argv[i], "--bench-stop", stateFile)) {
        return StopForAll(stateFile);
      }
      if (Option(argv[i], "--bench-environment", stateFile)) {
        bench::UseBenchEnvironment(bench::LoadBenchEnvironment(stateFile));
      }
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  if (stateFile.empty()) {
    ::testing::AddGlobalTestEnvironment(new OwnBenchEnvironment);
  }
  return RUN_ALL_TESTS();
}
