/*
 * Starts a program with fork and exec, then watches, ends or lets go of it through a handle that
 * owns the process and its pipe ends. The constructor prepares descriptors, arguments and
 * environment before the fork, so the child only wires up its standard streams and executes. Every
 * later step hangs on pid_ and reaped_: a process id may be waited for or killed only until it is
 * reaped, since the system can then give the number to another process. RunCommand wraps one such
 * handle for a command that runs to its end.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "bench_error.h"

extern char** environ;

namespace bench {

namespace {

// An inherited variable is dropped when an addition sets the same name, so the program never sees
// both. The compared name keeps its equals sign: with an addition "PATHS=x", an inherited "PATH=y"
// stays, as "PATH=" is no prefix of it.
std::vector<std::string> MergedEnvironment(
    const std::vector<std::string>& additions) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string current = *entry;
    const std::string name = current.substr(0, current.find('=') + 1);
    bool replaced = false;
    for (const std::string& addition : additions) {
      replaced = replaced || addition.compare(0, name.size(), name) == 0;
    }
    if (!replaced) merged.push_back(current);
  }
  merged.insert(merged.end(), additions.begin(), additions.end());
  return merged;
}

// The result points into `texts` and ends with the null that exec expects, so the strings must
// outlive it unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(&text[0]);
  pointers.push_back(nullptr);
  return pointers;
}

// Close-on-exec keeps the descriptor out of programs started elsewhere in the bench; the copies
// that dup2 makes for the child lose the flag and so survive its exec.
int OpenOrThrow(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) throw BenchError("cannot open " + path);
  return fd;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const ProcessOptions& options) {
  int toChild[2] = {-1, -1};
  int fromChild[2] = {-1, -1};
  if (options.pipes &&
      (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)) {
    throw BenchError("cannot make pipes");
  }
  const int nothing = OpenOrThrow("/dev/null", O_RDWR);
  const int log =
      options.logFile.empty()
          ? nothing
          : OpenOrThrow(options.logFile, O_WRONLY | O_CREAT | O_APPEND);
  std::vector<std::string> arguments = command;
  std::vector<std::string> environment = MergedEnvironment(options.environment);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);

  pid_ = fork();
  if (pid_ == 0) {
    setpgid(0, 0);
    dup2(options.pipes ? toChild[0] : nothing, 0);
    dup2(options.pipes ? fromChild[1] : log, 1);
    dup2(log, 2);
    closefrom(3);
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only when execvpe fails. _exit skips the exit handlers and stream buffers copied
    // from the bench, and the parent sees exit code 127.
    _exit(127);
  }
  if (log != nothing) close(log);
  close(nothing);
  // The child's ends must be closed here: while the bench itself held the writing end, reading the
  // output would never come to an end.
  if (options.pipes) {
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
  }
  // The destructor does not run for a constructor that throws, so the pipes are closed by hand.
  if (pid_ < 0) {
    Reset();
    throw BenchError("cannot start " + command.front());
  }
  // Also here, so that a kill of the group right after the start finds it.
  setpgid(pid_, pid_);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !reaped_) Kill();
  Reset();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept {
  *this = std::move(other);
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    if (pid_ > 0 && !reaped_) Kill();
    Reset();
    pid_ = std::exchange(other.pid_, -1);
    input_ = std::exchange(other.input_, -1);
    output_ = std::exchange(other.output_, -1);
    reaped_ = std::exchange(other.reaped_, false);
  }
  return *this;
}

void ChildProcess::CloseInput() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

bool ChildProcess::Running() {
  if (pid_ <= 0 || reaped_) return false;
  int status = 0;
  reaped_ = waitpid(pid_, &status, WNOHANG) == pid_;
  return !reaped_;
}

bool ChildProcess::WaitForExit(Milliseconds limit, int* status) {
  if (pid_ <= 0) return true;
  int result = 0;
  // Checking reaped_ first avoids waiting again for a process that Running has already collected,
  // which would fail until the limit passed.
  const bool ended = WaitUntil(
      [&] { return reaped_ || waitpid(pid_, &result, WNOHANG) == pid_; },
      limit);
  reaped_ = reaped_ || ended;
  if (ended && status != nullptr) *status = result;
  return ended;
}

void ChildProcess::Kill() {
  if (pid_ <= 0 || reaped_) return;
  // The group goes first, taking what the program started along with it; the second signal reaches
  // the program even if it is not in that group. SIGKILL cannot be caught, so the blocking wait
  // that follows is for a process already ending.
  kill(-pid_, SIGKILL);
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  reaped_ = true;
}

pid_t ChildProcess::Release() {
  const pid_t pid = pid_;
  reaped_ = true;
  Reset();
  return pid;
}

void ChildProcess::Reset() {
  CloseInput();
  if (output_ >= 0) close(output_);
  output_ = -1;
  pid_ = -1;
}

int RunCommand(const std::vector<std::string>& command,
               const ProcessOptions& options, Milliseconds limit,
               std::string* output) {
  ProcessOptions captured = options;
  captured.pipes = false;
  char path[] = "/tmp/bench-output-XXXXXX";
  if (output != nullptr) {
    const int fd = mkstemp(path);
    if (fd < 0) throw BenchError("cannot make a temporary file");
    close(fd);
    captured.logFile = path;
  }
  int status = 0;
  int code = -1;
  {
    // The inner block ends the process before its output is read: past the limit, the destructor
    // kills the group. An exit with 3 gives 3, while a timeout or death by signal leaves -1.
    ChildProcess process(command, captured);
    if (process.WaitForExit(limit, &status) && WIFEXITED(status)) {
      code = WEXITSTATUS(status);
    }
  }
  if (output != nullptr) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    *output = text.str();
    unlink(path);
  }
  return code;
}

}  // namespace bench
