/*
 * Resizes the chosen window and reports the shape asked for beside the one it took.
 * ReadNamedPreset must run first when a preset is named, as it stores the preset in the command;
 * RunSet lays the command's options over it and applies the result under one deadline. A refusal,
 * a failed restore or a resize that was not applied returns early. After that, a wrong size, place
 * or state prints its own message, and together they leave one status.
 */
#include <optional>
#include <string>

#include "base/text.h"
#include "cli/handle_number.h"
#include "cli/presets_report.h"
#include "cli/settings_file.h"
#include "cli/status_report.h"
#include "cli/text_format.h"
#include "cli/verbs.h"
#include "cli/window_report.h"
#include "core/command_line/resident_address.h"
#include "core/presets/apply_preset.h"
#include "core/sizing/apply_size.h"
#include "core/sizing/box_sizing.h"
#include "core/sizing/restore.h"
#include "core/sizing/size_pair.h"

namespace cli {

namespace {

using base::Size;

// A size, and a place where one was asked or read back.
struct Shape {
  Size size;
  std::optional<winsys::Point> place;
};

std::u16string ShapeWords(const Shape& shape) {
  std::u16string words = sizing::SizeWords(shape.size);
  if (shape.place) words += u", место " + PlaceWords(*shape.place);
  return words;
}

std::u16string ShapeJson(const Shape& shape) {
  std::u16string json = u"{\"width\": " + text::IntToStr(shape.size.width) +
                        u", \"height\": " + text::IntToStr(shape.size.height);
  // Both coordinates appear or neither does, so a reader can test for either key.
  if (shape.place)
    json += u", \"left\": " + text::IntToStr(shape.place->X) + u", \"top\": " +
            text::IntToStr(shape.place->Y);
  return json + u"}";
}

// `got` is empty when the resize has no result to show; then the "actual" key or the second line
// is left out.
void PrintShapes(const Command& command, winsys::Handle h, const Shape& asked,
                 const std::optional<Shape>& got, const Console& console) {
  if (command.json) {
    std::u16string json = u"{\"handle\": " + text::IntToStr(HandleNumber(h)) +
                          u", \"requested\": " + ShapeJson(asked);
    if (got) json += u", \"actual\": " + ShapeJson(*got);
    console.out.Write(json + u"}\n");
    return;
  }
  std::u16string text = u"Задано: " + ShapeWords(asked) + u"\n";
  if (got) text += u"Получено: " + ShapeWords(*got) + u"\n";
  console.out.Write(text);
}

// What the command line asks for, laid over the preset: the size, the box,
// the place, the taskbar and the restore that it gives.
void LayCommandOver(const Command& command, presets::Preset& preset) {
  // Replaces the preset's whole list: one holding several sizes is left with just the size from
  // the command line.
  if (command.sizeGiven)
    preset.sizes = {
        {{command.size.width, false}, {command.size.height, false}}};
  // The command's box counts without --size-of only when there is no preset; otherwise its default
  // would override the box the preset's sizes are meant for.
  if (command.sizeOfGiven || !command.preset) preset.box = command.sizeOf;
  if (command.at) preset.place = *command.at;
  // Comes after `at`, so centring wins if both are set.
  if (command.center) preset.place = sizing::InWorkArea{};
  // Can only switch this on: a preset that already has it keeps it whatever the command says.
  if (command.lessTaskbar) preset.lessTaskbar = true;
  // With a preset the command can only add the restore. Without one its value is copied either
  // way, so the default of Preset plays no part.
  if (command.restore || !command.preset) preset.restore = command.restore;
}

std::u16string PresetNames(const presets::Settings& settings) {
  std::u16string names;
  for (const presets::Preset& preset : settings.presets)
    names +=
        (names.empty() ? u"«" : u", «") + PrintableTitle(preset.name) + u"»";
  return names.empty() ? u"пресетов нет" : u"есть " + names;
}

// The preset that --preset names, or the status that ends the command.
std::variant<presets::Preset, ExitStatus> NamedPreset(const Command& command,
                                                      const Console& console) {
  const LoadedSettings loaded = LoadSettings(command, console);
  const std::u16string file = PrintableTitle(loaded.location.path);
  const std::u16string name = PrintableTitle(*command.preset);
  // Told apart before the general check: a missing file means that the name cannot be found, a
  // usage error, while an unreadable one is a fault of the settings.
  if (loaded.error == winsys::FileError::kNotFound)
    return Report(
        console, ExitStatus::kUsageError,
        u"нет пресета «" + name + u"»: файла настроек " + file + u" нет");
  if (const std::optional<std::u16string> why = UnreadableText(loaded))
    return Report(console, ExitStatus::kSettingsFaults, *why);
  // Written before the lookup, because the message for a preset left out points the user to the
  // faults above it. They are shown even when the preset is found.
  console.err.Write(FaultLines(loaded.location.path, loaded.settings));
  // Returned as a copy, since `loaded` ends with this function.
  if (const presets::Preset* preset =
          presets::FindPreset(loaded.settings.presets, *command.preset))
    return *preset;
  // The name is in the file but its preset did not load, so this is a fault of the settings and
  // not a mistyped name.
  if (presets::FindLeftOut(loaded.settings.leftOut, *command.preset))
    return Report(console, ExitStatus::kSettingsFaults,
                  u"пресет «" + name + u"» не загружен: в нём ошибки (выше)");
  return Report(console, ExitStatus::kUsageError,
                u"нет пресета «" + name + u"» в " + file + u"; " +
                    PresetNames(loaded.settings));
}

// sizer-keys, where it runs, hears of the resize before it is made: a
// rule that settles the window leaves it to its user. It answers at once,
// unless it has stopped answering.
void TellTheResident(winsys::WindowSystem& ws, winsys::Handle h) {
  // Bounds the wait for a resident that does not answer. The time counts against the command's own
  // timeout, as RunSet fixes its deadline first. The call's result is not used, so the resize goes
  // on either way.
  constexpr unsigned kResidentWaitMs = 100;
  if (const winsys::Handle resident = ws.FindWindowOfClass(
          command_line::kResidentClass, command_line::kResidentTitle))
    ws.SendMessageWithTimeout(resident, command_line::kSizingForUserMessage, h,
                              0, kResidentWaitMs);
}

}  // namespace

std::optional<ExitStatus> ReadNamedPreset(Command& command,
                                          const Console& console) {
  // An empty result means carry on, both here and after a successful read; a status means stop.
  if (!command.preset) return {};
  std::variant<presets::Preset, ExitStatus> named =
      NamedPreset(command, console);
  if (const ExitStatus* status = std::get_if<ExitStatus>(&named))
    return *status;
  command.namedPreset = std::move(std::get<presets::Preset>(named));
  return {};
}

ExitStatus RunSet(const Command& command, winsys::WindowSystem& ws,
                  winsys::Handle h, const Console& console) {
  presets::Preset preset = command.namedPreset.value_or(presets::Preset{});
  LayCommandOver(command, preset);

  // A point in time, not a length: with the clock at 20000 and a timeout of 5000, all of
  // ApplyPreset's work shares the end at 25000.
  const sizing::Deadline deadline{console.clock,
                                  console.clock.NowMs() + command.timeoutMs};
  TellTheResident(ws, h);
  const presets::PresetResult outcome =
      presets::ApplyPreset(ws, h, preset, deadline);
  // The system would refuse: say so, and why; it was not tried.
  if (outcome.higherRights) {
    const std::u16string name = ws.ProcessName(ws.WindowProcessId(h));
    return Report(
        console, ExitStatus::kRefused,
        u"программа " +
            (name.empty() ? std::u16string(u"окна") : PrintableTitle(name)) +
            u" запущена с повышенными правами");
  }
  // The restore's outcome is settled before the box result is read; if it was interrupted or the
  // window went, no shapes are printed.
  if (outcome.restore == sizing::RestoreOutcome::kInterrupted)
    return ReportInterrupted(console);
  if (outcome.restore == sizing::RestoreOutcome::kGone)
    return ReportClosed(console);

  const sizing::BoxResult& result = outcome.box;
  // A window that is gone was not measured, so its box is not compared. Otherwise a difference
  // means that the sizes below are outer ones.
  if (result.outcome != sizing::ResizeOutcome::kGone &&
      result.measured != preset.box)
    console.err.Write(
        u"sizer-cli: система не сообщает видимую рамку окна; задаётся "
        u"внешний размер\n");
  // The size comes from the outcome because the preset may hold several, or percentages, while one
  // size in pixels was asked of the window.
  const Shape asked{outcome.asked, result.askedCorner};
  if (result.outcome != sizing::ResizeOutcome::kApplied) {
    const StatusAndMessage status = StatusOf(result.outcome);
    // In these two cases the request was made but its result is not known, so only the asked shape
    // is printed.
    if (result.outcome == sizing::ResizeOutcome::kQueued ||
        result.outcome == sizing::ResizeOutcome::kInterrupted)
      PrintShapes(command, h, asked, {}, console);
    return Report(console, status.status, status.message);
  }
  // The corner is reported only when one was asked for; otherwise the output would show a place
  // that the user never mentioned.
  const Shape got{result.size, result.askedCorner ? std::optional(result.corner)
                                                  : std::nullopt};
  PrintShapes(command, h, asked, got, console);

  ExitStatus status = ExitStatus::kDone;
  // May run more than once: a window that takes 816x600 instead of 800x600 and also stands
  // elsewhere gets two messages but ends with one status.
  const auto differs = [&](std::u16string_view message) {
    status = Report(console, ExitStatus::kOtherSize, message);
  };
  const sizing::BoxTaken taken = sizing::TakenOf(result, asked.size);
  if (!taken.size)
    differs(u"окно приняло другой размер: задано " +
            sizing::SizeWords(asked.size) + u", получено " +
            sizing::SizeWords(got.size));
  // Tested before the place, so a window kept from going off screen gets this reason and not the
  // plain mismatch too. Both branches dereference the places, so they rely on a corner having been
  // asked for.
  if (result.offScreen)
    differs(u"окно стоит не там, где задано: на месте " +
            PlaceWords(*asked.place) +
            u" его заголовок был бы вне всех мониторов; окно не сдвинуто, "
            u"оно стоит на " +
            PlaceWords(*got.place));
  else if (!taken.place)
    differs(u"окно стоит не там, где задано: задано место " +
            PlaceWords(*asked.place) + u", получено " + PlaceWords(*got.place));
  // Its program answered the resize, so the state is the window's own.
  const std::optional<winsys::ShowState> shown = ws.ShownAs(h);
  // An empty `shown` equals neither state, so a window in its normal state passes all three tests.
  // Without the restore only a minimised window is reported; a maximised one gets no message here.
  if (preset.restore && shown == winsys::ShowState::kMinimized)
    differs(u"окно не вышло из свёрнутого состояния за отведённое время");
  else if (preset.restore && shown == winsys::ShowState::kMaximized)
    differs(u"окно не вышло из развёрнутого состояния за отведённое время");
  else if (shown == winsys::ShowState::kMinimized)
    differs(u"окно свёрнуто; --restore восстановит его");
  return status;
}

}  // namespace cli
