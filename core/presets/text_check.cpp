#include "core/presets/text_check.h"

#include <algorithm>
#include <cstddef>

#include "base/text.h"
#include "base/utf8.h"

namespace presets {

namespace {

// Enough of the file to tell UTF-16 by where its NULs fall.
constexpr std::size_t kSampleBytes = 4096;

bool HasUtf16ByteOrderMark(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// Latin letters, digits and signs in UTF-16 have a NUL as one byte of each
// pair: all the sample's NULs at even or all at odd offsets, and many of
// them (Cyrillic has none). A program or random bytes have NULs at both.
bool LooksLikeUtf16(std::string_view bytes) {
  const std::string_view sample = bytes.substr(0, kSampleBytes);
  std::size_t nuls[2] = {0, 0};
  for (std::size_t i = 0; i < sample.size(); ++i)
    if (sample[i] == '\0') ++nuls[i % 2];
  const std::size_t pairs = sample.size() / 2;
  const auto many = [&](std::size_t count) { return count * 8 >= pairs; };
  return (nuls[0] == 0 && nuls[1] > 0 && many(nuls[1])) ||
         (nuls[1] == 0 && nuls[0] > 0 && many(nuls[0]));
}

int LineAt(std::string_view bytes, std::size_t offset) {
  return 1 + static_cast<int>(
                 std::count(bytes.begin(), bytes.begin() + offset, '\n'));
}

// The offset of the first line that is no UTF-8, or npos.
std::size_t FirstIllFormedLine(std::string_view bytes) {
  std::u16string decoded;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t lf = bytes.find('\n', start);
    const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    decoded.clear();
    if (!text::DecodeUtf8(bytes.substr(start, end - start), decoded))
      return start;
    start = end + 1;
  }
  return std::string_view::npos;
}

}  // namespace

TextCheck CheckText(std::string_view bytes) {
  if (HasUtf16ByteOrderMark(bytes) || LooksLikeUtf16(bytes))
    return {TextKind::kUtf16};
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
    return {TextKind::kBinary, LineAt(bytes, nul)};
  if (const std::size_t bad = FirstIllFormedLine(bytes);
      bad != std::string_view::npos)
    return {TextKind::kOtherEncoding, LineAt(bytes, bad)};
  return {};
}

std::u16string TextKindWords(const TextCheck& check) {
  switch (check.kind) {
    case TextKind::kUtf8:
      break;
    case TextKind::kUtf16:
      return u"файл в UTF-16 (так сохраняет Блокнот в кодировке «Юникод»), "
             u"а нужен UTF-8";
    case TextKind::kBinary:
      return u"не текстовый файл (нулевой байт в строке " +
             text::IntToStr(check.line) + u")";
    case TextKind::kOtherEncoding:
      return u"файл не в кодировке UTF-8 (строка " +
             text::IntToStr(check.line) +
             u"; возможно, в кодировке Windows), а нужен UTF-8";
  }
  return {};
}

}  // namespace presets
