/*
 * Turns the facts gathered about windows into text: Russian words for people, JSON with fixed
 * English keys for scripts. The table and the details share the helpers for process, place and
 * size, so both word a window alike. For people, titles and process names go through
 * PrintableTitle; for scripts they go to JsonString as they are. No state is kept between calls,
 * and what is shown comes from the WindowFacts passed in.
 */
#include "cli/window_report.h"

#include <algorithm>
#include <array>

#include "base/size.h"
#include "base/text.h"
#include "cli/handle_number.h"
#include "cli/text_format.h"
#include "core/sizing/size_pair.h"
#include "core/sizing/size_readout.h"

namespace cli {

namespace {

using Text = std::u16string;

const char16_t* StateWord(selection::WindowState state) {
  switch (state) {
    case selection::WindowState::kMinimized:
      return u"свёрнуто";
    case selection::WindowState::kMaximized:
      return u"развёрнуто";
    default:
      return u"обычное";
  }
}

base::Point TopLeft(const winsys::Rect& r) { return {r.Left, r.Top}; }

// An empty name shows as "?" to people, while WindowJson keeps it as an empty string.
Text ProcessWords(const selection::WindowFacts& w) {
  return w.processName.empty() ? Text(u"?") : PrintableTitle(w.processName);
}

// Gives the four edges, not a size: a box at 100,80 of 800x600 has right 900 and bottom 680.
Text RectJson(const winsys::Rect& r) {
  return u"{\"left\": " + text::IntToStr(r.Left) + u", \"top\": " +
         text::IntToStr(r.Top) + u", \"right\": " + text::IntToStr(r.Right) +
         u", \"bottom\": " + text::IntToStr(r.Bottom) + u"}";
}

// The header in WindowTable and the cells in TableRow must agree in number and order. A row given
// fewer strings still compiles and leaves its last cells empty.
constexpr std::size_t kColumns = 8;
using Row = std::array<Text, kColumns>;

// The state, with what Windows 10 and 11 add to it.
Text StateWords(const selection::WindowFacts& w) {
  Text words = StateWord(w.state);
  if (w.cloaked) words += u", вне экрана";
  if (w.elevated) words += u", повышенные права";
  return words;
}

Row TableRow(const selection::WindowFacts& w) {
  return {HandleText(w.window),
          text::IntToStr(w.processId),
          ProcessWords(w),
          sizing::SizeWords(base::SizeOf(w.rect)),
          PlaceWords(TopLeft(w.rect)),
          StateWords(w),
          w.responding ? u"да" : u"нет",
          PrintableTitle(w.listedTitle)};
}

}  // namespace

// Scripts compare these words, so they stay apart from the Russian ones of StateWord. A state that
// is neither minimised nor maximised counts as normal in both.
const char16_t* StateKey(selection::WindowState state) {
  switch (state) {
    case selection::WindowState::kMinimized:
      return u"minimized";
    case selection::WindowState::kMaximized:
      return u"maximized";
    default:
      return u"normal";
  }
}

Text WindowTable(const std::vector<selection::WindowFacts>& windows) {
  std::vector<Row> rows = {{u"Окно", u"PID", u"Процесс", u"Размеры", u"Место",
                            u"Состояние", u"Отвечает", u"Заголовок"}};
  for (const selection::WindowFacts& w : windows) rows.push_back(TableRow(w));
  // Starts at zero and grows to the longest cell of each column, the header's included. Lengths
  // are in UTF-16 units, not in columns on the screen.
  std::array<std::size_t, kColumns> widths{};
  for (const Row& row : rows)
    for (std::size_t c = 0; c < kColumns; ++c)
      widths[c] = std::max(widths[c], row[c].size());
  Text table;
  for (const Row& row : rows) {
    for (std::size_t c = 0; c + 1 < kColumns; ++c) {
      table += row[c];
      // Two blanks part the columns: a cell of 3 units in a column of 7 gets 7 - 3 + 2 = 6. The
      // width is the maximum over these same rows, so the unsigned difference cannot wrap.
      table.append(widths[c] - row[c].size() + 2, u' ');
    }
    // The last cell is left unpadded, so a long title does not lengthen the other lines.
    table += row[kColumns - 1];
    table += u'\n';
  }
  return table;
}

Text WindowDetails(const selection::WindowFacts& w) {
  Text text = u"Окно: " + HandleText(w.window) + u"\n";
  text += u"Заголовок: " + PrintableTitle(w.listedTitle) + u"\n";
  text += u"Процесс: " + ProcessWords(w) + u", PID " +
          text::IntToStr(w.processId) + u"\n";
  text += u"Место: " + PlaceWords(TopLeft(w.rect)) + u"\n";
  text += u"Размеры: " + sizing::SizeWords(base::SizeOf(w.rect)) + u"\n";
  text += u"Клиентская область: " + sizing::SizeWords(base::SizeOf(w.client)) +
          u"\n";
  // The frame may be absent, and then its whole line is left out; the border is named only when it
  // is above 0.
  if (w.visibleFrame) {
    text += u"Видимая рамка: " + PlaceWords(TopLeft(*w.visibleFrame)) + u", " +
            sizing::SizeWords(base::SizeOf(*w.visibleFrame));
    if (w.frameBorder > 0)
      text += u", с границей " + text::IntToStr(w.frameBorder) + u" пикс.";
    text += u"\n";
  }
  // Text is needed around the word: a literal and a character pointer cannot be added.
  text += u"Состояние: " + Text(StateWord(w.state)) + u"\n";
  if (w.cloaked) text += u"Вне экрана: да (система держит окно скрытым)\n";
  if (w.elevated) text += u"Повышенные права: да (размеры изменить нельзя)\n";
  text += u"Отвечает: " + Text(w.responding ? u"да" : u"нет") + u"\n";
  text += u"Надпись: " + sizing::SizeText(w.rect) + u"\n";
  return text;
}

Text WindowJson(const selection::WindowFacts& w, bool details) {
  Text json =
      u"{\"handle\": " + text::IntToStr(HandleNumber(w.window)) +
      u", \"pid\": " + text::IntToStr(w.processId) + u", \"process\": " +
      JsonString(w.processName) + u", \"title\": " + JsonString(w.title) +
      u", \"listed\": " + JsonString(w.listedTitle) + u", \"rect\": " +
      RectJson(w.rect) + u", \"state\": \"" + StateKey(w.state) +
      u"\", \"responding\": " + JsonBoolean(w.responding) + u", \"cloaked\": " +
      JsonBoolean(w.cloaked) + u", \"elevated\": " + JsonBoolean(w.elevated);
  // The object is still open here, so the further keys can follow; the brace is added on return.
  // "frame" and "frameBorder" are left out when there is nothing to tell, so a reader must take
  // them as optional.
  if (details) {
    json += u", \"client\": " + SizeJson(base::SizeOf(w.client));
    json += u", \"readout\": " + JsonString(sizing::SizeText(w.rect));
    if (w.visibleFrame) json += u", \"frame\": " + RectJson(*w.visibleFrame);
    if (w.visibleFrame && w.frameBorder > 0)
      json += u", \"frameBorder\": " + text::IntToStr(w.frameBorder);
  }
  return json + u"}";
}

Text PlaceWords(base::Point place) {
  return text::IntToStr(place.X) + u", " + text::IntToStr(place.Y);
}

Text SizeJson(base::Size size) {
  return u"{\"width\": " + text::IntToStr(size.width) + u", \"height\": " +
         text::IntToStr(size.height) + u"}";
}

Text WindowJsonArray(const std::vector<selection::WindowFacts>& windows) {
  if (windows.empty()) return u"[]\n";
  Text json = u"[\n";
  for (std::size_t i = 0; i < windows.size(); ++i) {
    json += u"  " + WindowJson(windows[i], false);
    // JSON allows no comma after the last element, so that one gets the newline alone.
    json += i + 1 < windows.size() ? u",\n" : u"\n";
  }
  return json + u"]\n";
}

}  // namespace cli
