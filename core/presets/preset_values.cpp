/*
 * Reads the values of the settings file's keys and writes them back. Each parser gives the value
 * or a reason to show the user, and nothing is kept of a value that is partly good. Sizes pass
 * from ParseSizeList through ReadSizeSpec to ReadLength, and LengthFault checks their range
 * afterwards. Places, boxes and notices go through tables that ValueNamed searches by name and
 * NameOf by value, so that reading and writing share one spelling.
 */
#include "core/presets/preset_values.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/text.h"
#include "core/presets/fault_text.h"
#include "core/sizing/number_rule.h"
#include "core/sizing/size_pair.h"

namespace presets {

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;

// One side: a number by the size fields' rule, or N% with N in decimal.
std::optional<Length> ReadLength(TextView text) {
  text = text::Trim(text);
  if (!text.empty() && text.back() == u'%') {
    TextView digits = text::Trim(text.substr(0, text.size() - 1));
    // Nine digits at most keep the sum within 32 bits: 999999999 fits, ten digits might not.
    // Leading zeros count as digits, so "050%" is 50.
    if (digits.empty() || digits.size() > 9) return {};
    std::int32_t value = 0;
    for (char16_t c : digits) {
      if (c < u'0' || c > u'9') return {};
      value = value * 10 + (c - u'0');
    }
    // The range is left to LengthFault, so that "150%" is refused for being above 100 and not as
    // unreadable.
    return Length{value, true};
  }
  std::int32_t value = 0;
  if (!sizing::ParseSizeValue(text, value)) return {};
  return Length{value, false};
}

// The pair rule of the size fields (sizing::ParseSizePair), with a side
// that may also be a percentage.
std::optional<SizeSpec> ReadSizeSpec(TextView text) {
  std::optional<SizeSpec> found;
  // Each separator is tried as the place to split, and a split counts only when both sides read as
  // lengths.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!sizing::IsSizeSeparator(text[i])) continue;
    const std::optional<Length> width = ReadLength(text.substr(0, i));
    const std::optional<Length> height = ReadLength(text.substr(i + 1));
    if (!width || !height) continue;
    const SizeSpec wanted{*width, *height};
    // Two splits that read as different sizes make the text ambiguous, so it gives none; splits
    // that agree do no harm.
    if (found && *found != wanted) return {};
    found = wanted;
  }
  return found;
}

// Gives no reason when the length is in range. It quotes the whole item, not the side, so the user
// sees the size as it stands in the list.
std::optional<Text> LengthFault(const Length& length, TextView item) {
  if (length.percent && (length.value < 1 || length.value > 100))
    return u"процент " + Quoted(item) +
           u" вне 1-100: это доля рабочей области монитора";
  if (!length.percent && length.value <= 0)
    return u"размер " + Quoted(item) + u" не больше нуля";
  return {};
}

Text LengthText(const Length& length) {
  return text::IntToStr(length.value) + (length.percent ? u"%" : u"");
}

using sizing::Align;
using sizing::InWorkArea;

// A value as the file names it.
template <typename T>
struct Named {
  TextView name;
  T value;
};

// The result points into the table and is null when no row has the name. The tables here are
// constants of the file, so the pointer stays good after the call.
template <typename T, std::size_t N>
const T* ValueNamed(const std::array<Named<T>, N>& table, TextView name) {
  for (const Named<T>& named : table)
    if (text::SameIgnoringCase(name, named.name)) return &named.value;
  return nullptr;
}

// A value without a row gives empty text, so whatever is to be written back needs its row in the
// table.
template <typename T, std::size_t N>
Text NameOf(const std::array<Named<T>, N>& table, const T& value) {
  for (const Named<T>& named : table)
    if (named.value == value) return Text(named.name);
  return {};
}

// The middle, the edges and the corners of the work area.
constexpr std::array<Named<InWorkArea>, 9> kPlaces = {{
    {u"center", {Align::kCenter, Align::kCenter}},
    {u"left", {Align::kStart, Align::kCenter}},
    {u"right", {Align::kEnd, Align::kCenter}},
    {u"top", {Align::kCenter, Align::kStart}},
    {u"bottom", {Align::kCenter, Align::kEnd}},
    {u"top-left", {Align::kStart, Align::kStart}},
    {u"top-right", {Align::kEnd, Align::kStart}},
    {u"bottom-left", {Align::kStart, Align::kEnd}},
    {u"bottom-right", {Align::kEnd, Align::kEnd}},
}};

constexpr std::array<Named<sizing::Box>, 3> kBoxes = {{
    {u"outer", sizing::Box::kOuter},
    {u"client", sizing::Box::kClient},
    {u"visible", sizing::Box::kVisible},
}};

constexpr std::array<Named<Notify>, 3> kNotifies = {{
    {u"problems", Notify::kProblems},
    {u"all", Notify::kAll},
    {u"none", Notify::kNone},
}};

}  // namespace

ValueOrWhy<std::vector<SizeSpec>> ParseSizeList(TextView text) {
  std::vector<SizeSpec> sizes;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(u',', start);
    // At the last item comma is npos, and substr cuts the huge count down to what is left. In
    // "1280x720,800x600" the comma is at 8, so the second item starts at 9. A trailing comma
    // leaves an empty item, which is refused.
    const TextView item = text::Trim(text.substr(start, comma - start));
    if (item.empty()) return Text(u"пустой размер в списке через запятую");
    // Asked before ReadSizeSpec, so that an item it recognises gets its own reason instead of the
    // general one below.
    if (const auto height = sizing::HexXHeight(item))
      return u"размер " + Quoted(item) + u" не читается: " +
             sizing::HexXHeightWhy(*height);
    const std::optional<SizeSpec> wanted = ReadSizeSpec(item);
    if (!wanted)
      return u"размер " + Quoted(item) +
             u" не читается: нужно ШИРИНАxВЫСОТА, например 1280x720 или "
             u"50% x 100%";
    for (const Length& length : {wanted->width, wanted->height})
      if (std::optional<Text> why = LengthFault(length, item)) return *why;
    // Cycling gives the size after the first equal one: a second one would
    // hold the window there and leave every size after it unreachable.
    if (std::find(sizes.begin(), sizes.end(), *wanted) != sizes.end())
      return u"размер " + Quoted(item) +
             u" дан в списке дважды: по кругу до размеров после него не "
             u"дойти";
    // Sizes are compared by value, not by spelling: "050%x50%" repeats "50%x50%", while 100 and
    // 100% differ.
    sizes.push_back(*wanted);
    if (comma == TextView::npos) return sizes;
    start = comma + 1;
  }
}

// Writes plain numbers whatever the spelling read, such as "1280x720, 50%x100%". An empty list
// gives empty text, which ParseSizeList does not take back.
Text SizeListText(const std::vector<SizeSpec>& sizes) {
  Text text;
  for (const SizeSpec& size : sizes) {
    if (!text.empty()) text += u", ";
    text += LengthText(size.width) + u"x" + LengthText(size.height);
  }
  return text;
}

ValueOrWhy<sizing::Box> ParseBox(TextView text) {
  if (const sizing::Box* box = ValueNamed(kBoxes, text)) return *box;
  return u"нет такой рамки " + Quoted(text) +
         u": нужно outer, client или visible";
}

Text BoxText(sizing::Box box) { return NameOf(kBoxes, box); }

// The words are tried before the comma form. The default Placement stands for "keep", and
// PlaceText relies on that when it writes "keep" for anything that is neither a point nor a place
// in the work area.
ValueOrWhy<sizing::Placement> ParsePlace(TextView text) {
  if (text::SameIgnoringCase(text, u"keep")) return sizing::Placement{};
  if (const InWorkArea* where = ValueNamed(kPlaces, text)) return *where;
  const std::size_t comma = text.find(u',');
  winsys::Point point;
  // Unlike a size, a coordinate has no lower bound here, since a point on the screen may be zero
  // or negative.
  if (comma != TextView::npos &&
      sizing::ParseSizeValue(text.substr(0, comma), point.X) &&
      sizing::ParseSizeValue(text.substr(comma + 1), point.Y))
    return point;
  return u"место " + Quoted(text) +
         u" не читается: нужно keep, center, X,Y, left, right, top, bottom, "
         u"top-left, top-right, bottom-left или bottom-right";
}

Text PlaceText(const sizing::Placement& place) {
  if (const winsys::Point* point = std::get_if<winsys::Point>(&place))
    return text::IntToStr(point->X) + u"," + text::IntToStr(point->Y);
  if (const InWorkArea* where = std::get_if<InWorkArea>(&place))
    return NameOf(kPlaces, *where);
  return u"keep";
}

// Takes these two words alone, letter case aside; "1" or "true" gives the reason.
ValueOrWhy<bool> ParseYesNo(TextView text) {
  if (text::SameIgnoringCase(text, u"yes")) return true;
  if (text::SameIgnoringCase(text, u"no")) return false;
  return u"нужно yes или no, а не " + Quoted(text);
}

Text YesNoText(bool value) { return value ? u"yes" : u"no"; }

// The number is read straight into `ms` before its range is checked, so `ms` means something only
// when no reason comes back.
std::optional<std::u16string> ParseSettle(TextView text, std::int32_t& ms) {
  // No variant of its own: sizer-cli has no room for one.
  if (sizing::ParseSizeValue(text, ms) && ms >= 0 && ms <= kMostSettleMs)
    return {};
  // The limit is spelled out in the text, so it has to change together with kMostSettleMs.
  return Text(u"нужно число миллисекунд от 0 до 60000");
}

// A new notice needs a row in kNotifies, which NotifyText uses too, and its name in the reason
// below.
ValueOrWhy<Notify> ParseNotify(TextView text) {
  if (const Notify* notify = ValueNamed(kNotifies, text)) return *notify;
  return Text(u"бывает problems, all или none");
}

Text NotifyText(Notify notify) { return NameOf(kNotifies, notify); }

}  // namespace presets
