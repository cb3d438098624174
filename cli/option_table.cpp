/*
 * Defines the options of sizer-cli: their names, the verbs they belong to, their help and the
 * function that stores them in a Command. Options with a value have a reader, which returns
 * nothing on success or the Russian text of a usage error; those without a value have a `mark`
 * that sets a flag. The readers store into the Command only once the value has proved good.
 * FindOption picks the row for a name and a verb, and the help walks the same rows through
 * Options, so parsing and help can't name different options.
 */
#include "cli/option_table.h"

#include "cli/command_line.h"
#include "cli/handle_number.h"
#include "core/command_line/shared_options.h"
#include "core/presets/preset_values.h"
#include "core/presets/settings_writer.h"

namespace cli {

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;

// Stricter than ReadWhole, which also takes hexadecimal: times must pass this first, so "0x10" is
// no timeout. An empty text is refused, as are signs, spaces and digits outside ASCII.
bool IsDigits(TextView text) {
  if (text.empty()) return false;
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Decimal, or hexadecimal after 0x; at most `limit`.
std::optional<std::uint64_t> ReadWhole(TextView text, std::uint64_t limit) {
  unsigned base = 10;
  // More than two characters are needed, so a bare "0x" stays decimal and fails at the "x". A
  // leading zero alone does not change the base: "010" is ten.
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
    // Tests before multiplying, so that `value` can't pass `limit` or overflow. With a limit of
    // 3600000, the last digit of "3600001" finds 360000 > 3599999 / 10 = 359999 and is refused,
    // while that of "3600000" finds 360000 against 360000 and passes. `limit` must be at least 15,
    // or `limit - digit` could wrap for a hexadecimal digit.
    if (value > (limit - digit) / base) return {};
    value = value * base + digit;
  }
  return value;
}

std::optional<Text> ReadHandle(TextView value, Command& command) {
  const std::optional<std::uint64_t> h = ReadWhole(value, 0xFFFFFFFFu);
  // Zero reads as a number but names no window, so it is refused like unreadable text.
  if (!h || *h == 0)
    return u"окно " + Quoted(value) +
           u" не читается: нужен номер окна, шестнадцатеричный (0x…) или "
           u"десятичный";
  // The limit given to ReadWhole is the largest 32-bit value, so this cast loses nothing.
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

// An empty text would match a window nobody meant (every one, for a part
// of the title), as a script's empty variable gives it.
std::optional<Text> ReadTitle(TextView value, Command& command) {
  if (value.empty()) return u"пустой заголовок в «--title»";
  command.target.title = Text(value);
  return {};
}

std::optional<Text> ReadTitlePart(TextView value, Command& command) {
  if (value.empty()) return u"пустой текст в «--title-has»";
  command.target.titlePart = Text(value);
  return {};
}

std::optional<Text> ReadProcessName(TextView value, Command& command) {
  if (value.empty()) return u"пустое имя процесса в «--process»";
  command.target.processName = Text(value);
  return {};
}

// Read as the settings file reads a box and a place: letter case aside.
std::optional<Text> ReadSizeOf(TextView value, Command& command) {
  // ParseBox gives either a box or something else, and whatever it gives instead is replaced by a
  // message that lists the three words.
  const auto box = presets::ParseBox(value);
  if (!std::holds_alternative<sizing::Box>(box))
    return u"--size-of " + Quoted(value) + u": нужно outer, client или visible";
  command.sizeOf = std::get<sizing::Box>(box);
  // The flag records that the option was written: `sizeOf` alone can't tell an explicit "outer"
  // from the default.
  command.sizeOfGiven = true;
  return {};
}

std::optional<Text> ReadPlace(TextView value, Command& command) {
  const auto place = presets::ParsePlace(value);
  // The inner get_if gives null when the text did not parse, and the outer one passes a null on,
  // so a single test covers both failures. It also refuses places that parse but are no point:
  // "center" is good for --place, not for --at.
  const winsys::Point* point =
      std::get_if<winsys::Point>(std::get_if<sizing::Placement>(&place));
  if (!point) return u"место " + Quoted(value) + u" не читается: нужно X,Y";
  command.at = *point;
  return {};
}

// The bound for both --timeout and --delay. The error messages and the help spell it out as
// 3600000 ms and 3600 s, so they must change along with it.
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
  // Splits at the first full stop. Both sides must have digits if there is one, so "2." and ".5"
  // are refused, and "1.2.3" fails because its fraction "2.3" is not all digits.
  const std::size_t point = value.find(u'.');
  const TextView whole = value.substr(0, point);
  const TextView fraction =
      point == TextView::npos ? TextView() : value.substr(point + 1);
  const std::optional<std::uint64_t> seconds =
      IsDigits(whole) ? ReadWhole(whole, kMaxWaitMs / 1000) : std::nullopt;
  const bool fractionReads =
      point == TextView::npos || (IsDigits(fraction) && fraction.size() <= 3);
  // The sum is formed even from a bad value, and the test after the loop discards it. Nothing may
  // use `ms` before that test.
  std::uint64_t ms = seconds.value_or(0) * 1000;
  unsigned scale = 100;
  for (char16_t digit : fraction) {
    // The first decimal counts hundreds of milliseconds, the next tens, then ones: "2.5" gives
    // 2000 + 5 * 100 = 2500, and "0.25" gives 200 + 50 = 250. Past the third, `scale` is 0.
    ms += static_cast<std::uint64_t>(digit - u'0') * scale;
    scale /= 10;
  }
  // The sum needs its own check against the bound: "3600.5" has whole seconds within the limit but
  // comes to 3600500 ms. "3600.000" still passes.
  if (!seconds || !fractionReads || ms > kMaxWaitMs)
    return u"задержка " + Quoted(value) +
           u" не читается: нужно число секунд от 0 до 3600";
  command.delayMs = static_cast<unsigned>(ms);
  return {};
}

std::optional<Text> ReadConfig(TextView value, Command& command) {
  // The reading is shared code; this function only fits it to the table by naming the field to
  // fill.
  return command_line::ReadConfig(value, command.config);
}

std::optional<Text> ReadPresetName(TextView value, Command& command) {
  if (!presets::IsPresetName(value))
    return u"имя пресета " + Quoted(value) +
           u" не годится: нужен непустой текст в одну строку без пробелов по "
           u"краям";
  command.preset = Text(value);
  return {};
}

// Takes any place that ParsePlace knows, unlike ReadPlace, and stores it in `place` rather than
// `at`. The parser's own explanation goes into the message.
std::optional<Text> ReadPresetPlace(TextView value, Command& command) {
  const auto place = presets::ParsePlace(value);
  if (const Text* why = std::get_if<Text>(&place)) return u"--place: " + *why;
  command.place = std::get<sizing::Placement>(place);
  return {};
}

std::optional<Text> ReadHotkey(TextView value, Command& command) {
  const auto hotkey = presets::ParseHotkey(value);
  // The parser returns either the hotkey or the reason it was refused, so the std::get below is
  // reached only when it holds a hotkey.
  if (const Text* why = std::get_if<Text>(&hotkey))
    return u"--hotkey " + Quoted(value) + u": " + *why;
  command.hotkey = std::get<presets::Hotkey>(hotkey);
  return {};
}

// Sets of verbs named once because several rows use or combine them.
constexpr VerbSet kSet = VerbsOf({Verb::kSet});
constexpr VerbSet kSave = VerbsOf({Verb::kSavePreset});
constexpr VerbSet kLayout = VerbsOf({Verb::kLayout});
constexpr VerbSet kLayouts = VerbsOf({Verb::kLayouts});

// The order of the rows is the order in the help. A name may stand in several rows when its
// meaning depends on the verb, as --timeout does for set, save and layout; their verb sets must
// not overlap, or FindOption would stop at the earlier row and the later would go unused. The
// initializers must keep the order of OptionEntry's fields, and a row gives either `read` with
// `value`, or `mark`.
constexpr OptionEntry kOptions[] = {
    {.name = u"--hwnd",
     .value = u"H",
     .target = true,
     .read = ReadHandle,
     .help = u"окно с этим номером (0x… или десятичный), любое окно\n"
             u"верхнего уровня, в списке оно или нет"},
    {.name = u"--title",
     .value = u"ТЕКСТ",
     .target = true,
     .read = ReadTitle,
     .help = u"заголовок, как его показывает список, целиком: без пробелов\n"
             u"по краям, а пустой — «(без заголовка)»"},
    {.name = u"--title-has",
     .value = u"ТЕКСТ",
     .target = true,
     .read = ReadTitlePart,
     .help = u"заголовок, как его показывает список, содержит текст,\n"
             u"без учёта регистра"},
    {.name = u"--pid",
     .value = u"N",
     .target = true,
     .read = ReadProcessId,
     .help = u"окно процесса с этим номером"},
    {.name = u"--process",
     .value = u"ИМЯ",
     .target = true,
     .read = ReadProcessName,
     .help = u"окно процесса с этим файлом (notepad.exe или notepad)"},
    {.name = u"--foreground",
     .target = true,
     .mark = [](Command& c) { c.target.foreground = true; },
     .help = u"активное окно"},
    {.name = u"--under-pointer",
     .target = true,
     .mark = [](Command& c) { c.target.underPointer = true; },
     .help = u"окно под указателем мыши (над элементом управления —\n"
             u"окно, к которому он относится)"},
    {.name = u"--all",
     .verbs = VerbsOf({Verb::kList}),
     .mark = [](Command& c) { c.target.cloaked = true; },
     .help = u"ещё и окна, которые система держит вне экрана (на другом\n"
             u"рабочем столе, приостановленные приложения)"},
    {.name = u"--json",
     .verbs = VerbsOf({Verb::kList, Verb::kGet, Verb::kSet, Verb::kPick,
                       Verb::kPresets, Verb::kLayout, Verb::kLayouts}),
     .mark = [](Command& c) { c.json = true; },
     .help = u"результат в JSON (UTF-8; ключи — выше)"},
    {.name = u"--taskbar",
     .verbs = kSet,
     .mark = [](Command& c) { c.lessTaskbar = true; },
     .help = u"вычесть высоту панели задач из высоты, как флажок\n"
             u"главного окна"},
    {.name = u"--size-of",
     .value = u"outer|client|visible",
     .verbs = kSet | kSave,
     .read = ReadSizeOf,
     .help = u"чей это размер: outer — внешний, с рамкой и заголовком\n"
             u"(так по умолчанию); client — клиентской области;\n"
             u"visible — видимой рамки, где система её сообщает,\n"
             u"иначе внешний"},
    {.name = u"--at",
     .value = u"X,Y",
     .verbs = kSet,
     .read = ReadPlace,
     .help = u"ещё и переместить угол окна (видимой рамки при\n"
             u"--size-of visible) в эту точку"},
    {.name = u"--center",
     .verbs = kSet,
     .mark = [](Command& c) { c.center = true; },
     .help = u"ещё и поставить по центру рабочей области монитора\n"
             u"с тем размером, что окно приняло"},
    {.name = u"--restore",
     .verbs = kSet,
     .mark = [](Command& c) { c.restore = true; },
     .help = u"сначала восстановить свёрнутое или развёрнутое окно"},
    {.name = u"--timeout",
     .value = u"МС",
     .verbs = kSet,
     .read = ReadTimeout,
     .help = u"ждать программу окна всего не дольше: от 0 до 3600000 мс\n"
             u"(по умолчанию 5000); 0 — не ждать, только поставить\n"
             u"в очередь; меньше 20 мс может не хватить и программе,\n"
             u"что отвечает сразу"},
    {.name = u"--preset",
     .value = u"ИМЯ",
     .verbs = kSet,
     .read = ReadPresetName,
     .help = u"размер, рамка, место, панель задач и восстановление из\n"
             u"пресета файла настроек; РАЗМЕР и параметры командной строки\n"
             u"заменяют заданное в нём"},
    {.name = command_line::kConfigOption,
     .value = u"ПУТЬ",
     .verbs = kSet | kSave | VerbsOf({Verb::kPresets}) | kLayout | kLayouts,
     .read = ReadConfig,
     .help = u"этот файл настроек вместо найденного"},
    {.name = u"--path",
     .verbs = VerbsOf({Verb::kPresets}),
     .mark = [](Command& c) { c.pathOnly = true; },
     .help = u"только путь к файлу настроек и есть ли он"},
    {.name = u"--place",
     .value = u"МЕСТО",
     .verbs = kSave,
     .read = ReadPresetPlace,
     .help = u"место пресета: keep (так по умолчанию), center, X,Y, left,\n"
             u"right, top, bottom, top-left, top-right, bottom-left,\n"
             u"bottom-right"},
    {.name = u"--hotkey",
     .value = u"КЛАВИШИ",
     .verbs = kSave,
     .read = ReadHotkey,
     .help = u"клавиши пресета для sizer-keys, например Ctrl+Alt+1"},
    {.name = u"--timeout",
     .value = u"МС",
     .verbs = kSave,
     .read = ReadTimeout,
     .help = u"ждать файл настроек, занятый другой программой (его\n"
             u"блокировку), не дольше: от 0 до 3600000 мс (по умолчанию\n"
             u"5000); 0 — не ждать: занят — код 9"},
    {.name = u"--timeout",
     .value = u"МС",
     .verbs = kLayout,
     .read = ReadTimeout,
     .help = u"restore: ждать программу каждого окна не дольше, save и\n"
             u"delete: файл настроек, занятый другой программой: от 0 до\n"
             u"3600000 мс (по умолчанию 5000)"},
    {.name = u"--replace",
     .verbs = kSave | kLayout,
     .mark = [](Command& c) { c.replace = true; },
     .help = u"заменить пресет или расположение с тем же именем"},
    {.name = u"--dry-run",
     .verbs = kLayout,
     .mark = [](Command& c) { c.dryRun = true; },
     .help = u"только найти окна расположения, ничего не менять"},
    {.name = u"--delay",
     .value = u"СЕКУНДЫ",
     .verbs = VerbsOf({Verb::kPick}),
     .read = ReadDelay,
     .help = u"задержка: от 0 до 3600 с, с долями до тысячных через\n"
             u"точку (2.5); по умолчанию 3"},
};

}  // namespace

std::span<const OptionEntry> Options() { return kOptions; }

// Prefers the row that belongs to `verb`: for --timeout with Verb::kLayout it passes over the rows
// of set and save and returns the third. If the name exists but no row fits, the first row of that
// name is returned, so the caller can tell an option of another verb from an unknown one, which
// gives null. A result therefore does not prove that the option suits the verb. Names are compared
// exactly, letter case included.
const OptionEntry* FindOption(std::u16string_view name, Verb verb) {
  const OptionEntry* first = nullptr;
  for (const OptionEntry& option : kOptions) {
    if (name != option.name) continue;
    if (Contains(option.verbs, verb)) return &option;
    if (!first) first = &option;
  }
  return first;
}

}  // namespace cli
