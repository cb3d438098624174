/*
 * Splits a line into fields, finds the handler named by the first and passes it the others, so a
 * handler never sees its own name. A line that cannot be split or matched gets an error reply
 * instead.
 */
#include "protocol/command_table.h"

#include "protocol/line_protocol.h"

namespace bench {

std::string AnswerCommandLine(const CommandTable& commands,
                              const std::string& line) {
  Arguments fields;
  if (!SplitFields(line, fields)) return Fail("unclosed text");
  if (fields.empty()) return Fail("empty command");
  const auto command = commands.find(fields.front());
  if (command == commands.end()) return Fail("unknown command");
  fields.erase(fields.begin());
  return command->second(fields);
}

std::string Ok(const std::string& fields) {
  return fields.empty() ? "ok" : "ok " + fields;
}

std::string Fail(const std::string& reason) { return "error " + reason; }

}  // namespace bench
