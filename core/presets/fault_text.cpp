/*
 * Builds a fault's message from left to right, leaving out the parts that the fault lacks.
 */
#include "core/presets/fault_text.h"

#include "base/text.h"

namespace presets {

std::u16string Quoted(std::u16string_view text) {
  return u"«" + std::u16string(text) + u"»";
}

std::u16string FaultText(std::u16string_view file, const Fault& fault) {
  std::u16string text(file);
  text += u", строка " + text::IntToStr(fault.line);
  if (!fault.section.empty()) text += u", [" + fault.section + u"]";
  // With a key, even an empty value is quoted, as «»; without one, an empty value is left out.
  if (!fault.key.empty())
    text += u", " + fault.key + u" = " + Quoted(fault.value);
  else if (!fault.value.empty())
    text += u", " + Quoted(fault.value);
  return text + u": " + fault.why;
}

}  // namespace presets
