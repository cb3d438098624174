// What the exit status of sizer-cli and sizer-keys says: one meaning each,
// the same in both. A status stays this type through every verb; only a
// program's entry point makes it a number.
#pragma once

#include <span>

namespace command_line {

enum class ExitStatus {
  kDone = 0,          // done exactly as asked
  kUsageError = 2,    // the command line is wrong; nothing was done
  kOtherSize = 3,     // the window took another size than asked
  kNoMatch = 4,       // no window matches
  kSeveralMatch = 5,  // several windows match; none was touched
  kNotAnswering = 6,  // its program does not answer; the resize is queued
  kRefused = 7,       // the system refused
  kClosed = 8,        // the window closed meanwhile
  // the settings file has faults, or cannot be read or written
  kSettingsFaults = 9,
  // Ctrl+C ended a wait: 128 and the interrupt's signal number, which
  // shells and scripts already read as "interrupted".
  kInterrupted = 130,
};

struct StatusMeaning {
  ExitStatus status;
  const char16_t* meaning;  // one line of the help, Russian
};

// Every status, in the help's order.
std::span<const StatusMeaning> StatusMeanings();

}  // namespace command_line
