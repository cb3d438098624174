// Text helpers that every layer shares: titles and size texts are UTF-16, as
// the window system gives them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// Removes every unit whose code is 0 to 32 from both ends; a no-break space
// (160) and every other code stays.
std::u16string_view Trim(std::u16string_view text);

// Signed decimal: no leading zeros, "-" before a negative value, "0" for 0.
std::u16string IntToStr(std::int64_t value);

// The small letter of a capital of Latin, Latin-1, Latin Extended-A, Greek
// or Cyrillic; every other unit as it is.
char16_t FoldCase(char16_t unit);

// Orders texts ascending without regard to letter case (FoldCase, then
// code-unit order); ties are 0.
int CompareTextIgnoringCase(std::u16string_view a, std::u16string_view b);

// Whether the texts are equal but for letter case, as the list's order
// folds it.
inline bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return CompareTextIgnoringCase(a, b) == 0;
}

// The order of the window list: ascending, ignoring letter case.
struct IgnoringCaseLess {
  bool operator()(std::u16string_view a, std::u16string_view b) const {
    return CompareTextIgnoringCase(a, b) < 0;
  }
};

// Whether `part` occurs in `whole`, letter case folded as the list's order
// folds it. An empty part occurs in every text.
bool ContainsIgnoringCase(std::u16string_view whole, std::u16string_view part);

inline bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Calls `unit` for each unit of a whole character (both units of a pair, one
// after the other) and `lone` for each unpaired surrogate.
template <class Unit, class Lone>
void ForEachUnit(std::u16string_view text, Unit unit, Lone lone) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() &&
        IsLowSurrogate(text[i + 1])) {
      unit(c);
      unit(text[++i]);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      lone(c);
    } else {
      unit(c);
    }
  }
}

}  // namespace text
