#include "virtual_display.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "bench_error.h"
#include "child_process.h"

namespace bench {

namespace {

constexpr int kFirstDisplay = 20;
constexpr int kDisplayCount = 80;

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string LockFile(int number) {
  return "/tmp/.X" + std::to_string(number) + "-lock";
}

bool DisplayTaken(int number) {
  return Exists(LockFile(number)) ||
         Exists("/tmp/.X11-unix/X" + std::to_string(number));
}

// The server that won the number holds its lock file, which names its pid.
bool HoldsTheLock(pid_t pid, int number) {
  std::ifstream file(LockFile(number));
  pid_t holder = -1;
  return (file >> holder) && holder == pid;
}

bool DisplayAnswers(const std::string& name) {
  return RunCommand({"xdpyinfo", "-display", name}, {}, Milliseconds(5000)) ==
         0;
}

// The pid is only ours to end while it still runs the display we started.
bool IsOurServer(pid_t pid, const std::string& name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
  std::string commandLine((std::istreambuf_iterator<char>(file)),
                          std::istreambuf_iterator<char>());
  return commandLine.find("Xvfb") != std::string::npos &&
         commandLine.find(name + '\0') != std::string::npos;
}

// A person who types Russian has a Russian layout beside the Latin one, so
// Cyrillic letters are keys of the keyboard; typing them otherwise makes
// xdotool remap a spare key for each letter, and a Wine program that has
// not caught up with the new mapping loses the first letter.
void UseRussianKeyboardToo(const std::string& name) {
  if (RunCommand({"setxkbmap", "-display", name, "-layout", "us,ru"}, {},
                 kShortWait) != 0) {
    throw BenchError("setxkbmap failed on " + name);
  }
}

}  // namespace

DisplayInfo StartDisplay(int width, int height, const std::string& logFile) {
  const std::string screen =
      std::to_string(width) + "x" + std::to_string(height) + "x24";
  // Tests started together begin their search at different numbers, so
  // that few of them try the same one.
  const int start = static_cast<int>(getpid()) % kDisplayCount;
  for (int step = 0; step < kDisplayCount; ++step) {
    const int number = kFirstDisplay + (start + step) % kDisplayCount;
    if (DisplayTaken(number)) continue;
    const std::string name = ":" + std::to_string(number);
    ChildProcess server(
        {"Xvfb", name, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
        ProcessOptions{{}, false, logFile});
    // Another run may have taken the number meanwhile: the server then ends
    // at once, and the next number is tried. The display that answers may
    // be the other run's while this server is still on its way out.
    if (WaitUntil([&] { return !server.Running() || DisplayAnswers(name); },
                  kLongWait) &&
        server.Running() && HoldsTheLock(server.Pid(), number)) {
      UseRussianKeyboardToo(name);
      return DisplayInfo{name, server.Release()};
    }
  }
  throw BenchError("no free display between :20 and :99");
}

void StopDisplay(const DisplayInfo& display) {
  if (display.serverPid <= 0 || !IsOurServer(display.serverPid, display.name)) {
    return;
  }
  // Reaped here when this process started it; else its parent reaps it,
  // maybe only once it has ended itself, and a zombie has ended too.
  const auto ended = [&] {
    waitpid(display.serverPid, nullptr, WNOHANG);
    return !IsOurServer(display.serverPid, display.name);
  };
  kill(display.serverPid, SIGTERM);
  if (!WaitUntil(ended, kShortWait)) {
    kill(display.serverPid, SIGKILL);
    WaitUntil(ended, kShortWait);
  }
}

}  // namespace bench
