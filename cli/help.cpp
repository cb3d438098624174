/*
 * Builds the help as one string from the tables of verbs, options and statuses, so that a row
 * added there appears here without a change. VerbHelp, TargetHelp and StatusHelp each make a
 * section, HelpText joins them, and Indented does the line layout for them. Nothing is written to
 * a stream here.
 */
#include "cli/help.h"

#include <string_view>

#include "base/text.h"
#include "cli/exit_status.h"
#include "cli/option_table.h"
#include "cli/text_format.h"
#include "cli/verb_table.h"
#include "sizer_version.h"

namespace cli {

namespace {

using Text = std::u16string;

// Where an option's help starts; a longer name puts it on the next line.
constexpr std::size_t kHelpColumn = 22;

// Each line of `lines` after `indent`; the first after `first` instead.
Text Indented(std::u16string_view lines, std::u16string_view first,
              std::u16string_view indent) {
  Text text;
  std::u16string_view lead = first;
  while (!lines.empty()) {
    const std::size_t end = lines.find(u'\n');
    text += Text(lead) + Text(lines.substr(0, end)) + u"\n";
    lead = indent;
    // Without the test for npos, `end + 1` would wrap to 0 and the last line would repeat forever.
    // A closing line break adds no blank line, since the rest is then empty.
    lines = end == std::u16string_view::npos ? std::u16string_view()
                                             : lines.substr(end + 1);
  }
  return text;
}

Text OptionLine(const OptionEntry& option) {
  Text label = u"  " + Text(option.name);
  if (option.value) label += Text(u" ") + option.value;
  // At least one space must part the name from its help: a label of 21 characters still fits, one
  // of 22 does not. "  --hwnd H" is padded from 10 to 22, while "  --size-of outer|client|visible"
  // takes 32 and sends its help to the next line.
  if (label.size() + 1 > kHelpColumn)
    label += u"\n" + Text(kHelpColumn, u' ');
  else
    label.resize(kHelpColumn, u' ');
  return Indented(option.help, label, Text(kHelpColumn, u' '));
}

Text VerbHelp(const VerbEntry& verb) {
  Text text = u"sizer-cli " + Text(verb.synopsis) + u"\n";
  text += Indented(verb.describe ? verb.describe() : Text(verb.description),
                   u"  ", u"  ");
  // Options that choose a window are left to TargetHelp, which the whole help prints once rather
  // than under each verb.
  for (const OptionEntry& option : Options())
    if (!option.target && Contains(option.verbs, verb.verb))
      text += OptionLine(option);
  const bool several = std::u16string_view(verb.examples).find(u'\n') !=
                       std::u16string_view::npos;
  const Text lead = several ? u"  Примеры: " : u"  Пример: ";
  text += Indented(verb.examples, lead, Text(lead.size(), u' '));
  return text;
}

Text TargetHelp() {
  Text text =
      u"Окно (ОКНО) задают одним или несколькими условиями; должны "
      u"выполняться все:\n";
  for (const OptionEntry& option : Options())
    if (option.target) text += OptionLine(option);
  return text +
         u"  Пустой ТЕКСТ или ИМЯ — ошибка (код 2). Целью не бывают рабочий "
         u"стол\n"
         u"  и окна, которые не верхнего уровня (элементы управления внутри "
         u"окна).\n";
}

Text StatusHelp() {
  Text text = u"Код завершения:\n";
  for (const StatusMeaning& each : StatusMeanings()) {
    Text number = text::IntToStr(static_cast<int>(each.status));
    // Two spaces, three for the number and one more make 6, the width of the indent given for
    // further lines.
    number.resize(3, u' ');
    text += Indented(each.meaning, u"  " + number + u" ", u"      ");
  }
  return text;
}

}  // namespace

std::u16string HelpText(std::optional<Verb> verb) {
  // A verb without an entry gets the whole help, as no verb does.
  const VerbEntry* entry = verb ? EntryOf(*verb) : nullptr;
  if (entry) {
    Text text = VerbHelp(*entry);
    if (entry->target != TargetUse::kNone) text += u"\n" + TargetHelp();
    return text + u"\n" + StatusHelp();
  }
  Text text =
      u"sizer-cli: размеры окон других программ из командной строки.\n"
      u"sizer-cli КОМАНДА [параметры]; sizer-cli help КОМАНДА или КОМАНДА "
      u"--help\n"
      u"(также -h и /?): справка о команде; sizer-cli --version: версия.\n"
      u"Значение параметра пишут через пробел или через «=»:\n"
      u"--title Блокнот или --title=Блокнот.\n\n";
  for (const VerbEntry& each : Verbs()) text += VerbHelp(each) + u"\n";
  return text + TargetHelp() + u"\n" + StatusHelp();
}

// The literals are joined at compile time, so SIZER_VERSION_TEXT must itself be a string literal.
std::u16string VersionText() { return u"sizer-cli " SIZER_VERSION_TEXT u"\n"; }

}  // namespace cli
