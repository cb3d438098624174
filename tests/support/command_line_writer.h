// Writes a command of sizer-cli back as a command line, for the fuzzer's
// check that what was read reads again the same.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "cli/command.h"
#include "cli/command_line.h"
#include "cli/handle_number.h"
#include "cli/text_format.h"

namespace tests {

// Builds the arguments one by one from the fields that are set, each option joined to its value by
// an equals sign in a single argument, so a title with spaces or leading dashes stays whole.
// Version and help return early, with no other field written; the target filters and --json go out
// for every other verb, and the rest only for the verb that owns them.
inline std::vector<std::u16string> CommandLineOf(const cli::Command& c) {
  if (c.verb == cli::Verb::kVersion) return {u"--version"};
  if (c.verb == cli::Verb::kHelp) {
    if (c.helpFor) return {u"help", cli::VerbName(*c.helpFor)};
    return {u"--help"};
  }
  std::vector<std::u16string> args = {cli::VerbName(c.verb)};
  const cli::TargetFilter& t = c.target;
  if (t.window) args.push_back(u"--hwnd=" + cli::HandleText(*t.window));
  if (t.title) args.push_back(u"--title=" + *t.title);
  if (t.titlePart) args.push_back(u"--title-has=" + *t.titlePart);
  if (t.process) args.push_back(u"--pid=" + text::IntToStr(*t.process));
  if (t.processName) args.push_back(u"--process=" + *t.processName);
  if (t.foreground) args.push_back(u"--foreground");
  if (t.underPointer) args.push_back(u"--under-pointer");
  if (t.cloaked) args.push_back(u"--all");
  if (c.json) args.push_back(u"--json");
  if (c.verb == cli::Verb::kSet) {
    if (c.sizeGiven) {
      args.push_back(text::IntToStr(c.size.width));
      args.push_back(text::IntToStr(c.size.height));
    }
    if (c.lessTaskbar) args.push_back(u"--taskbar");
    // Goes by the flag, not the value, so that an outer box that was given explicitly is still
    // written.
    if (c.sizeOfGiven)
      args.push_back(c.sizeOf == sizing::Box::kClient    ? u"--size-of=client"
                     : c.sizeOf == sizing::Box::kVisible ? u"--size-of=visible"
                                                         : u"--size-of=outer");
    if (c.at)
      args.push_back(u"--at=" + text::IntToStr(c.at->X) + u"," +
                     text::IntToStr(c.at->Y));
    if (c.center) args.push_back(u"--center");
    if (c.restore) args.push_back(u"--restore");
    args.push_back(u"--timeout=" + text::IntToStr(c.timeoutMs));
  }
  if (c.verb == cli::Verb::kPick) {
    // The remainder is padded to three digits because it becomes a decimal fraction: 1050 ms
    // leaves 50, padded to 050, and gives --delay=1.050, where 1.50 would mean 1500 ms.
    std::u16string ms = text::IntToStr(c.delayMs % 1000);
    while (ms.size() < 3) ms.insert(ms.begin(), u'0');
    args.push_back(u"--delay=" + text::IntToStr(c.delayMs / 1000) + u"." + ms);
  }
  return args;
}

}  // namespace tests
