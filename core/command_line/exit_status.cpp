/*
 * Holds the help's text for each exit status in one constant table and hands out a view of it. The
 * table lasts as long as the program, so the span may be kept.
 */
#include "core/command_line/exit_status.h"

namespace command_line {

namespace {

// The order here is the order StatusMeanings gives. Nothing ties the table to the enum at compile
// time: a new status needs its entry added by hand. Some meanings hold line breaks, so one entry
// may fill several lines.
constexpr StatusMeaning kMeanings[] = {
    {ExitStatus::kDone,
     u"сделано в точности (list: и когда подходящих окон нет;\n"
     u"watch: окно закрылось)"},
    {ExitStatus::kUsageError, u"ошибка в командной строке; ничего не сделано"},
    {ExitStatus::kOtherSize,
     u"окно не такое, как задано: другой размер или место (их\n"
     u"ограничила его программа или система) или, при --restore,\n"
     u"не вышло из свёрнутого или развёрнутого состояния;\n"
     u"напечатано и то, и другое, а строка говорит, в чём разница"},
    {ExitStatus::kNoMatch,
     u"подходящего окна нет (watch: окна нет уже при запуске;\n"
     u"presets: файла настроек нет)"},
    {ExitStatus::kSeveralMatch,
     u"подходят несколько окон; они перечислены, ни одно не тронуто"},
    {ExitStatus::kNotAnswering,
     u"программа окна не отвечает; изменение размеров поставлено\n"
     u"в очередь и будет сделано, когда она ответит"},
    {ExitStatus::kRefused,
     u"система отказала (например, окно программы с повышенными правами)"},
    {ExitStatus::kClosed, u"окно закрылось тем временем"},
    {ExitStatus::kSettingsFaults,
     u"в файле настроек ошибки (названы; верные пресеты работают),\n"
     u"или он не читается или не записывается"},
    {ExitStatus::kInterrupted, u"прервано нажатием Ctrl+C во время ожидания"},
};

}  // namespace

std::span<const StatusMeaning> StatusMeanings() { return kMeanings; }

}  // namespace command_line
