#include "cli/help.h"

#include "cli/exit_status.h"
#include "cli/text_format.h"
#include "sizer_version.h"

namespace cli {

namespace {

constexpr char16_t kTargetHelp[] =
    u"Окно (ОКНО) задают одним или несколькими условиями; должны выполняться "
    u"все:\n"
    u"  --hwnd H          окно с этим номером (0x… или десятичный), любое окно "
    u"верхнего уровня\n"
    u"  --title ТЕКСТ     заголовок, как его показывает список, целиком\n"
    u"  --title-has ТЕКСТ заголовок содержит текст, без учёта регистра\n"
    u"  --pid N           окно процесса с этим номером\n"
    u"  --process ИМЯ     окно процесса с этим файлом (notepad.exe или "
    u"notepad)\n"
    u"  --foreground      активное окно\n"
    u"  --under-pointer   окно под указателем мыши\n";

constexpr char16_t kListHelp[] =
    u"sizer-cli list [--all] [--json] [ОКНО]\n"
    u"  Окна других программ, которые показывает список главного окна, в том "
    u"же порядке:\n"
    u"  номер окна, PID, файл процесса, размеры, место, состояние, отвечает "
    u"ли программа, заголовок.\n"
    u"  --all   ещё и окна, которые система держит вне экрана (на другом "
    u"рабочем столе,\n"
    u"          приостановленные приложения)\n"
    u"  --json  массив JSON; ключи: handle, pid, process, title, listed, rect, "
    u"state, responding,\n"
    u"          cloaked, elevated\n"
    u"  Пример: sizer-cli list --process notepad.exe\n";

constexpr char16_t kGetHelp[] =
    u"sizer-cli get ОКНО [--json]\n"
    u"  Всё об одном окне, как в list, и ещё клиентская область, надпись "
    u"размеров\n"
    u"  и видимая рамка, если система её сообщает.\n"
    u"  --json  объект JSON; к ключам list добавляются client, readout, "
    u"frame и frameBorder\n"
    u"  Пример: sizer-cli get --foreground --json\n";

constexpr char16_t kSetHelp[] =
    u"sizer-cli set ОКНО РАЗМЕР [параметры]\n"
    u"  Задаёт окну размер, не активируя его, затем читает размер обратно.\n"
    u"  РАЗМЕР: ШИРИНАxВЫСОТА или ШИРИНА ВЫСОТА; числа как в полях главного "
    u"окна\n"
    u"  (десятичные или шестнадцатеричные: $1F4, 0x1F4); между ними x, × или "
    u"русская х,\n"
    u"  можно и одним аргументом с пробелами: \"1280 x 720\".\n"
    u"  --taskbar            вычесть высоту панели задач из высоты, как "
    u"флажок главного окна\n"
    u"  --size-of outer      внешний размер с рамкой и заголовком (так по "
    u"умолчанию)\n"
    u"  --size-of client     размер клиентской области\n"
    u"  --size-of visible    размер видимой рамки; где система её не "
    u"сообщает, внешний\n"
    u"  --at X,Y             ещё и переместить в эту точку\n"
    u"  --center             ещё и поставить по центру рабочей области "
    u"монитора\n"
    u"  --restore            сначала восстановить свёрнутое или развёрнутое "
    u"окно\n"
    u"  --timeout МС         ждать программу окна не дольше (по умолчанию "
    u"5000)\n"
    u"  --json               результат объектом JSON\n"
    u"  Примеры: sizer-cli set --title-has Блокнот 1280x720\n"
    u"           sizer-cli set --foreground 800 600 --size-of client "
    u"--center\n";

constexpr char16_t kWatchHelp[] =
    u"sizer-cli watch ОКНО\n"
    u"  Печатает надпись размеров окна при каждом изменении, пока окно не "
    u"закроется\n"
    u"  (код 0) или не будет нажато Ctrl+C (код 130). Окна нет уже при "
    u"запуске: код 4.\n"
    u"  Пример: sizer-cli watch --process notepad.exe\n";

constexpr char16_t kPickHelp[] =
    u"sizer-cli pick [--delay СЕКУНДЫ] [--json]\n"
    u"  Через задержку (по умолчанию 3 с) берёт окно под указателем мыши,\n"
    u"  как перекрестие главного окна, и показывает его, как get.\n"
    u"  Ctrl+C во время задержки: код 130.\n"
    u"  Пример: sizer-cli pick --delay 5\n";

const char16_t* VerbHelp(Verb verb) {
  switch (verb) {
    case Verb::kList:
      return kListHelp;
    case Verb::kGet:
      return kGetHelp;
    case Verb::kSet:
      return kSetHelp;
    case Verb::kWatch:
      return kWatchHelp;
    case Verb::kPick:
      return kPickHelp;
    default:
      return u"";
  }
}

std::u16string StatusHelp() {
  std::u16string text = u"Код завершения:\n";
  for (const StatusMeaning& each : StatusMeanings()) {
    std::u16string number = Decimal(static_cast<int>(each.status));
    number.resize(3, u' ');
    text += u"  " + number + u" " + each.meaning + u"\n";
  }
  return text;
}

}  // namespace

std::u16string HelpText(std::optional<Verb> verb) {
  std::u16string text;
  if (verb) {
    text = VerbHelp(*verb);
    if (*verb != Verb::kPick) text += std::u16string(u"\n") + kTargetHelp;
    return text + u"\n" + StatusHelp();
  }
  text =
      u"sizer-cli: размеры окон других программ из командной строки.\n"
      u"sizer-cli КОМАНДА [параметры]; sizer-cli help КОМАНДА или КОМАНДА "
      u"--help: справка о команде;\n"
      u"sizer-cli --version: версия.\n\n";
  for (Verb each :
       {Verb::kList, Verb::kGet, Verb::kSet, Verb::kWatch, Verb::kPick})
    text += std::u16string(VerbHelp(each)) + u"\n";
  return text + kTargetHelp + u"\n" + StatusHelp();
}

std::u16string VersionText() { return u"sizer-cli " SIZER_VERSION_TEXT u"\n"; }

}  // namespace cli
