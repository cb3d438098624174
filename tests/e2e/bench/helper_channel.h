// The driver's end of a helper program's pipes: one command line out, one
// reply line back, within a time limit.
#pragma once

#include <string>
#include <vector>

#include "child_process.h"

namespace bench {

class HelperChannel {
 public:
  HelperChannel(const std::vector<std::string>& command,
                const ProcessOptions& options);

  // The reply's fields after "ok"; throws BenchError for an "error" reply,
  // a reply that does not come in time or a helper that has ended.
  std::vector<std::string> Ask(const std::string& command,
                               Milliseconds limit = Milliseconds(10000));
  // Ends the helper: it ends by itself when its input closes.
  void Close();

 private:
  std::string ReadLine(const std::string& command, Milliseconds limit);

  ChildProcess process_;
  std::string name_;
  std::string pending_;
};

}  // namespace bench
