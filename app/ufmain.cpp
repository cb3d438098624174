#include "app/ufmain.h"

#include <windows.h>

#include <stdexcept>

#include "app/apply_button.h"
#include "app/drag_cursor.h"
#include "app/main_window_names.h"
#include "base/text.h"
#include "base/win32/wide.h"
#include "core/selection/climb.h"
#include "core/selection/window_list.h"
#include "core/sizing/number_rule.h"
#include "core/sizing/size_readout.h"
#include "core/sizing/standard_sizes.h"
#include "gui/application.h"

TForm1* Form1 = nullptr;
winsys::Rect LastRect;

namespace {

namespace id = main_window::control;

// The tests find the radio buttons by these IDs: one for each preset and
// the custom item.
static_assert(static_cast<std::size_t>(id::kPresetCount) ==
              sizing::kStandardSizes.size() + 1);

constexpr gui::Bounds kFormBounds = {351, 220, 601, 400};
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Tahoma, 11 pixels at 96 DPI, underlined.
constexpr gui::FontSpec kInfoFont = {L"Tahoma", 8, true};

// One row of the constructor's table. Rows are created from top to bottom, so a parent's row must
// come before its children's, as Panel1's does before those of Shape1 and Image1.
struct Placement {
  gui::Control& control;
  gui::Control* parent;  // null: on the form
  int id;
  // Left, top, width and height: the window list, 401 wide from 104, ends at 505, just before
  // Button1 at 510.
  gui::Bounds bounds;  // at a text height of 13 pixels
  const char16_t* text;
};

// Args comes from the handler's own signature, so a reference stays a reference: the 0 that
// ScreenWidthKeyPress writes to Key reaches the caller's variable. The closure keeps a bare
// pointer to the form and must not be called after the form is gone.
template <class... Args>
auto Bind(TForm1* form, void (TForm1::*handler)(Args...)) {
  return [form, handler](Args... args) { (form->*handler)(args...); };
}

}  // namespace

TForm1::TForm1(gui::Application& application,
               winsys::WindowSystem& windowSystem)
    : gui::Form(application, base::Wide(main_window::kFormClass), kFormBounds),
      windowSystem_(windowSystem) {
  Resolution.SetItems(sizing::StandardSizeItemTexts(), id::kFirstPreset);
  Resolution.SetColumns(3);
  LInfo.SetFont(kInfoFont, kBlue);
  Shape1.SetPenColor(kBlue);
  Image1.SetPicture(L"CROSSHAIR");

  // In creation order, which is also the Tab order of the Tab stops.
  const Placement layout[] = {
      {Label1, nullptr, id::kLabel1, {16, 17, 81, 13}, u"Выберите окно:"},
      {Label2, nullptr, id::kLabel2, {16, 45, 65, 13}, u"Разрешение:"},
      {x, nullptr, id::kX, {165, 44, 6, 13}, u"x"},
      {LInfo, nullptr, id::kLInfo, {240, 40, 3, 13}, u""},
      {Window, nullptr, id::kWindow, {104, 14, 401, 21}, u""},
      {Button1, nullptr, id::kButton1, {510, 12, 65, 24}, u"Обновить"},
      {Resolution, nullptr, id::kResolution, {104, 65, 401, 225}, u""},
      {ScreenWidth, nullptr, id::kScreenWidth, {104, 42, 57, 18}, u""},
      {ScreenHeight, nullptr, id::kScreenHeight, {175, 42, 57, 18}, u""},
      {cbExcludeStartBar,
       nullptr,
       id::kCbExcludeStartBar,
       {104, 304, 401, 17},
       u"Учитывать высоту панели окон (\"Пуск\")"},
      {Button2,
       nullptr,
       id::kButton2,
       {103, 328, 145, 25},
       u"Задать размеры окну"},
      {Panel1, nullptr, id::kPanel1, {512, 40, 32, 32}, u""},
      {Shape1, &Panel1, 0, {0, 0, 32, 32}, u""},  // fills the panel
      {Image1, &Panel1, id::kImage1, {0, 0, 32, 32}, u""},
  };
  for (const Placement& p : layout)
    p.control.Create(*this, p.parent, p.id, p.bounds, p.text);
  Image1.SetHint(u"Нажми и тащи на нужное окно...");
  Timer1.Start(*this, 500);

  OnShow = Bind(this, &TForm1::FormShow);
  Window.OnChange = Bind(this, &TForm1::WindowChange);
  Button1.OnClick = Bind(this, &TForm1::RefreshWindowList);
  Resolution.OnClick = Bind(this, &TForm1::ResolutionClick);
  ScreenWidth.OnKeyPress = Bind(this, &TForm1::ScreenWidthKeyPress);
  ScreenHeight.OnKeyPress = Bind(this, &TForm1::ScreenWidthKeyPress);
  Button2.OnClick = Bind(this, &TForm1::Button2Click);
  Panel1.OnMouseDown = Bind(this, &TForm1::Panel1MouseDown);
  Panel1.OnMouseMove = Bind(this, &TForm1::Panel1MouseMove);
  Panel1.OnMouseUp = Bind(this, &TForm1::Panel1MouseUp);
  Image1.OnMouseDown = Bind(this, &TForm1::Panel1MouseDown);
  Image1.OnMouseMove = Bind(this, &TForm1::Panel1MouseMove);
  Image1.OnMouseUp = Bind(this, &TForm1::Panel1MouseUp);
  Timer1.OnTimer = Bind(this, &TForm1::Timer1Timer);
}

winsys::Handle TForm1::MainWindow() const {
  return reinterpret_cast<winsys::Handle>(Handle());
}

void TForm1::RefreshWindowList(gui::Component&) {
  Window.Clear();
  {
    // The inner block ends this update before an entry is selected below.
    gui::ComboBox::Update update(Window);
    const winsys::Handle start = selection::WalkStartFromTooltip(windowSystem_);
    // Sorted already: added in order, each lands at the end of the list.
    for (selection::WindowEntry& entry : selection::ListOtherProgramsWindows(
             windowSystem_, start, MainWindow()))
      Window.Add(std::move(entry.title), entry.window);
    Window.SetSorted(true);
  }
  // An empty list has no item 0 and is left without a selection.
  if (Window.Count() > 0) Window.SetItemIndex(0);
}

void TForm1::ScreenWidthKeyPress(gui::Component&, char16_t& Key) {
  if (!sizing::IsSizeFieldKey(Key)) Key = 0;
}

void TForm1::ResolutionClick(gui::Component&) {
  // The custom item has no preset: it never fills anything.
  const std::optional<base::Size> preset =
      sizing::StandardSizeAt(Resolution.ItemIndex());
  if (!preset) return;
  ScreenWidth.SetText(text::IntToStr(preset->width));
  ScreenHeight.SetText(text::IntToStr(preset->height));
}

void TForm1::FormShow(gui::Component& Sender) {
  FDragging = false;
  SetCaption(App().Title());
  RefreshWindowList(Sender);
  // Panel1MouseDown asks for this cursor by its slot number, so the slot has to be filled before
  // the first drag.
  App().RegisterCursor(crDragCursor,
                       ::LoadCursorW(App().Instance(), L"DRAGCURSOR"));
}

void TForm1::Button2Click(gui::Component&) {
  main_window::ApplySizeFields(windowSystem_, Window.Selected(),
                               ScreenWidth.Text(), ScreenHeight.Text(),
                               cbExcludeStartBar.Checked());
}

void TForm1::WindowChange(gui::Component&) {
  const std::optional<sizing::ChosenWindowTexts> texts =
      sizing::ChosenWindowSize(windowSystem_, Window.Selected());
  // Without a size to show, the fields and the label keep their texts.
  if (!texts) return;
  ScreenWidth.SetText(texts->width);
  ScreenHeight.SetText(texts->height);
  LInfo.SetText(texts->readout);
}

// Writes the label but not the fields, so a tick does not overwrite a size being typed. No readout
// means that the label stays as it is.
void TForm1::Timer1Timer(gui::Component&) {
  if (const std::optional<std::u16string> readout = sizing::LabelReadoutTick(
          windowSystem_, Window.Selected(), LastRect, FLabelEmptied))
    LInfo.SetText(*readout);
}

void TForm1::Panel1MouseDown(gui::Component&, gui::MouseButton) {
  FDragging = true;
  App().SetCursor(crDragCursor);
  Image1.SetVisible(false);
}

void TForm1::Panel1MouseMove(gui::Component&) {
  if (!FDragging) return;
  winsys::Point p;
  if (!windowSystem_.GetCursorPos(p))
    throw std::runtime_error("Cannot read the mouse position.");
  winsys::Handle h = selection::TopLevelWindowAt(windowSystem_, p);
  // The program's own window counts as no window: dragging over it clears the selection, and
  // letting go there leaves nothing chosen.
  if (h == MainWindow()) h = 0;
  if (h == 0) {
    Window.SetItemIndex(-1);
    return;
  }
  int index = Window.IndexOf(h);
  // The search goes by handle, not by title. A window that the list lacks gets index -1, is
  // inserted at the top and selected as item 0; the next move finds it there and adds no second
  // entry.
  if (index < 0) {
    Window.Insert(0, selection::DisplayTitle(windowSystem_, h), h);
    index = 0;
  }
  Window.SetItemIndex(index);
}

// Leaves the selection alone, so the last window that the drag passed over stays chosen.
void TForm1::Panel1MouseUp(gui::Component&, gui::MouseButton) {
  FDragging = false;
  App().SetCursor(gui::crArrow);
  Image1.SetVisible(true);
}
