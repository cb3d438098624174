// The protocol's fields on the Windows side: window handles as HWND,
// rectangles and wide texts.
#pragma once

#include <windows.h>

#include <string>

#include "protocol/fields.h"

namespace bench {

std::string FormatHandle(HWND window);
bool ParseHandle(const std::string& field, HWND& window);

std::string FormatRect(const RECT& rect);
std::string QuoteWide(const std::wstring& text);
bool UnquoteWide(const std::string& field, std::wstring& text);

}  // namespace bench
