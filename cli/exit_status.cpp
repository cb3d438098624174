/*
 * Pairs exit statuses with the Russian sentences that explain them and hands the table out as a
 * span over static storage, so callers may keep it.
 */
#include "cli/exit_status.h"

namespace cli {

namespace {

// The order of the rows matters: StatusHelp prints them in it, and RestoreStatus takes a later row
// for a worse result, so kRefused outweighs kNoMatch.
constexpr StatusMeaning kMeanings[] = {
    {ExitStatus::kDone,
     u"сделано в точности (watch: окно закрылось; list: и когда подходящих "
     u"окон нет)"},
    {ExitStatus::kUsageError, u"ошибка в командной строке; ничего не сделано"},
    {ExitStatus::kOtherSize,
     u"окно приняло другой размер, чем задан (его программа ограничила "
     u"размер)"},
    {ExitStatus::kNoMatch,
     u"подходящего окна нет (и для watch, когда окна нет уже при запуске)"},
    {ExitStatus::kSeveralMatch,
     u"подходят несколько окон; они перечислены, ни одно не тронуто"},
    {ExitStatus::kNotAnswering,
     u"программа окна не отвечает; изменение размеров поставлено в очередь"},
    {ExitStatus::kRefused,
     u"система отказала (например, окно программы с повышенными правами)"},
    {ExitStatus::kClosed, u"окно закрылось тем временем"},
    {ExitStatus::kInterrupted,
     u"прервано нажатием Ctrl+C (любое ожидание любой команды)"},
};

}  // namespace

std::span<const StatusMeaning> StatusMeanings() { return kMeanings; }

}  // namespace cli
