// The world an end-to-end test runs in: a virtual display, a Wine prefix
// with its server, and the shell desktop on the display. Each test that the
// runner starts has one of its own, with a copy of a prefix made once for
// the run, so that tests run side by side never share a screen, a keyboard
// or a Wine server. Run by itself, the test program makes one for its whole
// run; the benchmark script makes one that outlives the step that made it,
// its state kept in a small file.
#pragma once

#include <iosfwd>
#include <string>

#include "virtual_display.h"
#include "wine_prefix.h"

namespace bench {

class EnvironmentGuard;

struct BenchEnvironment {
  std::string workDir;  // the prefix, logs and screenshots live here
  DisplayInfo display;
  WineSetup wine;  // no prefix named until the prefix is being made

  std::string LogFile(const std::string& name) const;
  std::string ScreenshotFile(const std::string& name) const;
};

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// Starts the display and the Wine server on a prefix in `workDir`: a copy
// of the one in `sharedDir` (see MakeSharedPrefix), or one made afresh
// (10 to 15 s) when none is named. A guard, when given, is told of each
// part as it starts.
BenchEnvironment StartBenchEnvironment(const std::string& workDir,
                                       const std::string& sharedDir = {},
                                       EnvironmentGuard* guard = nullptr);
// Ends whatever part of the environment has started, and removes its prefix.
void StopBenchEnvironment(const BenchEnvironment& environment);

// Makes the prefix, fonts and registry set for the bench, that the tests'
// environments copy: once a run, in `sharedDir`, on a display that the
// guard ends.
void MakeSharedPrefix(const std::string& sharedDir, EnvironmentGuard& guard);
// Throws, once it is removed, when a test wrote into a file that the copies
// share by hard link.
void RemoveSharedPrefix(const std::string& sharedDir);

void WriteBenchEnvironment(const BenchEnvironment& environment,
                           std::ostream& out);
BenchEnvironment ReadBenchEnvironment(std::istream& in);
void SaveBenchEnvironment(const BenchEnvironment& environment,
                          const std::string& file);
BenchEnvironment LoadBenchEnvironment(const std::string& file);

// The environment of the current run, for the tests.
const BenchEnvironment& Bench();
void UseBenchEnvironment(const BenchEnvironment& environment);

}  // namespace bench
