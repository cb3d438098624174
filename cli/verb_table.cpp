/*
 * Holds the table of verbs and the functions that read the arguments standing beside a verb's
 * options. A row ties a name to its help text, its argument reader and the function that runs it;
 * FindVerb reaches a row by name, EntryOf by enum value, and Verbs gives them all. The readers
 * fill a Command and return nothing on success or a one-line Russian message on the first mistake.
 * They also refuse some combinations of options, so they need the options already stored in that
 * Command.
 */
#include "cli/verb_table.h"

#include "cli/command_line.h"
#include "cli/presets_report.h"
#include "cli/verbs.h"
#include "core/presets/settings_writer.h"
#include "core/sizing/number_rule.h"
#include "core/sizing/size_pair.h"

namespace cli {

namespace {

using Text = std::u16string;

// WIDTHxHEIGHT in one argument, or WIDTH and HEIGHT in two.
std::optional<Text> ReadSize(const std::vector<Text>& values,
                             Command& command) {
  // The number of values decides the form: one is parsed as a pair, two are parsed one by one. The
  // forms do not mix, so "1280x" and "720" as two arguments go to ParseSizeValue, not to the pair
  // parser.
  if (values.empty())
    return u"не указан размер: нужно ШИРИНАxВЫСОТА или ШИРИНА ВЫСОТА";
  // Names the first argument too many: for 800 600 5 that is 5.
  if (values.size() > 2) return u"лишний аргумент " + Quoted(values[2]);
  if (values.size() == 1) {
    // Asked before the pair parser, so that a height starting with x right after the separator, as
    // in 640xx480, gets an explanation of its own instead of the general message.
    if (const auto height = sizing::HexXHeight(values[0]))
      return u"размер " + Quoted(values[0]) + u" не читается: " +
             sizing::HexXHeightWhy(*height);
    const std::optional<base::Size> size = sizing::ParseSizePair(values[0]);
    if (!size)
      return u"размер " + Quoted(values[0]) +
             u" не читается: нужно ШИРИНАxВЫСОТА, например 1280x720";
    // The size is stored only once the whole pair has parsed, unlike the form with two values
    // below.
    command.size = *size;
    command.sizeGiven = true;
    return {};
  }
  // Set before either number is checked, so after a message the command may be half filled and its
  // size must not be used. Width is read first; when both are wrong, only the width is named.
  command.sizeGiven = true;
  if (!sizing::ParseSizeValue(values[0], command.size.width))
    return u"ширина " + Quoted(values[0]) + u" не читается как число";
  if (!sizing::ParseSizeValue(values[1], command.size.height))
    return u"высота " + Quoted(values[1]) + u" не читается как число";
  return {};
}

// The size may be left out only when a preset is named. With a preset and values together the
// values are still parsed, so a bad size is an error there as well. With neither, ReadSize says
// that the size is missing.
std::optional<Text> ReadSetArguments(const std::vector<Text>& values,
                                     Command& command) {
  // A preset gives the size where none stands here.
  if (!command.preset || !values.empty())
    if (std::optional<Text> wrong = ReadSize(values, command)) return wrong;
  // Checked after the size, so a command with both mistakes is told about the size first.
  if (command.at && command.center)
    return u"«--at» и «--center» вместе не задаются";
  return {};
}

// The preset's name.
std::optional<Text> ReadSavePresetArguments(const std::vector<Text>& values,
                                            Command& command) {
  if (values.empty()) return u"не указано имя пресета";
  if (values.size() > 1) return u"лишний аргумент " + Quoted(values[1]);
  // The name is checked before it enters the command, so a refused one is never stored.
  if (!presets::IsPresetName(values[0]))
    return u"имя пресета " + Quoted(values[0]) +
           u" не годится: нужен непустой текст в одну строку без пробелов по "
           u"краям";
  // The same field that ReadSetArguments tests as the preset to take the size from; for this verb
  // it carries the name to save under.
  command.preset = values[0];
  return {};
}

// What `layout` does and the layout's name; what only some of its actions
// take.
std::optional<Text> ReadLayoutArguments(const std::vector<Text>& values,
                                        Command& command) {
  struct ActionName {
    const char16_t* name;
    LayoutAction action;
  };
  // Adding an action here also means adding it to the two messages below, which spell out the
  // three names, and deciding which options it takes in the checks at the end.
  static constexpr ActionName kActions[] = {
      {u"save", LayoutAction::kSave},
      {u"restore", LayoutAction::kRestore},
      {u"delete", LayoutAction::kDelete}};
  if (values.empty())
    return u"не указано, что сделать: save, restore или delete";
  // Stays null when no name matches, which is how an unknown action is told. The comparison is
  // exact, so "Save" is unknown.
  const ActionName* action = nullptr;
  for (const ActionName& each : kActions)
    if (values[0] == each.name) action = &each;
  if (!action)
    return u"неизвестное действие " + Quoted(values[0]) +
           u": бывают save, restore и delete";
  command.layoutAction = action->action;
  if (values.size() < 2) return u"не указано имя расположения";
  if (values.size() > 2) return u"лишний аргумент " + Quoted(values[2]);
  if (!presets::IsPresetName(values[1]))
    return u"имя расположения " + Quoted(values[1]) +
           u" не годится: нужен непустой текст в одну строку без пробелов по "
           u"краям";
  command.layout = values[1];
  // A window and --replace go only with save, --json and --dry-run only with restore, so delete
  // accepts none of the four. For example, delete with --json passes the first two checks and is
  // refused by the third.
  const bool save = action->action == LayoutAction::kSave;
  const bool restore = action->action == LayoutAction::kRestore;
  if (!save && !command.target.Empty())
    return Text(u"окно указывается только для layout save");
  if (!save && command.replace)
    return Text(u"«--replace» только для layout save");
  // When both options are given, the message names --json alone.
  if (!restore && (command.json || command.dryRun))
    return u"«" + Text(command.json ? u"--json" : u"--dry-run") +
           u"» только для layout restore";
  return {};
}

// The order of rows is the order that Verbs hands out. Designated initializers must follow the
// order of the fields in VerbEntry, and a field left out keeps its default: pick sets no target
// and so has kNone, and a row without readArguments takes no plain arguments. The rows with
// kRequired are the ones that set runOnWindow; those with an optional target or none set run. Keep
// that pairing in a new row, since NeedsWindow looks only at runOnWindow. Only set has a
// beforeChoice step, which can load its preset before a window is looked for.
constexpr VerbEntry kVerbs[] = {
    {.verb = Verb::kList,
     .name = u"list",
     .target = TargetUse::kOptional,
     .synopsis = u"list [--all] [--json] [ОКНО]",
     .description =
         u"Окна других программ, которые показывает список главного окна,\n"
         u"в том же порядке: номер окна, PID, файл процесса, размеры, место,\n"
         u"состояние, отвечает ли программа, заголовок.\n"
         u"С ОКНОМ — только подходящие; если их нет, список пуст, а код 0.\n"
         u"JSON — массив; ключи: handle, pid, process, title, listed, rect,\n"
         u"state, responding, cloaked, elevated.",
     .examples = u"sizer-cli list --process notepad.exe",
     .run = RunList},
    {.verb = Verb::kGet,
     .name = u"get",
     .target = TargetUse::kRequired,
     .synopsis = u"get ОКНО [--json]",
     .description =
         u"Всё об одном окне, как в list, и ещё клиентская область, надпись "
         u"размеров\n"
         u"и видимая рамка, если система её сообщает.\n"
         u"JSON — объект; к ключам list добавляются client, readout, frame\n"
         u"и frameBorder.",
     .examples = u"sizer-cli get --foreground --json",
     .runOnWindow = RunGet},
    {.verb = Verb::kSet,
     .name = u"set",
     .target = TargetUse::kRequired,
     .readArguments = ReadSetArguments,
     .synopsis = u"set ОКНО РАЗМЕР|--preset ИМЯ [параметры]",
     .description =
         u"Задаёт окну размер, не активируя его, затем читает размер "
         u"обратно.\n"
         u"РАЗМЕР: ШИРИНАxВЫСОТА или ШИРИНА ВЫСОТА; числа как в полях "
         u"главного окна\n"
         u"(десятичные или шестнадцатеричные: $1F4, 0x1F4, и x тоже —\n"
         u"знак шестнадцатеричного: x1F4); между ними x, × или русская х;\n"
         u"можно и одним аргументом: \"1280 x 720\". Высота, что начинается\n"
         u"с x сразу после них (640xx480), — ошибка (код 2): пишите 0x или $.\n"
         u"JSON при кодах 0 и 3 — объект {\"handle\", \"requested\":\n"
         u"{\"width\", \"height\"}, \"actual\": {\"width\", \"height\"}},\n"
         u"где задано место, с \"left\" и \"top\" в обоих; при коде 6\n"
         u"(изменение в очереди) и 130 (Ctrl+C прервал ожидание изменения)\n"
         u"то же без \"actual\"; при коде 5 — массив подходящих окон, как\n"
         u"в list; при остальных кодах ничего.",
     .examples =
         u"sizer-cli set --title-has Блокнот 1280x720\n"
         u"sizer-cli set --foreground 800 600 --size-of client --center",
     .runOnWindow = RunSet,
     .beforeChoice = ReadNamedPreset},
    {.verb = Verb::kWatch,
     .name = u"watch",
     .target = TargetUse::kRequired,
     .synopsis = u"watch ОКНО",
     .description =
         u"Смотрит на окно 10 раз в секунду и печатает надпись размеров,\n"
         u"когда застаёт новый (размер, что держался меньше 0,1 с, может\n"
         u"не попасть), пока окно не закроется (код 0) или не будет нажато\n"
         u"Ctrl+C (код 130). Окна нет уже при запуске: код 4.",
     .examples = u"sizer-cli watch --process notepad.exe",
     .runOnWindow = RunWatch},
    {.verb = Verb::kPick,
     .name = u"pick",
     .synopsis = u"pick [--delay СЕКУНДЫ] [--json]",
     .description =
         u"Через задержку (по умолчанию 3 с) берёт окно под указателем\n"
         u"мыши, как перекрестие главного окна, и показывает его, как get:\n"
         u"над элементом управления — окно, к которому он относится; окно\n"
         u"рабочего стола — никогда (код 4). Ctrl+C во время задержки:\n"
         u"код 130.",
     .examples = u"sizer-cli pick --delay 5",
     .run = RunPick},
    {.verb = Verb::kPresets,
     .name = u"presets",
     .synopsis = u"presets [--json] [--config ПУТЬ] [--path]",
     .describe = PresetsHelp,
     .examples = u"sizer-cli presets\nsizer-cli presets --path",
     .run = RunPresets},
    {.verb = Verb::kSavePreset,
     .name = u"save-preset",
     .target = TargetUse::kRequired,
     .readArguments = ReadSavePresetArguments,
     .synopsis = u"save-preset ИМЯ ОКНО [--size-of ...] [--place МЕСТО] "
                 u"[--hotkey КЛАВИШИ] [--replace]",
     .description =
         u"Сохраняет размер окна сейчас (внешний, клиентской области или\n"
         u"видимой рамки) пресетом ИМЯ в файл настроек; у свёрнутого или\n"
         u"развёрнутого — внешний размер восстановленного окна (другой\n"
         u"рамки его не узнать: код 2; система его не сообщает: код 7).\n"
         u"Прочие строки файла остаются как были. Пресет с таким именем\n"
         u"уже есть: код 2, с --replace он заменяется. Файла нет — он\n"
         u"создаётся из образца с пояснениями. Файл не записывается: код 9,\n"
         u"старый цел.",
     .examples =
         u"sizer-cli save-preset \"Мой браузер\" --process firefox.exe\n"
         u"sizer-cli save-preset Запись --foreground --size-of client "
         u"--hotkey Ctrl+Alt+5",
     .runOnWindow = RunSavePreset},
    {.verb = Verb::kLayout,
     .name = u"layout",
     .target = TargetUse::kOptional,
     .readArguments = ReadLayoutArguments,
     .synopsis = u"layout save|restore|delete ИМЯ [ОКНО] [параметры]",
     .description =
         u"save: сохраняет места, размеры и состояния всех окон, что\n"
         u"показывает list (с ОКНОМ — только подходящих), в файл настроек\n"
         u"как расположение ИМЯ; такое имя уже есть: код 2, с\n"
         u"--replace оно заменяется (клавиши и auto остаются). Прочие\n"
         u"строки файла остаются как были.\n"
         u"restore: находит окна расположения (по программе и классу, затем\n"
         u"по заголовку: тот же, иначе ближайший) и возвращает каждому его\n"
         u"место, размер и состояние, не активируя и не поднимая, затем\n"
         u"читает обратно; по строке на окно. Окно с монитора, которого\n"
         u"нет, ставится так же на ближайший. Код 0 — все окна найдены и\n"
         u"встали как заданы; 3 — какое-то встало иначе; 4 — какого-то нет\n"
         u"(остальные всё равно на местах); 6 — программа какого-то не\n"
         u"ответила (изменение в очереди); из нескольких — тот, что ниже в\n"
         u"списке кодов. JSON — объект {\"layout\", \"dryRun\", \"windows\":\n"
         u"[{\"program\", \"class\", \"title\", \"state\", \"found\",\n"
         u"\"handle\", \"foundTitle\", \"sameTitle\", \"tiedWith\",\n"
         u"\"requested\", \"moved\", \"actual\", \"stateNow\", \"outcome\",\n"
         u"\"took\"}]}; места — {\"left\", \"top\", \"width\", \"height\"}.\n"
         u"delete: убирает расположение из файла (его нет: код 4).",
     .examples = u"sizer-cli layout save Работа\n"
                 u"sizer-cli layout restore Работа --dry-run\n"
                 u"sizer-cli layout save Почта --process thunderbird.exe "
                 u"--replace",
     .run = RunLayout},
    {.verb = Verb::kLayouts,
     .name = u"layouts",
     .synopsis = u"layouts [--json] [--config ПУТЬ]",
     .description =
         u"Расположения окон файла настроек в его порядке: имя, экраны,\n"
         u"клавиши, auto и по строке на окно, как в файле. Ошибки файла —\n"
         u"в поток ошибок (код 9); файла нет — код 4.\n"
         u"JSON — объект {\"file\", \"exists\", \"layouts\": [{\"name\",\n"
         u"\"screens\", \"hotkey\", \"auto\", \"windows\": [{\"program\",\n"
         u"\"class\", \"title\", \"box\", \"state\"}]}], \"faults\"}.",
     .examples = u"sizer-cli layouts --json",
     .run = RunLayouts},
};

}  // namespace

// The span views a constant with static storage, so it and pointers to its rows stay valid while
// the program runs.
std::span<const VerbEntry> Verbs() { return kVerbs; }

// Compares whole names with case, so neither "List" nor "lay" finds a row. The caller must handle
// null before using the result.
const VerbEntry* FindVerb(std::u16string_view name) {
  for (const VerbEntry& entry : kVerbs)
    if (name == entry.name) return &entry;
  return nullptr;
}

// Gives the first row with this value, so a second row for the same verb would be found by name
// but never here. A verb without a row gives null, which callers must expect.
const VerbEntry* EntryOf(Verb verb) {
  for (const VerbEntry& entry : kVerbs)
    if (entry.verb == verb) return &entry;
  return nullptr;
}

}  // namespace cli
