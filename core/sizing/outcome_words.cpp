/*
 * Maps each resize outcome to fixed words. The views point at string literals, so a caller may
 * keep them without copying.
 */
#include "core/sizing/outcome_words.h"

namespace sizing {

std::u16string_view OutcomeWords(ResizeOutcome outcome) {
  switch (outcome) {
    case ResizeOutcome::kApplied:
      break;
    case ResizeOutcome::kQueued:
      return u"программа окна не отвечает; изменение размеров поставлено в "
             u"очередь";
    case ResizeOutcome::kRefused:
      return u"система отказала в изменении окна (возможно, его программа "
             u"запущена с повышенными правами)";
    case ResizeOutcome::kGone:
      return u"окно закрылось";
    case ResizeOutcome::kInterrupted:
      return u"прервано (Ctrl+C)";
  }
  // kApplied gets here by its break, as would a value outside the enumeration.
  return {};
}

}  // namespace sizing
