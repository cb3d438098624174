#include "cli/command_line.h"

#include <array>
#include <set>
#include <vector>

#include "cli/text_format.h"
#include "core/sizing/number_rule.h"
#include "core/sizing/size_pair.h"

namespace cli {

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;

// Which verbs an option belongs to.
enum VerbMask : unsigned {
  kList = 1,
  kGet = 2,
  kSet = 4,
  kWatch = 8,
  kPick = 16,
  kTargeting = kList | kGet | kSet | kWatch,
};

unsigned MaskOf(Verb verb) {
  switch (verb) {
    case Verb::kList:
      return kList;
    case Verb::kGet:
      return kGet;
    case Verb::kSet:
      return kSet;
    case Verb::kWatch:
      return kWatch;
    case Verb::kPick:
      return kPick;
    default:
      return 0;
  }
}

struct VerbEntry {
  const char16_t* name;
  Verb verb;
};

constexpr std::array<VerbEntry, 5> kVerbs = {{{u"list", Verb::kList},
                                              {u"get", Verb::kGet},
                                              {u"set", Verb::kSet},
                                              {u"watch", Verb::kWatch},
                                              {u"pick", Verb::kPick}}};

// Reads one option's value into the command; a message when it is wrong.
using ValueReader = std::optional<Text> (*)(TextView value, Command& command);
// Marks a flag in the command.
using FlagSetter = void (*)(Command& command);

struct OptionEntry {
  const char16_t* name;
  unsigned verbs;
  ValueReader read;  // null: a flag, which `mark` sets
  FlagSetter mark;
};

Text Quoted(TextView text) { return u"«" + Text(text) + u"»"; }

bool IsDigits(TextView text) {
  if (text.empty()) return false;
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Decimal, or hexadecimal after 0x; at most `limit`.
std::optional<std::uint64_t> ReadWhole(TextView text, std::uint64_t limit) {
  unsigned base = 10;
  if (text.size() > 2 && text[0] == u'0' &&
      (text[1] == u'x' || text[1] == u'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return {};
  std::uint64_t value = 0;
  for (char16_t c : text) {
    unsigned digit;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
      digit = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    else
      return {};
    if (value > (limit - digit) / base) return {};
    value = value * base + digit;
  }
  return value;
}

std::optional<Text> ReadHandle(TextView value, Command& command) {
  const std::optional<std::uint64_t> h = ReadWhole(value, 0xFFFFFFFFu);
  if (!h || *h == 0)
    return u"окно " + Quoted(value) +
           u" не читается: нужен номер окна, шестнадцатеричный (0x…) или "
           u"десятичный";
  command.target.window = HandleFromNumber(static_cast<std::uint32_t>(*h));
  return {};
}

std::optional<Text> ReadProcessId(TextView value, Command& command) {
  const std::optional<std::uint64_t> id = ReadWhole(value, 0xFFFFFFFFu);
  if (!id || *id == 0)
    return u"номер процесса " + Quoted(value) + u" не читается";
  command.target.process = static_cast<winsys::ProcessId>(*id);
  return {};
}

std::optional<Text> ReadTitle(TextView value, Command& command) {
  command.target.title = Text(value);
  return {};
}

std::optional<Text> ReadTitlePart(TextView value, Command& command) {
  command.target.titlePart = Text(value);
  return {};
}

std::optional<Text> ReadProcessName(TextView value, Command& command) {
  if (value.empty()) return u"пустое имя процесса";
  command.target.processName = Text(value);
  return {};
}

std::optional<Text> ReadSizeOf(TextView value, Command& command) {
  if (value == u"outer")
    command.sizeOf = SizeOf::kOuter;
  else if (value == u"client")
    command.sizeOf = SizeOf::kClient;
  else if (value == u"visible")
    command.sizeOf = SizeOf::kVisible;
  else
    return u"--size-of " + Quoted(value) + u": нужно outer, client или visible";
  return {};
}

std::optional<Text> ReadPlace(TextView value, Command& command) {
  const std::size_t comma = value.find(u',');
  winsys::Point place;
  if (comma == TextView::npos ||
      !sizing::ParseSizeValue(value.substr(0, comma), place.X) ||
      !sizing::ParseSizeValue(value.substr(comma + 1), place.Y))
    return u"место " + Quoted(value) + u" не читается: нужно X,Y";
  command.at = place;
  return {};
}

constexpr unsigned kMaxWaitMs = 3600000;  // an hour

std::optional<Text> ReadTimeout(TextView value, Command& command) {
  const std::optional<std::uint64_t> ms =
      IsDigits(value) ? ReadWhole(value, kMaxWaitMs) : std::nullopt;
  if (!ms)
    return u"время ожидания " + Quoted(value) +
           u" не читается: нужно число миллисекунд от 0 до 3600000";
  command.timeoutMs = static_cast<unsigned>(*ms);
  return {};
}

// Whole seconds, or seconds with up to three decimals after a full stop.
std::optional<Text> ReadDelay(TextView value, Command& command) {
  const std::size_t point = value.find(u'.');
  const TextView whole = value.substr(0, point);
  const TextView fraction =
      point == TextView::npos ? TextView() : value.substr(point + 1);
  const std::optional<std::uint64_t> seconds =
      IsDigits(whole) ? ReadWhole(whole, kMaxWaitMs / 1000) : std::nullopt;
  const bool fractionReads =
      point == TextView::npos || (IsDigits(fraction) && fraction.size() <= 3);
  std::uint64_t ms = seconds.value_or(0) * 1000;
  unsigned scale = 100;
  for (char16_t digit : fraction) {
    ms += static_cast<std::uint64_t>(digit - u'0') * scale;
    scale /= 10;
  }
  if (!seconds || !fractionReads || ms > kMaxWaitMs)
    return u"задержка " + Quoted(value) +
           u" не читается: нужно число секунд от 0 до 3600";
  command.delayMs = static_cast<unsigned>(ms);
  return {};
}

const OptionEntry kOptions[] = {
    {u"--json", kList | kGet | kSet | kPick, nullptr,
     [](Command& c) { c.json = true; }},
    {u"--all", kList, nullptr, [](Command& c) { c.target.cloaked = true; }},
    {u"--hwnd", kTargeting, ReadHandle, nullptr},
    {u"--title", kTargeting, ReadTitle, nullptr},
    {u"--title-has", kTargeting, ReadTitlePart, nullptr},
    {u"--pid", kTargeting, ReadProcessId, nullptr},
    {u"--process", kTargeting, ReadProcessName, nullptr},
    {u"--foreground", kTargeting, nullptr,
     [](Command& c) { c.target.foreground = true; }},
    {u"--under-pointer", kTargeting, nullptr,
     [](Command& c) { c.target.underPointer = true; }},
    {u"--taskbar", kSet, nullptr, [](Command& c) { c.lessTaskbar = true; }},
    {u"--size-of", kSet, ReadSizeOf, nullptr},
    {u"--at", kSet, ReadPlace, nullptr},
    {u"--center", kSet, nullptr, [](Command& c) { c.center = true; }},
    {u"--restore", kSet, nullptr, [](Command& c) { c.restore = true; }},
    {u"--timeout", kSet, ReadTimeout, nullptr},
    {u"--delay", kPick, ReadDelay, nullptr},
};

const OptionEntry* FindOption(TextView name) {
  for (const OptionEntry& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

std::optional<Verb> FindVerb(TextView name) {
  for (const VerbEntry& entry : kVerbs)
    if (name == entry.name) return entry.verb;
  return {};
}

bool IsHelpOption(TextView argument) {
  return argument == u"--help" || argument == u"-h";
}

std::optional<Text> ReadSize(const std::vector<Text>& values,
                             Command& command) {
  if (values.empty())
    return u"не указан размер: нужно ШИРИНАxВЫСОТА или ШИРИНА ВЫСОТА";
  if (values.size() > 2) return u"лишний аргумент " + Quoted(values[2]);
  if (values.size() == 1) {
    const std::optional<sizing::Size> size = sizing::ParseSizePair(values[0]);
    if (!size)
      return u"размер " + Quoted(values[0]) +
             u" не читается: нужно ШИРИНАxВЫСОТА, например 1280x720";
    command.size = *size;
    return {};
  }
  if (!sizing::ParseSizeValue(values[0], command.size.width))
    return u"ширина " + Quoted(values[0]) + u" не читается как число";
  if (!sizing::ParseSizeValue(values[1], command.size.height))
    return u"высота " + Quoted(values[1]) + u" не читается как число";
  return {};
}

std::variant<Command, UsageError> Help(std::optional<Verb> verb) {
  Command command;
  command.verb = Verb::kHelp;
  command.helpFor = verb;
  return command;
}

UsageError Error(Text message) { return UsageError{std::move(message)}; }

}  // namespace

const char16_t* VerbName(Verb verb) {
  for (const VerbEntry& entry : kVerbs)
    if (entry.verb == verb) return entry.name;
  return verb == Verb::kHelp ? u"help" : u"--version";
}

std::variant<Command, UsageError> ParseCommandLine(
    std::span<const std::u16string> arguments) {
  if (arguments.empty())
    return Error(u"не указана команда: list, get, set, watch или pick");
  const TextView first = arguments[0];
  if (IsHelpOption(first) || first == u"--version") {
    if (arguments.size() > 1)
      return Error(u"лишний аргумент " + Quoted(arguments[1]));
    if (first == u"--version") {
      Command command;
      command.verb = Verb::kVersion;
      return command;
    }
    return Help({});
  }
  if (first == u"help") {
    if (arguments.size() > 2)
      return Error(u"лишний аргумент " + Quoted(arguments[2]));
    if (arguments.size() == 1) return Help({});
    const std::optional<Verb> verb = FindVerb(arguments[1]);
    if (!verb) return Error(u"неизвестная команда " + Quoted(arguments[1]));
    return Help(verb);
  }
  const std::optional<Verb> verb = FindVerb(first);
  if (!verb) return Error(u"неизвестная команда " + Quoted(first));

  Command command;
  command.verb = *verb;
  std::vector<Text> positional;
  std::set<const OptionEntry*> seen;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const TextView argument = arguments[i];
    if (IsHelpOption(argument)) return Help(verb);
    if (argument.size() < 2 || argument.substr(0, 2) != u"--") {
      positional.emplace_back(argument);
      continue;
    }
    const std::size_t equals = argument.find(u'=');
    const TextView name = argument.substr(0, equals);
    const OptionEntry* option = FindOption(name);
    if (!option) return Error(u"неизвестный параметр " + Quoted(name));
    if ((option->verbs & MaskOf(*verb)) == 0)
      return Error(u"параметр " + Quoted(name) + u" не относится к команде " +
                   Quoted(VerbName(*verb)));
    if (!seen.insert(option).second)
      return Error(u"параметр " + Quoted(name) + u" указан дважды");
    if (!option->read) {
      if (equals != TextView::npos)
        return Error(u"параметр " + Quoted(name) + u" не принимает значения");
      option->mark(command);
      continue;
    }
    TextView value;
    if (equals != TextView::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size() &&
               TextView(arguments[i + 1]).substr(0, 2) != u"--") {
      value = arguments[++i];
    } else {
      return Error(u"у параметра " + Quoted(name) + u" нет значения");
    }
    if (std::optional<Text> wrong = option->read(value, command))
      return Error(std::move(*wrong));
  }

  if (*verb == Verb::kSet) {
    if (std::optional<Text> wrong = ReadSize(positional, command))
      return Error(std::move(*wrong));
    if (command.at && command.center)
      return Error(u"«--at» и «--center» вместе не задаются");
  } else if (!positional.empty()) {
    return Error(u"лишний аргумент " + Quoted(positional[0]));
  }
  const bool needsTarget =
      *verb == Verb::kGet || *verb == Verb::kSet || *verb == Verb::kWatch;
  if (needsTarget && command.target.Empty())
    return Error(
        u"не указано окно: --hwnd, --title, --title-has, --pid, "
        u"--process, --foreground или --under-pointer");
  return command;
}

}  // namespace cli
