/*
 * Sets up and takes down what a test run needs: a work directory, a virtual display and a Wine
 * prefix with its server. The prefix is either made afresh or copied from a shared one that was
 * prepared before. A running environment can be written to a text file and read back, so that
 * another process can use it or stop it. Each process keeps the one it uses in a single variable,
 * set by UseBenchEnvironment and read through Bench.
 */
#include "bench_environment.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "bench_error.h"
#include "environment_guard.h"
#include "prefix_copy.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

// Bench hands out a reference to this, so a later UseBenchEnvironment changes what earlier callers
// see.
BenchEnvironment current;

std::string PrefixIn(const std::string& dir) { return dir + "/wineprefix"; }

// Written once the shared prefix is complete.
std::string MadeStamp(const std::string& sharedDir) {
  return sharedDir + "/made";
}

// Logs are appended to; each environment starts with none.
void MakeWorkDir(const std::string& workDir) {
  // Also makes workDir itself, which create_directory below depends on. Screenshots of earlier
  // runs stay.
  fs::create_directories(workDir + "/screenshots");
  fs::remove_all(workDir + "/logs");
  fs::create_directory(workDir + "/logs");
}

// Copies the display's name, so the display has to be filled in first.
WineSetup WineIn(const BenchEnvironment& environment) {
  return WineSetup{PrefixIn(environment.workDir), environment.display.name,
                   kScreenWidth, kScreenHeight,
                   environment.LogFile("wine.log")};
}

}  // namespace

std::string BenchEnvironment::LogFile(const std::string& name) const {
  return workDir + "/logs/" + name;
}

std::string BenchEnvironment::ScreenshotFile(const std::string& name) const {
  return workDir + "/screenshots/" + name;
}

BenchEnvironment StartBenchEnvironment(const std::string& workDir,
                                       const std::string& sharedDir,
                                       EnvironmentGuard* guard) {
  BenchEnvironment environment;
  environment.workDir = workDir;
  const auto tellGuard = [&] {
    if (guard != nullptr) guard->Watch(environment);
  };
  MakeWorkDir(workDir);
  environment.display = StartDisplay(kScreenWidth, kScreenHeight,
                                     environment.LogFile("xvfb.log"));
  // The guard is told twice: now that there is a display to stop, and again once the prefix's path
  // is known but before anything is written there.
  tellGuard();
  try {
    environment.wine = WineIn(environment);
    tellGuard();
    if (sharedDir.empty()) {
      MakeFreshPrefix(environment.wine);
    } else {
      // Left over from a run that ended before its guard could remove it.
      fs::remove_all(environment.wine.prefix);
      CopyPrefix(PrefixIn(sharedDir), environment.wine.prefix);
    }
    StartWineServer(environment.wine);
  } catch (...) {
    // Takes down whatever was started, then passes the original error on.
    StopBenchEnvironment(environment);
    throw;
  }
  return environment;
}

void StopBenchEnvironment(const BenchEnvironment& environment) {
  // An empty prefix path means that Wine was never set up. The server is stopped while its display
  // and prefix still exist.
  if (!environment.wine.prefix.empty()) StopWineServer(environment.wine);
  StopDisplay(environment.display);
  // A prefix made afresh takes over a gigabyte, and each run makes its own.
  if (!environment.wine.prefix.empty()) {
    // Errors are dropped because this also runs while StartBenchEnvironment handles an exception,
    // which a new one would replace.
    std::error_code ignored;
    fs::remove_all(environment.wine.prefix, ignored);
  }
}

void MakeSharedPrefix(const std::string& sharedDir, EnvironmentGuard& guard) {
  RemoveSharedPrefix(sharedDir);
  BenchEnvironment making;
  making.workDir = sharedDir;
  MakeWorkDir(sharedDir);
  making.display =
      StartDisplay(kScreenWidth, kScreenHeight, making.LogFile("xvfb.log"));
  // making.wine stays empty, so StopBenchEnvironment with this description would stop the display
  // and leave the prefix in place.
  guard.Watch(making);
  MakeFreshPrefix(WineIn(making));
  // Written last: its presence marks the prefix as complete, and its time is what
  // RemoveSharedPrefix compares later writes with.
  std::ofstream(MadeStamp(sharedDir)) << "made\n";
}

void RemoveSharedPrefix(const std::string& sharedDir) {
  std::vector<std::string> written;
  // The check has to come before the removal. Without a stamp there is no time to compare with,
  // and the directory is simply removed.
  if (fs::exists(MadeStamp(sharedDir))) {
    written = SharedFilesWrittenSince(
        PrefixIn(sharedDir), fs::last_write_time(MadeStamp(sharedDir)));
  }
  // Removed even if files were written, so the next run does not start from a changed prefix; the
  // error follows afterwards.
  fs::remove_all(sharedDir);
  if (!written.empty()) {
    std::string names;
    for (const std::string& name : written) names += " " + name;
    throw BenchError("written while the tests shared them by hard link:" +
                     names);
  }
}

void WriteBenchEnvironment(const BenchEnvironment& environment,
                           std::ostream& out) {
  out << "work " << environment.workDir << "\n"
      << "display " << environment.display.name << "\n"
      << "display-pid " << environment.display.serverPid << "\n";
  if (!environment.wine.prefix.empty()) {
    out << "wine-prefix " << environment.wine.prefix << "\n";
  }
}

BenchEnvironment ReadBenchEnvironment(std::istream& in) {
  std::map<std::string, std::string> values;
  std::string line;
  // A key given again overrides what it said before.
  while (std::getline(in, line)) {
    // Split at the first blank only, so a path may contain blanks: "work /tmp/a b" gives "/tmp/a
    // b". Lines without a blank are skipped.
    const std::size_t blank = line.find(' ');
    if (blank != std::string::npos) {
      values[line.substr(0, blank)] = line.substr(blank + 1);
    }
  }
  if (values.count("work") == 0) {
    throw BenchError("no bench environment described");
  }
  BenchEnvironment environment;
  environment.workDir = values["work"];
  if (values.count("display-pid") != 0) {
    environment.display =
        DisplayInfo{values["display"], std::stoi(values["display-pid"])};
  }
  if (values.count("wine-prefix") != 0) {
    // WineIn supplies the screen size and log file, which are not written out; the recorded prefix
    // then replaces the derived one.
    environment.wine = WineIn(environment);
    environment.wine.prefix = values["wine-prefix"];
  }
  return environment;
}

void SaveBenchEnvironment(const BenchEnvironment& environment,
                          const std::string& file) {
  std::ofstream out(file);
  WriteBenchEnvironment(environment, out);
  // One check covers a failed open too, since writing to a failed stream does nothing and leaves
  // it failed.
  if (!out) throw BenchError("cannot write " + file);
}

BenchEnvironment LoadBenchEnvironment(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    throw BenchError("no bench environment in " + file +
                     "; the setup step has not run");
  }
  return ReadBenchEnvironment(in);
}

const BenchEnvironment& Bench() { return current; }

void UseBenchEnvironment(const BenchEnvironment& environment) {
  current = environment;
}

}  // namespace bench
