// The line protocol between the bench's Windows helper programs and the
// Linux driver: one command per line, one reply per line, fields parted by
// single blanks. A text travels as one field in double quotes, UTF-8, with
// every code unit that could break the line or the UTF-8 escaped, so that
// any window title, control characters and unpaired surrogates included,
// crosses the pipe unchanged. Shared by both sides; portable C++.
#pragma once

#include <string>
#include <vector>

namespace bench {

// "..." around the text, with \\, \", \xHH for codes below 32 and 127, and
// \uHHHH for surrogates that pair with nothing.
std::string QuoteText(const std::u16string& text);

// The inverse of QuoteText on one field, quotes included. False when the
// field is not a well-formed quoted text.
bool UnquoteText(const std::string& field, std::u16string& text);

// Splits a line into fields at blanks; a quoted text is one field however
// many blanks it holds. False when a quoted text is not closed.
bool SplitFields(const std::string& line, std::vector<std::string>& fields);

// UTF-8 both ways, lossless: a lone surrogate becomes its own three-byte
// form (as in WTF-8), so that a title holding one compares unchanged.
std::string ToUtf8(const std::u16string& text);
std::u16string FromUtf8(const std::string& text);

}  // namespace bench
