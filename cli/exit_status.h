// What sizer-cli's exit status says: one meaning each.
#pragma once

namespace cli {

enum ExitStatus : int {
  kDone = 0,          // done exactly as asked
  kUsageError = 2,    // the command line is wrong; nothing was done
  kOtherSize = 3,     // the window took another size than asked
  kNoMatch = 4,       // no window matches
  kSeveralMatch = 5,  // several windows match; none was touched
  kNotAnswering = 6,  // its program does not answer; the resize is queued
  kRefused = 7,       // the system refused
  kClosed = 8,        // the window closed meanwhile
};

}  // namespace cli
