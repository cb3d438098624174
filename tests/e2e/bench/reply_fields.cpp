/*
 * Converts between the text fields of the helper protocol and the driver's strings, numbers,
 * window handles and rectangles. The parsers signal failure by their result, and the functions
 * here turn that into a BenchError that quotes the field. A reply goes through AtLeast before its
 * fields are taken by position, because indexing a Fields checks nothing.
 */
#include "reply_fields.h"

#include "bench_error.h"
#include "protocol/fields.h"
#include "protocol/line_protocol.h"

namespace bench {

std::string Quote(const std::string& utf8) { return QuoteText(FromUtf8(utf8)); }

std::string Unquote(const std::string& field) {
  std::u16string text;
  if (!UnquoteText(field, text)) throw BenchError("bad text: " + field);
  return ToUtf8(text);
}

long long Number(const std::string& field) {
  long long value = 0;
  if (!ParseInt(field, value)) throw BenchError("bad number: " + field);
  return value;
}

Hwnd HandleField(const std::string& field) {
  Hwnd handle = 0;
  if (!ParseHandle(field, handle)) throw BenchError("bad handle: " + field);
  return handle;
}

std::string Field(Hwnd window) { return FormatHandle(window); }

Rect RectFields(const Fields& fields, std::size_t at) {
  // With `at` 10 the fields 10 to 13 are read, so 14 must be there.
  if (fields.size() < at + 4) throw BenchError("short rectangle");
  return Rect{static_cast<int>(Number(fields[at])),
              static_cast<int>(Number(fields[at + 1])),
              static_cast<int>(Number(fields[at + 2])),
              static_cast<int>(Number(fields[at + 3]))};
}

std::vector<Hwnd> Handles(const Fields& fields) {
  std::vector<Hwnd> handles;
  for (const std::string& field : fields) handles.push_back(HandleField(field));
  return handles;
}

Fields AtLeast(Fields fields, std::size_t count) {
  if (fields.size() < count) throw BenchError("short reply");
  return fields;
}

}  // namespace bench
