// The helper programs' side of the driver's pipes: command lines come in on
// standard input, replies go out on standard output, one line each.
#pragma once

#include <functional>
#include <string>

namespace bench {

// Reads lines from standard input until it ends and answers each one with
// the line that `answer` gives, written and flushed at once so that the
// driver never waits on a buffer.
void ServeCommandLines(
    const std::function<std::string(const std::string&)>& answer);

}  // namespace bench
