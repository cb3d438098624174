/*
 * Carries a strict exchange with a helper: Ask writes one line, then ReadLine collects bytes in
 * pending_ until a whole reply line is there. Replies carry no mark of the command they belong to,
 * so they are matched by order alone. Any failure becomes a BenchError naming the helper and the
 * command.
 */
#include "helper_channel.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "bench_error.h"
#include "protocol/line_protocol.h"

namespace bench {

// The last word of the command names the helper in error messages, so the command must not be
// empty. Pipes are forced on whatever the caller's options say.
HelperChannel::HelperChannel(const std::vector<std::string>& command,
                             const ProcessOptions& options)
    : name_(command.back()) {
  ProcessOptions piped = options;
  piped.pipes = true;
  process_ = ChildProcess(command, piped);
}

std::vector<std::string> HelperChannel::Ask(const std::string& command,
                                            Milliseconds limit) {
  const std::string line = command + "\n";
  if (process_.Input() < 0 ||
      write(process_.Input(), line.data(), line.size()) !=
          static_cast<ssize_t>(line.size())) {
    throw BenchError(name_ + " takes no more commands: " + command);
  }
  std::vector<std::string> fields;
  const std::string reply = ReadLine(command, limit);
  if (!SplitFields(reply, fields) || fields.empty() ||
      (fields[0] != "ok" && fields[0] != "error")) {
    throw BenchError(name_ + " gave a bad reply to " + command + ": " + reply);
  }
  if (fields[0] == "error") {
    throw BenchError(name_ + " refused " + command + ": " + reply);
  }
  // Callers get only the values; a bare "ok" gives an empty list.
  fields.erase(fields.begin());
  return fields;
}

void HelperChannel::Close() {
  process_.CloseInput();
  if (!process_.WaitForExit(kShortWait)) process_.Kill();
}

std::string HelperChannel::ReadLine(const std::string& command,
                                    Milliseconds limit) {
  // One fixed deadline covers the whole line, so a helper that sends its reply in small pieces
  // gains no extra time.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::size_t end;
  while ((end = pending_.find('\n')) == std::string::npos) {
    const auto left = std::chrono::duration_cast<Milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready = {process_.Output(), POLLIN, 0};
    if (left.count() <= 0 ||
        poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
      throw BenchError(name_ + " did not answer " + command + " in time");
    }
    char buffer[4096];
    const ssize_t got = read(process_.Output(), buffer, sizeof buffer);
    // A closed pipe also wakes poll, and the read then gives 0, so a helper's end is reported at
    // once instead of after the limit.
    if (got <= 0) throw BenchError(name_ + " ended during " + command);
    pending_.append(buffer, got);
  }
  // Bytes past the newline stay for the next call: "ok\nerr" returns "ok" and keeps "err".
  std::string line = pending_.substr(0, end);
  pending_.erase(0, end + 1);
  return line;
}

}  // namespace bench
