/*
 * Pairs each ending of a command with its message and exit status. Report writes the line and
 * hands the status back, so a caller can return its result directly; the other functions take
 * their words from OutcomeWords.
 */
#include "cli/status_report.h"

#include <string>

#include "core/sizing/outcome_words.h"

namespace cli {

ExitStatus Report(const Console& console, ExitStatus status,
                  std::u16string_view message) {
  // The message is copied into a string because a string_view cannot be joined with +.
  console.err.Write(u"sizer-cli: " + std::u16string(message) + u"\n");
  return status;
}

ExitStatus ReportClosed(const Console& console) {
  return Report(console, ExitStatus::kClosed,
                sizing::OutcomeWords(sizing::ResizeOutcome::kGone));
}

ExitStatus ReportInterrupted(const Console& console) {
  return Report(console, ExitStatus::kInterrupted,
                sizing::OutcomeWords(sizing::ResizeOutcome::kInterrupted));
}

StatusAndMessage StatusOf(sizing::ResizeOutcome outcome) {
  const std::u16string_view words = sizing::OutcomeWords(outcome);
  switch (outcome) {
    // Falls out to kDone below: a resize that was made is a success.
    case sizing::ResizeOutcome::kApplied:
      break;
    case sizing::ResizeOutcome::kQueued:
      return {ExitStatus::kNotAnswering, words};
    case sizing::ResizeOutcome::kRefused:
      return {ExitStatus::kRefused, words};
    case sizing::ResizeOutcome::kGone:
      return {ExitStatus::kClosed, words};
    case sizing::ResizeOutcome::kInterrupted:
      return {ExitStatus::kInterrupted, words};
  }
  return {ExitStatus::kDone, words};
}

}  // namespace cli
