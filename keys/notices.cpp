#include "keys/notices.h"

#include "base/text.h"
#include "core/presets/fault_text.h"
#include "core/selection/window_list.h"
#include "core/selection/window_program.h"
#include "core/sizing/outcome_words.h"
#include "core/sizing/size_pair.h"

namespace keys {

namespace {

// The faults, and a layout's windows of one kind, that a notice names one
// by one; a balloon has little room.
constexpr std::size_t kFaultsShown = 2;

// Gives «title» — program, or the quoted title alone when the program's name is empty.
std::u16string TitleOf(const WindowNames& window) {
  std::u16string title = u"«" + window.title + u"»";
  if (!window.program.empty()) title += u" — " + window.program;
  return title;
}

std::u16string ProblemWords(sizing::ResizeOutcome outcome) {
  // The key's wait ends at the next message, the resize staying queued.
  if (outcome == sizing::ResizeOutcome::kInterrupted)
    outcome = sizing::ResizeOutcome::kQueued;
  return std::u16string(sizing::OutcomeWords(outcome));
}

}  // namespace

WindowNames NamesOf(winsys::WindowSystem& ws, winsys::Handle h) {
  return {selection::DisplayTitle(ws, h),
          ws.ProcessName(selection::AppProcessId(ws, h))};
}

std::optional<Notice> PresetNotice(presets::Notify notify,
                                   const std::function<WindowNames()>& window,
                                   const presets::Preset& preset,
                                   const presets::PresetResult& result) {
  if (notify == presets::Notify::kNone) return std::nullopt;
  if (result.outcome != sizing::ResizeOutcome::kApplied)
    return Notice{TitleOf(window()), ProblemWords(result.outcome)};
  if (result.leftIn)
    return Notice{TitleOf(window()),
                  result.leftIn == winsys::ShowState::kMaximized
                      ? u"окно осталось развёрнутым: система не дала "
                        u"восстановить его, размер задан развёрнутому"
                      : u"окно осталось свёрнутым: система не дала "
                        u"восстановить его"};
  const sizing::BoxTaken taken = sizing::TakenOf(result.box, result.asked);
  if (!taken.size)
    return Notice{TitleOf(window()),
                  u"окно приняло другой размер (его программа "
                  u"ограничила его): задано " +
                      sizing::SizeWords(result.asked) + u", получено " +
                      sizing::SizeWords(result.box.size)};
  if (result.box.offScreen)
    return Notice{TitleOf(window()),
                  u"окно не сдвинуто: на месте " +
                      text::IntToStr(result.box.askedCorner->X) + u"," +
                      text::IntToStr(result.box.askedCorner->Y) +
                      u" из пресета «" + preset.name +
                      u"» его заголовок был бы вне всех экранов"};
  if (!taken.place)
    return Notice{
        TitleOf(window()),
        u"окно стоит не там, где задано пресетом «" + preset.name + u"»"};
  if (notify != presets::Notify::kAll) return std::nullopt;
  return Notice{TitleOf(window()), u"пресет «" + preset.name + u"»: " +
                                       sizing::SizeWords(result.box.size)};
}

std::optional<Notice> RuleNotice(presets::Notify notify,
                                 const std::function<WindowNames()>& window,
                                 const presets::Preset& preset,
                                 const presets::PresetResult& result) {
  if (result.outcome == sizing::ResizeOutcome::kGone ||
      result.outcome == sizing::ResizeOutcome::kInterrupted)
    return std::nullopt;
  return PresetNotice(notify, window, preset, result);
}

std::optional<Notice> GaveUpNotice(presets::Notify notify,
                                   const WindowNames& window,
                                   std::u16string_view rule) {
  if (notify == presets::Notify::kNone) return std::nullopt;
  const std::u16string program =
      window.program.empty() ? u"окна" : window.program;
  return Notice{TitleOf(window), u"программа " + program +
                                     u" всякий раз возвращает окну свой "
                                     u"размер: правило «" +
                                     std::u16string(rule) +
                                     u"» оставило окно таким после трёх "
                                     u"попыток"};
}

std::optional<Notice> UndoNotice(presets::Notify notify,
                                 const std::optional<WindowNames>& window,
                                 sizing::ResizeOutcome outcome) {
  if (notify == presets::Notify::kNone) return std::nullopt;
  // An empty stack is told under every setting but kNone, since the key press would otherwise seem
  // to do nothing.
  if (!window) return Notice{kProgramName, u"отменять больше нечего"};
  if (outcome != sizing::ResizeOutcome::kApplied)
    return Notice{TitleOf(*window), ProblemWords(outcome)};
  if (notify != presets::Notify::kAll) return std::nullopt;
  return Notice{TitleOf(*window), u"прежние размеры возвращены"};
}

std::optional<Notice> LayoutNotice(presets::Notify notify,
                                   std::u16string_view heading,
                                   const std::vector<PlaceReport>& windows) {
  if (notify == presets::Notify::kNone) return std::nullopt;
  // Each kind of problem on its line, in the order a user looks for them:
  // a window missing, then one out of place, then the rest.
  struct Kind {
    std::u16string words;
    std::vector<const WindowNames*> windows;
  };
  Kind kinds[] = {
      {u"не найдено", {}},
      {u"окно приняло другой размер или место", {}},
      {ProblemWords(sizing::ResizeOutcome::kQueued), {}},
      {ProblemWords(sizing::ResizeOutcome::kGone), {}},
      {ProblemWords(sizing::ResizeOutcome::kRefused), {}},
  };
  int placed = 0;
  for (const PlaceReport& report : windows) {
    Kind* kind = nullptr;
    if (!report.result)
      kind = &kinds[0];
    else if (report.result->outcome == sizing::ResizeOutcome::kApplied)
      kind = report.result->taken ? nullptr : &kinds[1];
    else if (report.result->outcome == sizing::ResizeOutcome::kGone)
      kind = &kinds[3];
    else if (report.result->outcome == sizing::ResizeOutcome::kRefused)
      kind = &kinds[4];
    else
      kind = &kinds[2];
    if (kind)
      kind->windows.push_back(&report.window);
    else
      ++placed;
  }
  const auto count = static_cast<std::int32_t>(windows.size());
  if (placed == count && notify != presets::Notify::kAll) return std::nullopt;
  std::u16string text = u"окна на своих местах: " + text::IntToStr(placed) +
                        u" из " + text::IntToStr(count);
  for (const Kind& kind : kinds) {
    if (kind.windows.empty()) continue;
    text += u"\n" + kind.words + u": ";
    // A balloon has little room: the first of them by name.
    for (std::size_t i = 0; i < kind.windows.size() && i < kFaultsShown; ++i)
      text += (i ? u", " : u"") + TitleOf(*kind.windows[i]);
    if (kind.windows.size() > kFaultsShown)
      text += u" и ещё " + text::IntToStr(static_cast<std::int32_t>(
                               kind.windows.size() - kFaultsShown));
  }
  return Notice{std::u16string(kProgramName) + u": " + std::u16string(heading),
                text};
}

std::optional<Notice> NoWindowNotice(presets::Notify notify) {
  if (notify == presets::Notify::kNone) return std::nullopt;
  return Notice{kProgramName,
                u"нет окна, которому задать размер: на переднем плане "
                u"рабочий стол или панель задач"};
}

Notice FaultsNotice(std::u16string_view path,
                    const std::vector<presets::Fault>& faults,
                    const std::vector<std::u16string>& takenKeys) {
  std::u16string text;
  // Each message about a taken key ends its own line, so the count of faults that may follow
  // starts on a new one.
  for (const std::u16string& taken : takenKeys) text += taken + u"\n";
  if (!faults.empty()) {
    text += u"ошибок в настройках: " +
            text::IntToStr(static_cast<std::int32_t>(faults.size()));
    // The count above covers all the faults while the list stops early: of five faults, the text
    // says 5 and spells out the first two.
    for (std::size_t i = 0; i < faults.size() && i < kFaultsShown; ++i)
      text += u"\n" + presets::FaultText(path, faults[i]);
  } else if (!text.empty()) {
    // No faults follow, so the last key's line break would leave an empty line at the end.
    text.pop_back();
  }
  return {kProgramName, text};
}

std::u16string FaultList(std::u16string_view path,
                         const std::vector<presets::Fault>& faults,
                         const std::vector<std::u16string>& takenKeys) {
  std::u16string text = u"Файл настроек: " + std::u16string(path) + u"\n";
  for (const std::u16string& taken : takenKeys) text += u"\n" + taken;
  if (!faults.empty())
    text += u"\nошибок в настройках: " +
            text::IntToStr(static_cast<std::int32_t>(faults.size()));
  for (const presets::Fault& fault : faults)
    text += u"\n\n" + presets::FaultText(path, fault);
  return text;
}

Notice VanishedFileNotice(std::u16string_view path) {
  return {kProgramName, u"файла настроек " + std::u16string(path) +
                            u" больше нет: клавиши и правила сняты"};
}

std::u16string TooltipText(int presetsOnKeys, int layouts, int rules,
                           int faults) {
  std::u16string text = std::u16string(kProgramName) +
                        u": пресетов на клавишах: " +
                        text::IntToStr(presetsOnKeys);
  if (layouts > 0) text += u"; расположений: " + text::IntToStr(layouts);
  if (rules > 0) text += u"; правил: " + text::IntToStr(rules);
  if (faults > 0) text += u"; ошибок в настройках: " + text::IntToStr(faults);
  return text;
}

}  // namespace keys
