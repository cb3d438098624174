#include "bench_environment.h"

#include <sys/stat.h>

#include <fstream>
#include <map>

#include "bench_error.h"
#include "child_process.h"

namespace bench {

namespace {

BenchEnvironment current;

void MakeDirectory(const std::string& path) { mkdir(path.c_str(), 0755); }

}  // namespace

std::string BenchEnvironment::LogFile(const std::string& name) const {
  return workDir + "/logs/" + name;
}

std::string BenchEnvironment::ScreenshotFile(const std::string& name) const {
  return workDir + "/screenshots/" + name;
}

BenchEnvironment StartBenchEnvironment(const std::string& workDir) {
  BenchEnvironment environment;
  environment.workDir = workDir;
  MakeDirectory(workDir);
  MakeDirectory(workDir + "/logs");
  MakeDirectory(workDir + "/screenshots");
  environment.display = StartDisplay(kScreenWidth, kScreenHeight,
                                     environment.LogFile("xvfb.log"));
  environment.wine =
      WineSetup{workDir + "/wineprefix", environment.display.name, kScreenWidth,
                kScreenHeight, environment.LogFile("wine.log")};
  try {
    MakeFreshPrefix(environment.wine);
    StartWineServer(environment.wine);
  } catch (...) {
    StopBenchEnvironment(environment);
    throw;
  }
  return environment;
}

void StopBenchEnvironment(const BenchEnvironment& environment) {
  StopWineServer(environment.wine);
  StopDisplay(environment.display);
  // A prefix takes over a gigabyte, and the next run makes its own anyway.
  RunCommand({"rm", "-rf", environment.wine.prefix}, {}, kLongWait);
}

void SaveBenchEnvironment(const BenchEnvironment& environment,
                          const std::string& file) {
  std::ofstream out(file);
  out << "work " << environment.workDir << "\n"
      << "display " << environment.display.name << "\n"
      << "display-pid " << environment.display.serverPid << "\n";
  if (!out) throw BenchError("cannot write " + file);
}

BenchEnvironment LoadBenchEnvironment(const std::string& file) {
  std::ifstream in(file);
  std::map<std::string, std::string> values;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t blank = line.find(' ');
    if (blank != std::string::npos) {
      values[line.substr(0, blank)] = line.substr(blank + 1);
    }
  }
  if (values.count("work") == 0 || values.count("display") == 0) {
    throw BenchError("no bench environment in " + file +
                     "; the setup step has not run");
  }
  BenchEnvironment environment;
  environment.workDir = values["work"];
  environment.display =
      DisplayInfo{values["display"], std::stoi(values["display-pid"])};
  environment.wine =
      WineSetup{environment.workDir + "/wineprefix", environment.display.name,
                kScreenWidth, kScreenHeight, environment.LogFile("wine.log")};
  return environment;
}

const BenchEnvironment& Bench() { return current; }

void UseBenchEnvironment(const BenchEnvironment& environment) {
  current = environment;
}

}  // namespace bench
