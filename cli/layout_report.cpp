/*
 * Turns the result of a layout's restore into text lines, JSON or one exit status. Each function
 * walks the restored windows; the two that print also take the saved window at the same index, so
 * the two lists must run in parallel. A dry run moves nothing, so what is known only after a move
 * is left out of the output and of the status.
 */
#include "cli/layout_report.h"

#include <algorithm>

#include "base/text.h"
#include "cli/handle_number.h"
#include "cli/presets_report.h"
#include "cli/status_report.h"
#include "cli/text_format.h"
#include "cli/window_report.h"
#include "core/sizing/outcome_words.h"

namespace cli {

namespace {

using Text = std::u16string;
using layouts::RestoredWindow;

// These words are values in the JSON that scripts read, so changing one breaks its readers. The
// switch has no default, which lets a compiler warn of an outcome added without a word.
const char16_t* OutcomeName(sizing::ResizeOutcome outcome) {
  switch (outcome) {
    case sizing::ResizeOutcome::kQueued:
      return u"queued";
    case sizing::ResizeOutcome::kRefused:
      return u"refused";
    case sizing::ResizeOutcome::kGone:
      return u"gone";
    case sizing::ResizeOutcome::kInterrupted:
      return u"interrupted";
    case sizing::ResizeOutcome::kApplied:
      break;
  }
  return u"applied";
}

// The order of the tests matters: without a window there is no outcome to judge, and a dry run is
// done once the window is found. `took` counts only for an applied outcome, where false means that
// the window ended up otherwise than asked.
ExitStatus WindowStatus(const RestoredWindow& w, bool dryRun) {
  if (!w.found) return ExitStatus::kNoMatch;
  if (dryRun) return ExitStatus::kDone;
  if (w.outcome != sizing::ResizeOutcome::kApplied)
    return StatusOf(w.outcome).status;
  return w.took ? ExitStatus::kDone : ExitStatus::kOtherSize;
}

Text FoundWords(const layouts::Candidate& c) {
  return HandleText(c.window) + u" «" + PrintableTitle(c.title) + u"»";
}

// The parts follow the restore's own course: what was saved, which window matched and how well,
// what was asked, what came of it. An unfound window ends the line early, before `found` is
// dereferenced.
Text Line(const layouts::SavedWindow& saved, const RestoredWindow& w,
          bool dryRun) {
  Text line = PrintableTitle(saved.program) + u" | " +
              PrintableTitle(saved.windowClass) + u" | «" +
              PrintableTitle(saved.title) + u"»: ";
  if (!w.found) return line + u"окно не найдено\n";
  line += u"окно " + FoundWords(*w.found);
  if (!w.sameTitle) line += u" (заголовок ближайший)";
  for (const layouts::Candidate& tied : w.tiedWith)
    line += u"; так же близко " + FoundWords(tied);
  line += u"; задано " + layouts::BoxText(w.asked) + u" " +
          Text(layouts::StateText(saved.state));
  // Here the box asked differs from the saved one, so both are shown.
  if (w.movedToMonitor)
    line += u" (сохранено " + layouts::BoxText(saved.box) +
            u" на мониторе, которого нет)";
  if (dryRun) return line + u"\n";
  if (w.readBack) line += u"; стало " + layouts::BoxText(*w.readBack);
  line += Text(u" ") + StateKey(w.state);
  // At most one remark closes the line: a failed outcome already explains why the box was not
  // taken.
  if (w.outcome != sizing::ResizeOutcome::kApplied)
    line += u"; " + Text(sizing::OutcomeWords(w.outcome));
  else if (!w.took)
    line += u"; не так, как задано";
  return line + u"\n";
}

// The set of keys depends on the case. "handle", "foundTitle" and "sameTitle" need a found window;
// "actual", "stateNow", "outcome" and "took" also need a real run. The others are present in both
// cases, "tiedWith" as an empty array where nothing tied.
Text WindowJson(const layouts::SavedWindow& saved, const RestoredWindow& w,
                bool dryRun) {
  const auto boolean = [](bool b) { return Text(b ? u"true" : u"false"); };
  Text json = u"{\"program\": " + JsonString(saved.program) + u", \"class\": " +
              JsonString(saved.windowClass) + u", \"title\": " +
              JsonString(saved.title) + u", \"state\": " +
              JsonString(layouts::StateText(saved.state)) + u", \"found\": " +
              boolean(w.found.has_value());
  if (w.found) {
    // Handles are plain decimal numbers in JSON: the window shown as 0x0001002A in the text lines
    // is 65578 here.
    json += u", \"handle\": " + text::IntToStr(HandleNumber(w.found->window)) +
            u", \"foundTitle\": " + JsonString(w.found->title) +
            u", \"sameTitle\": " + boolean(w.sameTitle);
  }
  Text tied;
  for (const layouts::Candidate& c : w.tiedWith)
    tied +=
        (tied.empty() ? u"" : u", ") + text::IntToStr(HandleNumber(c.window));
  json += u", \"tiedWith\": [" + tied + u"], \"requested\": " +
          BoxJson(w.asked) + u", \"moved\": " + boolean(w.movedToMonitor);
  if (w.found && !dryRun) {
    json += u", \"actual\": " + (w.readBack ? BoxJson(*w.readBack) : u"null") +
            u", \"stateNow\": \"" + StateKey(w.state) + u"\", \"outcome\": \"" +
            OutcomeName(w.outcome) + u"\", \"took\": " + boolean(w.took);
  }
  return json + u"}";
}

}  // namespace

Text RestoreLines(const layouts::Layout& layout,
                  const layouts::LayoutRestore& restore, bool dryRun) {
  Text text;
  for (std::size_t i = 0; i < restore.windows.size(); ++i)
    text += Line(layout.windows[i], restore.windows[i], dryRun);
  return text;
}

Text RestoreJson(const layouts::Layout& layout,
                 const layouts::LayoutRestore& restore, bool dryRun) {
  Text windows;
  for (std::size_t i = 0; i < restore.windows.size(); ++i)
    windows += (i ? u", " : u"") +
               WindowJson(layout.windows[i], restore.windows[i], dryRun);
  return u"{\"layout\": " + JsonString(layout.name) + u", \"dryRun\": " +
         (dryRun ? u"true" : u"false") + u", \"windows\": [" + windows +
         u"]}\n";
}

ExitStatus RestoreStatus(const layouts::LayoutRestore& restore, bool dryRun) {
  const std::span<const StatusMeaning> order = StatusMeanings();
  // A status's rank is its position in the list, not its number; one that is not listed would rank
  // after all that are.
  const auto rank = [&](ExitStatus status) {
    return std::find_if(
               order.begin(), order.end(),
               [&](const StatusMeaning& m) { return m.status == status; }) -
           order.begin();
  };
  // With one window that took another size and one not found, the ranks are 2 and 3, so kNoMatch
  // is returned. A layout without windows gives kDone.
  ExitStatus worst = ExitStatus::kDone;
  for (const RestoredWindow& w : restore.windows) {
    const ExitStatus status = WindowStatus(w, dryRun);
    if (rank(status) > rank(worst)) worst = status;
  }
  return worst;
}

}  // namespace cli
