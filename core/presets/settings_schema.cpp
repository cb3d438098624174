/*
 * Holds four constant tables, one each for presets, rules, resident keys and layouts, in which a
 * row ties a key's name to the functions that read and show its value. A caller takes a table as a
 * span, finds a row with FindKey, and calls its `read` to parse text into the section's struct or
 * its `show` to turn the field back into text. `read` gives nothing on success and the reason on
 * failure, so parse faults travel back as text. The tables hold no state of their own: all that
 * changes is in the struct passed in.
 */
#include "core/presets/settings_schema.h"

#include <utility>

#include "base/text.h"
#include "core/presets/preset_values.h"

namespace presets {

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;

// Splits a parse result: the value goes to the slot, the reason to the caller. On a fault the slot
// keeps what it had, so a default survives a bad value. T cannot itself be Text, since get_if
// needs a type that stands once in the variant; rows that store plain text therefore do without
// this helper. Slot is a type of its own so that a value can also land in an optional.
template <typename T, typename Slot>
std::optional<Text> Into(ValueOrWhy<T> read, Slot& into) {
  if (Text* why = std::get_if<Text>(&read)) return std::move(*why);
  into = std::move(std::get<T>(read));
  return {};
}

// The reader gives every row but a hotkey's a value that is not empty.
std::optional<Text> Match(TextView value, std::optional<Text>& into) {
  // Copies the text, so the rule does not depend on the buffer that `value` views. It has no fault
  // to report and returns an optional only to fit the signature of `read`.
  into = Text(value);
  return {};
}

KeyValue Word(Text text) { return {true, std::move(text)}; }
// Gives the answer twice: as the file's word, and as a bool for a caller that wants no text.
KeyValue YesNo(bool yes) { return {true, YesNoText(yes), yes}; }
// No hotkey gives a KeyValue whose `given` is false, which tells an absent key from one with a
// text.
KeyValue HotkeyValue(const std::optional<Hotkey>& hotkey) {
  return hotkey ? Word(HotkeyText(*hotkey)) : KeyValue{};
}
KeyValue MatchValue(const std::optional<Text>& text) {
  return text ? Word(*text) : KeyValue{};
}

std::optional<Text> ReadHotkey(TextView value, std::optional<Hotkey>& into) {
  return Into(ParseHotkey(value), into);
}

// The order of rows is the order in which KeyNames lists them. The lambdas capture nothing, as
// they must to become the plain function pointers of KeyRow, and the named fields must stand in
// the order KeyRow declares them; those left out keep its defaults.
constexpr KeyRow<Preset> kPresetKeys[] = {
    {.key = u"size",
     .json = u"sizes",
     .help = u"размеры",
     .kind = ValueKind::kSizes,
     .read = [](TextView v,
                Preset& p) { return Into(ParseSizeList(v), p.sizes); },
     .show =
         [](const Preset& p) {
           // The span views the preset's own sizes and copies none, so this KeyValue must not
           // outlive the preset or a change to its sizes.
           return KeyValue{!p.sizes.empty(), SizeListText(p.sizes), false,
                           p.sizes};
         },
     .required = true},
    {.key = u"box",
     .json = u"box",
     .words = u"рамка",
     .help = u"рамка",
     .kind = ValueKind::kWord,
     .read = [](TextView v, Preset& p) { return Into(ParseBox(v), p.box); },
     .show = [](const Preset& p) { return Word(BoxText(p.box)); }},
    {.key = u"place",
     .json = u"place",
     .words = u"место",
     .help = u"место",
     .kind = ValueKind::kWord,
     .read = [](TextView v, Preset& p) { return Into(ParsePlace(v), p.place); },
     .show = [](const Preset& p) { return Word(PlaceText(p.place)); }},
    {.key = u"taskbar",
     .json = u"taskbar",
     .words = u"панель задач",
     .help = u"панель задач",
     .kind = ValueKind::kYesNo,
     .read = [](TextView v,
                Preset& p) { return Into(ParseYesNo(v), p.lessTaskbar); },
     .show = [](const Preset& p) { return YesNo(p.lessTaskbar); }},
    {.key = u"restore",
     .json = u"restore",
     .words = u"восстановить",
     .help = u"восстановление",
     .kind = ValueKind::kYesNo,
     .read =
         [](TextView v, Preset& p) {
           // Marks that the key was given, whatever its value: `restore = ` with the default value
           // would otherwise look the same as no key at all, and `written` could not tell them
           // apart.
           p.restoreWritten = true;
           return Into(ParseYesNo(v), p.restore);
         },
     .show = [](const Preset& p) { return YesNo(p.restore); },
     .written = [](const Preset& p) { return p.restoreWritten; }},
    {.key = u"hotkey",
     .json = u"hotkey",
     .words = u"клавиши",
     .help = u"клавиши",
     .kind = ValueKind::kHotkey,
     .read = [](TextView v, Preset& p) { return ReadHotkey(v, p.hotkey); },
     .show = [](const Preset& p) { return HotkeyValue(p.hotkey); },
     .hotkey = &Preset::hotkey},
};

// Only `preset` is required by its row. That a rule needs at least one of the four kMatch keys
// concerns several rows together, which a flag on one row cannot say.
constexpr KeyRow<Rule> kRuleKeys[] = {
    {.key = u"preset",
     .json = u"preset",
     .words = u"пресет",
     .help = u"пресет",
     .kind = ValueKind::kWord,
     .read =
         [](TextView v, Rule& r) {
           // Stores the name as it stands; whether such a preset exists cannot be told from the
           // rule alone. The empty optional is spelled out because a lambda with a deduced return
           // type cannot return `{}`.
           r.preset = Text(v);
           return std::optional<Text>();
         },
     .show = [](const Rule& r) { return Word(r.preset); },
     .required = true},
    {.key = u"process",
     .json = u"process",
     .words = u"процесс",
     .help = u"процесс",
     .kind = ValueKind::kMatch,
     .read = [](TextView v, Rule& r) { return Match(v, r.process); },
     .show = [](const Rule& r) { return MatchValue(r.process); }},
    {.key = u"title",
     .json = u"title",
     .words = u"заголовок",
     .help = u"заголовок",
     .kind = ValueKind::kMatch,
     .read = [](TextView v, Rule& r) { return Match(v, r.title); },
     .show = [](const Rule& r) { return MatchValue(r.title); }},
    {.key = u"title-has",
     .json = u"titleHas",
     .words = u"в заголовке",
     .help = u"часть заголовка",
     .kind = ValueKind::kMatch,
     .read = [](TextView v, Rule& r) { return Match(v, r.titleHas); },
     .show = [](const Rule& r) { return MatchValue(r.titleHas); }},
    {.key = u"class",
     .json = u"class",
     .words = u"класс",
     .help = u"класс",
     .kind = ValueKind::kMatch,
     .read = [](TextView v, Rule& r) { return Match(v, r.windowClass); },
     .show = [](const Rule& r) { return MatchValue(r.windowClass); }},
    {.key = u"existing",
     .json = u"existing",
     .words = u"к уже открытым",
     .help = u"к уже открытым",
     .kind = ValueKind::kYesNo,
     .read = [](TextView v,
                Rule& r) { return Into(ParseYesNo(v), r.existing); },
     .show = [](const Rule& r) { return YesNo(r.existing); }},
    {.key = u"dialogs",
     .json = u"dialogs",
     .words = u"и к диалогам",
     .help = u"к диалогам",
     .kind = ValueKind::kYesNo,
     .read = [](TextView v, Rule& r) { return Into(ParseYesNo(v), r.dialogs); },
     .show = [](const Rule& r) { return YesNo(r.dialogs); }},
    {.key = u"settle",
     .json = u"settle",
     .words = u"присмотр, мс",
     .help = u"время присмотра",
     .kind = ValueKind::kNumber,
     .read = [](TextView v, Rule& r) { return ParseSettle(v, r.settleMs); },
     .show = [](const Rule& r) { return Word(text::IntToStr(r.settleMs)); }},
};

// These rows have neither `words` nor `help`, so code that walks them must expect both to be
// empty.
constexpr KeyRow<Keys> kResidentKeys[] = {
    {.key = u"undo",
     .json = u"undo",
     .kind = ValueKind::kHotkey,
     .read = [](TextView v, Keys& k) { return ReadHotkey(v, k.undo); },
     .show = [](const Keys& k) { return HotkeyValue(k.undo); },
     .hotkey = &Keys::undo},
    {.key = u"menu",
     .json = u"menu",
     .kind = ValueKind::kHotkey,
     .read = [](TextView v, Keys& k) { return ReadHotkey(v, k.menu); },
     .show = [](const Keys& k) { return HotkeyValue(k.menu); },
     .hotkey = &Keys::menu},
    {.key = u"notify",
     .json = u"notify",
     .kind = ValueKind::kWord,
     .read = [](TextView v, Keys& k) { return Into(ParseNotify(v), k.notify); },
     .show = [](const Keys& k) { return Word(NotifyText(k.notify)); }},
};

using layouts::Layout;

// `window` is the one row that adds to its field instead of overwriting it, and the one with
// `showEach`. Its JSON name is the plural, as there it stands for the whole list.
constexpr KeyRow<Layout> kLayoutKeys[] = {
    {.key = u"screens",
     .json = u"screens",
     .words = u"экраны",
     .kind = ValueKind::kWord,
     .read =
         [](TextView v, Layout& l) {
           return Into(layouts::ParseScreens(v), l.screens);
         },
     .show =
         [](const Layout& l) { return Word(layouts::ScreensText(l.screens)); },
     .required = true},
    {.key = u"hotkey",
     .json = u"hotkey",
     .words = u"клавиши",
     .kind = ValueKind::kHotkey,
     .read = [](TextView v, Layout& l) { return ReadHotkey(v, l.hotkey); },
     .show = [](const Layout& l) { return HotkeyValue(l.hotkey); },
     .hotkey = &Layout::hotkey},
    {.key = u"auto",
     .json = u"auto",
     .words = u"при смене экранов",
     .kind = ValueKind::kYesNo,
     .read = [](TextView v,
                Layout& l) { return Into(ParseYesNo(v), l.autoRestore); },
     .show = [](const Layout& l) { return YesNo(l.autoRestore); }},
    {.key = u"window",
     .json = u"windows",
     .words = u"окно",
     .kind = ValueKind::kWindows,
     .read =
         [](TextView v, Layout& l) {
           // Parsed into a local first, so that a line that does not read adds no half-filled
           // window to the layout.
           layouts::SavedWindow window;
           std::optional<Text> why = Into(layouts::ParseSavedWindow(v), window);
           if (!why) l.windows.push_back(std::move(window));
           return why;
         },
     .show = [](const Layout& l) { return KeyValue{!l.windows.empty()}; },
     .showEach =
         [](const Layout& l) {
           // One text a window, in the order the lines were read; `show` says only whether there
           // are any.
           std::vector<Text> lines;
           for (const layouts::SavedWindow& w : l.windows)
             lines.push_back(layouts::SavedWindowText(w));
           return lines;
         }},
};

}  // namespace

// The spans view constants that live as long as the program, so they, and the rows FindKey points
// to, may be kept.
std::span<const KeyRow<Layout>> LayoutKeys() { return kLayoutKeys; }

std::span<const KeyRow<Preset>> PresetKeys() { return kPresetKeys; }
std::span<const KeyRow<Rule>> RuleKeys() { return kRuleKeys; }
std::span<const KeyRow<Keys>> ResidentKeys() { return kResidentKeys; }

// Goes over the rows twice, since the separator before the last name differs and the number of
// names must be known first. No matching row gives an empty text, a single one its bare key.
template <typename Values>
Text KeyNames(std::span<const KeyRow<Values>> rows,
              std::optional<ValueKind> kind) {
  std::size_t count = 0;
  // Adds one for a row that counts. The test of `!kind` comes first so that an empty optional is
  // not dereferenced.
  for (const KeyRow<Values>& row : rows) count += !kind || row.kind == *kind;
  Text names;
  std::size_t named = 0;
  for (const KeyRow<Values>& row : rows) {
    if (kind && row.kind != *kind) continue;
    // For the resident keys without a kind, `count` is 3: `undo` gets no separator, `menu` is
    // second and gets a comma, `notify` is third and gets the conjunction, which makes "undo, menu
    // и notify". With kHotkey `count` is 2, and the result is "undo и menu".
    if (++named > 1) names += named == count ? u" и " : u", ";
    names += row.key;
  }
  return names;
}

// Letter case is ignored, so `Title-Has` finds `title-has`. The first match wins: two keys of one
// table must differ by more than case, or the later row is out of reach.
template <typename Values>
const KeyRow<Values>* FindKey(std::span<const KeyRow<Values>> rows,
                              TextView key) {
  for (const KeyRow<Values>& row : rows)
    if (text::SameIgnoringCase(row.key, key)) return &row;
  // An unknown key gives null, which the caller must check before using the row.
  return nullptr;
}

// The header only declares these templates and their bodies are here, so each section type needs
// its own instantiation of both, or its callers do not link. A new kind of section adds two lines
// here besides its table.
template Text KeyNames(std::span<const KeyRow<Preset>>,
                       std::optional<ValueKind>);
template Text KeyNames(std::span<const KeyRow<Rule>>, std::optional<ValueKind>);
template Text KeyNames(std::span<const KeyRow<Keys>>, std::optional<ValueKind>);
template Text KeyNames(std::span<const KeyRow<layouts::Layout>>,
                       std::optional<ValueKind>);
template const KeyRow<Preset>* FindKey(std::span<const KeyRow<Preset>>,
                                       TextView);
template const KeyRow<Rule>* FindKey(std::span<const KeyRow<Rule>>, TextView);
template const KeyRow<Keys>* FindKey(std::span<const KeyRow<Keys>>, TextView);
template const KeyRow<layouts::Layout>* FindKey(
    std::span<const KeyRow<layouts::Layout>>, TextView);

}  // namespace presets
