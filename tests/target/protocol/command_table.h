// Commands by name and the reply to one command line: the helper programs'
// whole dispatch. A reply is "ok" with its fields, or "error" and a reason.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Arguments = std::vector<std::string>;
using CommandHandler = std::function<std::string(const Arguments&)>;
using CommandTable = std::map<std::string, CommandHandler>;

std::string AnswerCommandLine(const CommandTable& commands,
                              const std::string& line);

std::string Ok(const std::string& fields = "");
std::string Fail(const std::string& reason);

}  // namespace bench
