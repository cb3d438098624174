/*
 * Converts between Windows types and the protocol's text fields by casting handles to integers and
 * copying wide text unit by unit, leaving the parsing and quoting to the protocol's own functions.
 */
#include "win32_fields.h"

#include <cstdint>

#include "protocol/line_protocol.h"

namespace bench {

std::string FormatHandle(HWND window) {
  return FormatHandle(reinterpret_cast<std::uintptr_t>(window));
}

bool ParseHandle(const std::string& field, HWND& window) {
  std::uintptr_t handle = 0;
  if (!ParseHandle(field, handle)) return false;
  window = reinterpret_cast<HWND>(handle);
  return true;
}

std::string FormatRect(const RECT& rect) {
  return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
         std::to_string(rect.right) + " " + std::to_string(rect.bottom);
}

std::string QuoteWide(const std::wstring& text) {
  // A wchar_t is 16 bits on Windows, so surrogate pairs pass through unchanged.
  return QuoteText(std::u16string(text.begin(), text.end()));
}

bool UnquoteWide(const std::string& field, std::wstring& text) {
  std::u16string units;
  // On failure the caller's text keeps its old value.
  if (!UnquoteText(field, units)) return false;
  text.assign(units.begin(), units.end());
  return true;
}

}  // namespace bench
