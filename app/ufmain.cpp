#include "app/ufmain.h"

#include <windows.h>

#include <iterator>

#include "app/drag_cursor.h"
#include "gui/application.h"
#include "selection/crosshair_picker.h"
#include "selection/window_list.h"
#include "sizing/apply_size.h"
#include "sizing/size_presets.h"
#include "sizing/size_readout.h"
#include "winsys/win32_window_system.h"

TForm1* Form1 = nullptr;
winsys::Rect LastRect;

namespace {

// Stateless: each operation is a direct call to the system.
winsys::Win32WindowSystem windowSystem;

constexpr gui::Bounds kFormBounds = {351, 220, 601, 400};
constexpr int kFirstPresetId = 200;
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Tahoma, 11 pixels at 96 DPI, underlined.
constexpr gui::FontSpec kInfoFont = {L"Tahoma", 8, true};

struct Placement {
  gui::Control& control;
  gui::Control* parent;  // null: on the form
  int id;
  gui::Bounds bounds;  // at a text height of 13 pixels
  const char16_t* text;
};

template <class... Args>
auto Bind(TForm1* form, void (TForm1::*handler)(Args...)) {
  return [form, handler](Args... args) { (form->*handler)(args...); };
}

winsys::Handle MainWindow(const TForm1& form) {
  return reinterpret_cast<winsys::Handle>(form.Handle());
}

selection::CrosshairPicker PickerOf(TForm1& form, bool& dragging) {
  return {windowSystem, form.Window,      form.App(),
          form.Image1,  MainWindow(form), dragging};
}

}  // namespace

TForm1::TForm1(gui::Application& application)
    : gui::Form(application, L"TForm1", kFormBounds) {
  Resolution.SetItems(sizing::kPresetTexts,
                      static_cast<int>(std::size(sizing::kPresetTexts)),
                      kFirstPresetId);
  Resolution.SetColumns(3);
  LInfo.SetFont(kInfoFont, kBlue);
  Shape1.SetPenColor(kBlue);
  Image1.SetPicture(L"CROSSHAIR");

  // In creation order, which is also the Tab order of the Tab stops.
  const Placement layout[] = {
      {Label1, nullptr, 101, {16, 17, 81, 13}, u"Выберите окно:"},
      {Label2, nullptr, 102, {16, 45, 65, 13}, u"Разрешение:"},
      {x, nullptr, 103, {165, 44, 6, 13}, u"x"},
      {LInfo, nullptr, 104, {240, 40, 3, 13}, u""},
      {Window, nullptr, 105, {104, 14, 401, 21}, u""},
      {Button1, nullptr, 106, {510, 12, 65, 24}, u"Обновить"},
      {Resolution, nullptr, 107, {104, 65, 401, 225}, u""},
      {ScreenWidth, nullptr, 108, {104, 42, 57, 18}, u""},
      {ScreenHeight, nullptr, 109, {175, 42, 57, 18}, u""},
      {cbExcludeStartBar,
       nullptr,
       110,
       {104, 304, 401, 17},
       u"Учитывать высоту панели окон (\"Пуск\")"},
      {Button2, nullptr, 111, {103, 328, 145, 25}, u"Задать размеры окну"},
      {Panel1, nullptr, 112, {512, 40, 32, 32}, u""},
      {Shape1, &Panel1, 0, {0, 0, 32, 32}, u""},  // fills the panel
      {Image1, &Panel1, 113, {0, 0, 32, 32}, u""},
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

void TForm1::RefreshWindowList(gui::Component&) {
  selection::RefreshWindowList(windowSystem, Window, MainWindow(*this));
}

void TForm1::ScreenWidthKeyPress(gui::Component&, char16_t& Key) {
  sizing::ScreenWidthKeyPress(Key);
}

void TForm1::ResolutionClick(gui::Component&) {
  sizing::ResolutionClick(Resolution, ScreenWidth, ScreenHeight);
}

void TForm1::FormShow(gui::Component& Sender) {
  FDragging = false;
  SetCaption(App().Title());
  RefreshWindowList(Sender);
  App().RegisterCursor(crDragCursor,
                       ::LoadCursorW(App().Instance(), L"DRAGCURSOR"));
}

void TForm1::Button2Click(gui::Component&) {
  sizing::Button2Click(windowSystem, Window, ScreenWidth, ScreenHeight,
                       cbExcludeStartBar);
}

void TForm1::WindowChange(gui::Component&) {
  sizing::WindowChange(windowSystem, Window, ScreenWidth, ScreenHeight, LInfo);
}

void TForm1::Timer1Timer(gui::Component&) {
  sizing::Timer1Timer(windowSystem, Window, LInfo, LastRect);
}

void TForm1::Panel1MouseDown(gui::Component&, gui::MouseButton, unsigned, int,
                             int) {
  PickerOf(*this, FDragging).MouseDown();
}

void TForm1::Panel1MouseMove(gui::Component&, unsigned, int, int) {
  PickerOf(*this, FDragging).MouseMove();
}

void TForm1::Panel1MouseUp(gui::Component&, gui::MouseButton, unsigned, int,
                           int) {
  PickerOf(*this, FDragging).MouseUp();
}
