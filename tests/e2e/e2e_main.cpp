// The end-to-end tests' program. Run by itself it makes the bench
// environment for its own run and ends it afterwards. The test runner
// instead makes a shared prefix once for all tests with
// --bench-prefix-make=DIR, runs each test in an environment of its own that
// copies it, with --bench-prefix=DIR, and removes it with
// --bench-prefix-remove=DIR. The benchmark script makes an environment that
// outlives the program with --bench-start=FILE and ends it with
// --bench-stop=FILE.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "bench/bench_environment.h"
#include "bench/environment_guard.h"

namespace {

// The environment of this run of the program, whose parts a guard ends
// even when the program is killed.
class OwnBenchEnvironment : public ::testing::Environment {
 public:
  OwnBenchEnvironment(std::string workDir, std::string sharedDir)
      : workDir_(std::move(workDir)), sharedDir_(std::move(sharedDir)) {}

  void SetUp() override {
    try {
      guard_ = std::make_unique<bench::EnvironmentGuard>();
      bench::UseBenchEnvironment(
          bench::StartBenchEnvironment(workDir_, sharedDir_, guard_.get()));
    } catch (const std::exception& error) {
      FAIL() << error.what();
    }
  }
  void TearDown() override { guard_.reset(); }

 private:
  std::string workDir_;
  std::string sharedDir_;
  std::unique_ptr<bench::EnvironmentGuard> guard_;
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

// The runner starts each test on its own, named by the filter: its logs and
// screenshots are kept in a folder of that name.
std::string TestWorkDir() {
  std::string name = GTEST_FLAG_GET(filter);
  for (char& c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '.' &&
        c != '-') {
      c = '_';
    }
  }
  return std::string(BENCH_WORK_DIR) + "/tests/" + name;
}

int MakeSharedPrefix(const std::string& sharedDir) {
  bench::EnvironmentGuard guard;
  bench::MakeSharedPrefix(sharedDir, guard);
  std::cout << "shared Wine prefix made in " << sharedDir << "\n";
  return 0;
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
  std::string value;
  std::string sharedDir;
  try {
    for (int i = 1; i < argc; ++i) {
      if (Option(argv[i], "--bench-prefix-make", value)) {
        return MakeSharedPrefix(value);
      }
      if (Option(argv[i], "--bench-prefix-remove", value)) {
        bench::RemoveSharedPrefix(value);
        return 0;
      }
      if (Option(argv[i], "--bench-start", value)) return StartForAll(value);
      if (Option(argv[i], "--bench-stop", value)) return StopForAll(value);
      Option(argv[i], "--bench-prefix", sharedDir);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  ::testing::AddGlobalTestEnvironment(new OwnBenchEnvironment(
      sharedDir.empty() ? BENCH_WORK_DIR : TestWorkDir(), sharedDir));
  return RUN_ALL_TESTS();
}
