#include "cli_program.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "bench_environment.h"
#include "bench_error.h"
#include "wine_prefix.h"

namespace bench {

namespace {

// Standard error goes to a file of its own: the shell puts it there, and
// hands the rest of the command line over unchanged.
std::vector<std::string> CliCommand(const std::string& loader,
                                    const std::string& executable,
                                    const std::vector<std::string>& arguments,
                                    const std::string& errFile) {
  std::vector<std::string> command = {
      "sh", "-c", "exec " + loader + " \"$0\" \"$@\" 2>\"" + errFile + "\"",
      executable};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

std::vector<std::string> CliEnvironment() {
  std::vector<std::string> environment = WineEnvironment(Bench().wine);
  // Wine reads the arguments in the locale's character set.
  environment.push_back("LC_ALL=C.UTF-8");
  return environment;
}

// mkstemp creates the file, which reserves the name; the descriptor is not needed, as the shell
// opens the file by path.
std::string TemporaryFile() {
  char path[] = "/tmp/bench-cli-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw BenchError("cannot make a temporary file");
  close(fd);
  return path;
}

std::string TakeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  unlink(path.c_str());
  return text.str();
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[65536];
  ssize_t got;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
  return text;
}

CliResult RunCliWith(const std::string& loader, const std::string& executable,
                     const std::vector<std::string>& arguments,
                     Milliseconds limit) {
  // Wine's start.exe, which starts the 64-bit program, now and then fails
  // to start it on a loaded machine and says so in its own words: the
  // program never ran, so nothing was done, and it is started again.
  // Wine's 64-bit loader, started directly, now and then ends with status 1
  // and not a word, as seldom as once in a whole run: sizer-cli has no
  // status 1 and says something at every status, so it never ran either.
  constexpr char kNotStarted[] = "Application could not be started";
  const auto neverRan = [&](const CliResult& r) {
    return r.status == 1 &&
           (r.out.find(kNotStarted) == 0 || (r.out.empty() && r.err.empty()));
  };
  CliResult result;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::string errFile = TemporaryFile();
    result = CliResult{};
    result.status = RunCommand(
        CliCommand(loader, executable, arguments, errFile),
        ProcessOptions{CliEnvironment(), false, ""}, limit, &result.out);
    result.err = TakeFile(errFile);
    if (!neverRan(result)) break;
  }
  return result;
}

}  // namespace

CliResult RunCli(Arch arch, const std::vector<std::string>& arguments,
                 Milliseconds limit) {
  return RunCliWith(DirectLoader(arch), CliExecutable(arch), arguments, limit);
}

CliResult RunCli(const std::string& executable,
                 const std::vector<std::string>& arguments,
                 Milliseconds limit) {
  return RunCliWith("wine", executable, arguments, limit);
}

RunningCli::RunningCli(Arch arch, const std::vector<std::string>& arguments)
    : errFile_(TemporaryFile()) {
  process_ = ChildProcess(
      CliCommand(DirectLoader(arch), CliExecutable(arch), arguments, errFile_),
      ProcessOptions{CliEnvironment(), true, ""});
  process_.CloseInput();
}

// To the whole group, as a terminal sends it.
void RunningCli::Interrupt() { kill(-process_.Pid(), SIGINT); }

CliResult RunningCli::Finish(Milliseconds limit) {
  CliResult result;
  int status = 0;
  // After a death by signal the process is already reaped and Kill does nothing; after a timeout
  // it ends the group. The status stays -1 in both cases, and the output pipe stays open for the
  // read below.
  if (process_.WaitForExit(limit, &status) && WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  else
    process_.Kill();
  result.out = ReadAll(process_.Output());
  result.err = TakeFile(errFile_);
  return result;
}

}  // namespace bench
