/*
 * Reads and writes the parts of a saved layout as text: boxes, screens and whole window lines. The
 * parsers build on one another, from BoxReader through ParseBoxText to ParseScreens and
 * ParseSavedWindow, and each gives a value or a Russian message that the caller may put its own
 * context before. The writers produce the same forms, so a change to one side needs the other
 * changed with it. IsSavable tells beforehand whether a window's texts survive the trip.
 */
#include "core/layouts/layout.h"

#include <cstdint>

#include "base/text.h"

namespace layouts {

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;

constexpr char16_t kFieldMark = u'|';
// In the order of selection::WindowState.
constexpr TextView kStateWords[] = {u"normal", u"minimized", u"maximized"};

bool IsBlankUnit(char16_t c) { return c <= u' '; }

// Reads the parts of a box one by one, blanks between them aside.
class BoxReader {
 public:
  explicit BoxReader(TextView text) : text_(text) {}

  // Takes an optional minus and at least one digit, so "-" alone fails. The limit is checked
  // before the sign is applied, so the range is -2147483647 to 2147483647.
  bool Number(std::int32_t& value) {
    SkipBlanks();
    const bool negative = at_ < text_.size() && text_[at_] == u'-';
    if (negative) ++at_;
    // 64 bits wide: the value is at most INT32_MAX before each step, so ten times it plus a digit
    // cannot overflow before the check.
    std::int64_t read = 0;
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9') {
      read = read * 10 + (text_[at_++] - u'0');
      if (read > INT32_MAX) return false;
    }
    value = static_cast<std::int32_t>(negative ? -read : read);
    return at_ > start;
  }
  bool Mark(char16_t mark) {
    SkipBlanks();
    // Setting bit 0x20 turns "X" into "x" and leaves "," as it is, so either case of the letter
    // parts the sizes. Marks must be passed in lower case.
    if (at_ == text_.size() || (text_[at_] | 0x20) != mark) return false;
    ++at_;
    return true;
  }
  bool AtEnd() {
    SkipBlanks();
    return at_ == text_.size();
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && IsBlankUnit(text_[at_])) ++at_;
  }
  TextView text_;
  std::size_t at_ = 0;
};

}  // namespace

// The first match wins. The pointer is into the caller's layouts and lasts only as long as they
// stay in place.
const Layout* FindLayout(std::span<const Layout> layouts, TextView name) {
  for (const Layout& layout : layouts)
    if (text::SameIgnoringCase(layout.name, name)) return &layout;
  return nullptr;
}

Text SavedTitle(TextView title) {
  Text line(text::Trim(title));
  // Each control character becomes one space, so runs are not shortened.
  for (char16_t& c : line)
    if (c < u' ') c = u' ';
  return line;
}

ValueOrWhy<winsys::Rect> ParseBoxText(TextView text) {
  BoxReader read(text);
  std::int32_t x = 0, y = 0, width = 0, height = 0;
  // The parts are read strictly left to right, and the first that fails ends the reading; AtEnd
  // refuses anything left over.
  if (!read.Number(x) || !read.Mark(u',') || !read.Number(y) ||
      !read.Number(width) || !read.Mark(u'x') || !read.Number(height) ||
      !read.AtEnd())
    return Text(u"не вида «X,Y ШИРИНАxВЫСОТА», например 100,80 800x600");
  if (width <= 0 || height <= 0)
    return Text(u"ширина и высота должны быть больше 0");
  // A box keeps edges, not a size: "100,80 800x600" gives right 900 and bottom 680.
  return winsys::Rect{x, y, static_cast<std::int32_t>(std::int64_t{x} + width),
                      static_cast<std::int32_t>(std::int64_t{y} + height)};
}

Text BoxText(const winsys::Rect& box) {
  // Subtracted in 64 bits, since edges far apart on both sides of zero can differ by more than 32
  // bits hold.
  return text::IntToStr(box.Left) + u',' + text::IntToStr(box.Top) + u' ' +
         text::IntToStr(std::int64_t{box.Right} - box.Left) + u'x' +
         text::IntToStr(std::int64_t{box.Bottom} - box.Top);
}

ValueOrWhy<std::vector<winsys::Rect>> ParseScreens(TextView text) {
  std::vector<winsys::Rect> screens;
  // "<=" lets an empty piece at the end be read and refused: an empty text fails as screen 1, and
  // "0,0 800x600;" as screen 2. Without a last ";" start goes past the size and the loop ends.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(u';', start);
    if (end == TextView::npos) end = text.size();
    ValueOrWhy<winsys::Rect> box =
        ParseBoxText(text.substr(start, end - start));
    if (const Text* why = std::get_if<Text>(&box))
      return u"экран " + text::IntToStr(screens.size() + 1) + u": " + *why;
    screens.push_back(std::get<winsys::Rect>(box));
    start = end + 1;
  }
  return screens;
}

Text ScreensText(std::span<const winsys::Rect> screens) {
  Text line;
  for (const winsys::Rect& screen : screens) {
    if (!line.empty()) line += u"; ";
    line += BoxText(screen);
  }
  return line;
}

std::u16string_view StateText(selection::WindowState state) {
  // The enum's number is the index, so kStateWords must follow its order; ParseSavedWindow turns
  // the index back into a state.
  return kStateWords[static_cast<int>(state)];
}

ValueOrWhy<SavedWindow> ParseSavedWindow(TextView text) {
  TextView fields[4];
  std::size_t start = 0;
  // Four marks are required, even before an empty title. An empty program passes, an empty class
  // does not.
  for (TextView& field : fields) {
    const std::size_t end = text.find(kFieldMark, start);
    if (end == TextView::npos)
      return Text(
          u"не вида «ПРОГРАММА | КЛАСС | X,Y ШИРИНАxВЫСОТА | СОСТОЯНИЕ | "
          u"ЗАГОЛОВОК»");
    field = text::Trim(text.substr(start, end - start));
    start = end + 1;
  }
  SavedWindow window;
  window.program = Text(fields[0]);
  window.windowClass = Text(fields[1]);
  if (window.windowClass.empty()) return Text(u"не указан класс окна");
  ValueOrWhy<winsys::Rect> box = ParseBoxText(fields[2]);
  if (const Text* why = std::get_if<Text>(&box)) return u"место: " + *why;
  window.box = std::get<winsys::Rect>(box);
  bool known = false;
  for (int i = 0; i < 3; ++i)
    if (text::SameIgnoringCase(fields[3], kStateWords[i])) {
      window.state = static_cast<selection::WindowState>(i);
      known = true;
    }
  if (!known)
    return u"состояние " + Text(fields[3]) +
           u" не читается: бывают normal, maximized и minimized";
  // All that follows the fourth mark is the title, further marks included.
  window.title = SavedTitle(text.substr(start));
  return window;
}

Text SavedWindowText(const SavedWindow& window) {
  // No blank where a field is empty: at the line's ends none would stay.
  Text line = window.program;
  for (const Text& field : {window.windowClass, BoxText(window.box),
                            Text(StateText(window.state)), window.title}) {
    // With program and title empty the line is "| Notepad | 100,80 800x600 | normal |", which
    // still has its four marks.
    if (!line.empty()) line += u' ';
    line += kFieldMark;
    if (!field.empty()) line += u' ' + field;
  }
  return line;
}

bool IsSavable(const SavedWindow& window) {
  // A field that SavedTitle would change, by trimming or by replacing a control character, would
  // not read back the same. The title is spared only the test for the mark.
  const auto oneField = [](const Text& field) {
    return field.find(kFieldMark) == Text::npos && SavedTitle(field) == field;
  };
  return !window.windowClass.empty() && oneField(window.program) &&
         oneField(window.windowClass) &&
         SavedTitle(window.title) == window.title;
}

}  // namespace layouts
