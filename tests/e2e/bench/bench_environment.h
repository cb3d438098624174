// The world every end-to-end test runs in: a virtual display, a fresh Wine
// prefix with its server, and the shell desktop on the display. Made once
// per run, either by the test program itself for its own run, or by the
// test runner's setup step, which leaves it for the tests and a cleanup
// step; the state between the steps lives in a small file.
#pragma once

#include <string>
#include <vector>

#include "virtual_display.h"
#include "wine_prefix.h"

namespace bench {

struct BenchEnvironment {
  std::string workDir;  // the prefix, logs and screenshots live here
  DisplayInfo display;
  WineSetup wine;

  std::string LogFile(const std::string& name) const;
  std::string ScreenshotFile(const std::string& name) const;
};

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

BenchEnvironment StartBenchEnvironment(const std::string& workDir);
void StopBenchEnvironment(const BenchEnvironment& environment);

void SaveBenchEnvironment(const BenchEnvironment& environment,
                          const std::string& file);
BenchEnvironment LoadBenchEnvironment(const std::string& file);

// The environment of the current run, for the tests.
const BenchEnvironment& Bench();
void UseBenchEnvironment(const BenchEnvironment& environment);

}  // namespace bench
