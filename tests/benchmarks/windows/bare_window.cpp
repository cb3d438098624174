// The cheapest program that shows the utility's main window: the same
// manifest, window, controls, fonts and tooltip, and the drop-down filled by
// the same walk, written straight on Win32 without the GUI layer or the C++
// standard library's containers. The start-up and memory floor that the
// utility is measured against.
#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include "app/main_window_names.h"
#include "phase_marks.h"

// Its phase build marks its start-up as the utility's phase build does; the
// plain build marks nothing.
#ifdef BARE_WINDOW_PHASES
#include "phase_recorder.h"
using Phases = bench::PhaseRecorder;
#else
// Offers the same Mark as the recorder, so wWinMain needs no conditionals of its own and the plain
// build does no work for its marks.
struct Phases {
  void Mark(bench::Phase) {}
};
#endif

namespace {

namespace id = main_window::control;

// The text height the layout numbers belong to; Scaled multiplies by the real font height over
// this one.
constexpr int kLayoutTextHeight = 13;
constexpr int kPresetCount = id::kPresetCount;
constexpr int kPresetColumns = 3;
constexpr int kDropDownCount = 8;
constexpr int kItemHeight = 13;
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The main window's sizes (sizing/standard_sizes.cpp); linking that table would
// bring the C++ runtime that its neighbours use.
const wchar_t* const kPresetTexts[kPresetCount] = {
    L"640 x 480",   L"800 x 600",   L"1024 x 768",     L"1152 x 864",
    L"1280 x 720",  L"1280 x 800",  L"1280 x 960",     L"1280 x 1024",
    L"1400 x 1050", L"1440 x 900",  L"1600 x 1024",    L"1600 x 1200",
    L"1680 x 1050", L"1920 x 1080", L"1920 x 1200",    L"2048 x 1536",
    L"2560 x 2048", L"3840 x 2400", L"Произвольное..."};

// Carries no unit of its own: CreateChild scales it from layout pixels, CreateChildAt takes it as
// device pixels.
struct Layout {
  int left, top, width, height;
};

struct ChildControl {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
  int id;
  Layout place;
  const wchar_t* text;
  bool fitsText;  // a label, as wide as its text where that is wider
};

// The main window's controls in creation (and Tab) order; the crosshair
// image and its frame are added inside the panel.
const ChildControl kControls[] = {
    {L"Static",
     SS_LEFT | SS_NOPREFIX,
     0,
     id::kLabel1,
     {16, 17, 81, 13},
     L"Выберите окно:",
     true},
    {L"Static",
     SS_LEFT | SS_NOPREFIX,
     0,
     id::kLabel2,
     {16, 45, 65, 13},
     L"Разрешение:",
     true},
    {L"Static", SS_LEFT | SS_NOPREFIX, 0, id::kX, {165, 44, 6, 13}, L"x", true},
    {L"Static",
     SS_LEFT | SS_NOPREFIX,
     0,
     id::kLInfo,
     {240, 40, 3, 13},
     L"",
     true},
    {L"ComboBox",
     WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST,
     0,
     id::kWindow,
     {104, 14, 401, 21},
     L"",
     false},
    {L"Button",
     WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON,
     0,
     id::kButton1,
     {510, 12, 65, 24},
     L"Обновить",
     false},
    {L"Button",
     BS_GROUPBOX | WS_CLIPCHILDREN,
     WS_EX_CONTROLPARENT,
     id::kResolution,
     {104, 65, 401, 225},
     L"",
     false},
    {L"Edit",
     WS_TABSTOP | WS_GROUP | WS_BORDER | ES_AUTOHSCROLL,
     0,
     id::kScreenWidth,
     {104, 42, 57, 18},
     L"",
     false},
    {L"Edit",
     WS_TABSTOP | WS_GROUP | WS_BORDER | ES_AUTOHSCROLL,
     0,
     id::kScreenHeight,
     {175, 42, 57, 18},
     L"",
     false},
    {L"Button",
     WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX,
     0,
     id::kCbExcludeStartBar,
     {104, 304, 401, 17},
     L"Учитывать высоту панели окон (\"Пуск\")",
     false},
    {L"Button",
     WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON,
     0,
     id::kButton2,
     {103, 328, 145, 25},
     L"Задать размеры окну",
     false},
    {L"BarePanel",
     WS_CLIPCHILDREN,
     0,
     id::kPanel1,
     {512, 40, 32, 32},
     L"",
     false},
};
// These are positions in kControls, counted from 0, and so in form.controls too; they are not
// control ids. Adding, removing or moving a row above one of them means changing the number here.
constexpr int kInfoLabel = 3;
constexpr int kWindowList = 4;
constexpr int kPresetGroup = 6;
constexpr int kWidthField = 7;
constexpr int kHeightField = 8;
constexpr int kPanel = 11;
constexpr Layout kImage = {0, 0, 32, 32};

// The title is a heap block made by TitleOf; FillWindowList frees it once the drop-down has been
// given the text.
struct Entry {
  HWND window;
  wchar_t* title;
};

// Everything the window holds, in one place: this program has one window.
struct MainWindowState {
  HINSTANCE instance;
  HWND window;
  // Parallel to kControls: the control made from row i is at index i.
  HWND controls[sizeof(kControls) / sizeof(kControls[0])];
  HWND image;
  HWND tooltip;
  HFONT font;
  HFONT infoFont;
  HICON crosshair;
  // Must be set before the first call of Scaled; while it is 0, every scaled size would be 0.
  int textHeight;
  HANDLE heap;
};
// Starts zeroed and is filled step by step in wWinMain. The window procedures read it too, and
// messages already reach MainWindowProc while CreateWindowExW runs, before form.window has its
// value.
MainWindowState form;

// MulDiv rounds to the nearest whole number: at a text height of 16 a layout width of 401 becomes
// 401 * 16 / 13 = 493.5, so 494. At 13 nothing changes.
int Scaled(int value) {
  return ::MulDiv(value, form.textHeight, kLayoutTextHeight);
}

HFONT TahomaAt(UINT dpi, bool underline) {
  LOGFONTW font = {};
  // A negative height asks for the character height without internal leading, as point sizes mean
  // it. 8 points at 96 dpi are 8 * 96 / 72 = 10.7, rounded to 11, hence -11.
  font.lfHeight = -::MulDiv(8, static_cast<int>(dpi), 72);
  font.lfWeight = FW_NORMAL;
  font.lfUnderline = underline;
  font.lfCharSet = DEFAULT_CHARSET;
  ::lstrcpyW(font.lfFaceName, L"Tahoma");
  return ::CreateFontIndirectW(&font);
}

// Text metrics come from the font selected into the device context, so the font goes in first, and
// the old one goes back before the context is released.
int TextHeightOf(HFONT font) {
  HDC dc = ::GetDC(form.window);
  HGDIOBJ old = ::SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  ::GetTextMetricsW(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(form.window, dc);
  // Falling back to the layout's own height keeps Scaled at 1:1 when the metrics cannot be read.
  return metrics.tmHeight > 0 ? metrics.tmHeight : kLayoutTextHeight;
}

// `place` in pixels.
HWND CreateChildAt(const wchar_t* className, DWORD style, DWORD exStyle,
                   const wchar_t* text, Layout place, HWND parent, int id,
                   HFONT font) {
  // For a child window the menu argument carries the control id. The parent must exist already,
  // and its client area is the origin of the position.
  HWND child = ::CreateWindowExW(
      exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left,
      place.top, place.width, place.height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), form.instance,
      nullptr);
  ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// `place` in layout pixels.
HWND CreateChild(const wchar_t* className, DWORD style, DWORD exStyle,
                 const wchar_t* text, Layout place, HWND parent, int id,
                 HFONT font) {
  return CreateChildAt(className, style, exStyle, text,
                       {Scaled(place.left), Scaled(place.top),
                        Scaled(place.width), Scaled(place.height)},
                       parent, id, font);
}

// A label is as wide as its text when that is wider than its layout.
void FitLabel(HWND label, HFONT font, Layout place) {
  // Measures at most 63 characters, which leaves room for the terminator; a longer label would be
  // sized for its cut text.
  wchar_t text[64];
  const int length = ::GetWindowTextW(label, text, 64);
  // An empty label, as the info label is at creation, keeps its layout width.
  if (length == 0) return;
  HDC dc = ::GetDC(label);
  HGDIOBJ old = ::SelectObject(dc, font);
  // DT_CALCRECT draws nothing and only widens this empty rectangle to the text, so its right edge
  // is the text width in pixels. That is why it is compared with the scaled layout width.
  RECT extent = {0, 0, 0, 0};
  ::DrawTextW(dc, text, length, &extent,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  ::SelectObject(dc, old);
  ::ReleaseDC(label, dc);
  if (extent.right > Scaled(place.width))
    ::SetWindowPos(label, nullptr, 0, 0, extent.right, Scaled(place.height),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ArrangePresets(HWND group) {
  RECT client;
  ::GetClientRect(group, &client);
  // Rounds up so that no preset is left without a row: (19 + 3 - 1) / 3 = 7 rows.
  const int rows = (kPresetCount + kPresetColumns - 1) / kPresetColumns;
  const int columnWidth = (client.right - 10) / kPresetColumns;
  // The caption line and 5 pixels are set aside, and the rest is shared by the rows. With a client
  // height of 225 and text 13 high, 207 remain: 29 for each of 7 rows, with 4 over. Half of those
  // 4 go above the first row, so topMargin is 13 + 1 + 2 = 16.
  const int below = client.bottom - form.textHeight - 5;
  const int rowHeight = below / rows;
  const int topMargin = form.textHeight + 1 + (below % rows) / 2;
  for (int i = 0; i < kPresetCount; ++i) {
    // Fills column by column: with 7 rows, preset 8 lands in column 1, row 1. Only the first
    // button has WS_GROUP, which makes all of them one group for the arrow keys and for the
    // automatic clearing of the other marks.
    CreateChildAt(L"Button", BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0), 0,
                  kPresetTexts[i],
                  {(i / rows) * columnWidth + 8,
                   (i % rows) * rowHeight + topMargin, columnWidth, rowHeight},
                  group, id::kFirstPreset + i, form.font);
  }
}

// The closed drop-down takes its layout's height; the opened one shows
// eight entries.
void SizeWindowList(HWND list, Layout place) {
  ::SetWindowPos(
      list, nullptr, 0, 0, Scaled(place.width),
      Scaled(place.height) + kDropDownCount * Scaled(kItemHeight) + 2,
      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageW(list, CB_SETITEMHEIGHT, 0, Scaled(kItemHeight));
  RECT closed;
  ::GetWindowRect(list, &closed);
  // Item -1 is the selection field of the closed box. Its height can be set but the frame around
  // it cannot, so the frame is measured as the difference: a box 24 high with a field of 18 has 6
  // of frame, and a wanted height of 21 calls for a field of 15.
  const int field = static_cast<int>(
      ::SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  const int wanted =
      Scaled(place.height) - (closed.bottom - closed.top - field);
  if (wanted > 0 && wanted != field)
    ::SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), wanted);
}

// The system's own group box procedure, saved when CreateControls replaces it. PresetGroupProc
// passes on whatever it does not handle itself, so the caption and frame are still drawn.
WNDPROC groupBoxProc = nullptr;

// The main window clips its children, so the preset group paints its own
// inside.
LRESULT CALLBACK PresetGroupProc(HWND window, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT client;
    ::GetClientRect(window, &client);
    ::FillRect(reinterpret_cast<HDC>(wParam), &client,
               ::GetSysColorBrush(COLOR_BTNFACE));
    // Nonzero tells the system that the background is already erased.
    return 1;
  }
  return ::CallWindowProcW(groupBoxProc, window, message, wParam, lParam);
}

void CreateControls() {
  // The rows are created in table order because Tab follows creation order.
  for (int i = 0; i < int(sizeof(kControls) / sizeof(kControls[0])); ++i) {
    const ChildControl& control = kControls[i];
    HFONT font = i == kInfoLabel ? form.infoFont : form.font;
    form.controls[i] =
        CreateChild(control.className, control.style, control.exStyle,
                    control.text, control.place, form.window, control.id, font);
    if (control.fitsText) FitLabel(form.controls[i], font, control.place);
  }
  SizeWindowList(form.controls[kWindowList], kControls[kWindowList].place);
  groupBoxProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(form.controls[kPresetGroup], GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(PresetGroupProc)));
  // The buttons are children of the group and are placed by its client size, so the group must
  // exist at its final size first.
  ArrangePresets(form.controls[kPresetGroup]);
  ::SendMessageW(form.controls[kWidthField], EM_SETLIMITTEXT, 0, 0);
  ::SendMessageW(form.controls[kHeightField], EM_SETLIMITTEXT, 0, 0);
  // A child of the panel, not of the main window, so its position counts from the panel's corner.
  form.image = CreateChild(L"BareImage", 0, 0, L"", kImage,
                           form.controls[kPanel], id::kImage1, form.font);
  // Loaded at the scaled size, so that drawing need not stretch it. Without LR_SHARED the icon
  // belongs to this program, and wWinMain destroys it at the end.
  form.crosshair =
      static_cast<HICON>(::LoadImageW(form.instance, L"CROSSHAIR", IMAGE_ICON,
                                      Scaled(32), Scaled(32), LR_DEFAULTCOLOR));
  TOOLINFOW tool = {};
  // The size of the structure without its last, later field, which older versions of the common
  // controls accept as well.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // TTF_IDISHWND makes uId a window handle, here the image's, and TTF_SUBCLASS lets the tooltip
  // watch that window's mouse messages itself, so the message loop need not relay them.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = form.controls[kPanel];
  tool.uId = reinterpret_cast<UINT_PTR>(form.image);
  // An array rather than a literal, because lpszText points to writable text. It may be local,
  // since the tooltip takes its own copy during TTM_ADDTOOLW.
  wchar_t hint[] = L"Нажми и тащи на нужное окно...";
  tool.lpszText = hint;
  ::SendMessageW(form.tooltip, TTM_ADDTOOLW, 0,
                 reinterpret_cast<LPARAM>(&tool));
}

// Letter case ignored, by the system; for a few punctuation marks its order
// differs from the utility's, at the same cost.
bool TextLess(const wchar_t* a, const wchar_t* b) {
  return ::CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_LESS_THAN;
}

// Compares the whole title and minds letter case, unlike TextLess. It expects a title already
// trimmed by TitleOf.
bool IsShellTitle(const wchar_t* title) {
  return ::lstrcmpW(title, L"Пуск") == 0 || ::lstrcmpW(title, L"Start") == 0 ||
         ::lstrcmpW(title, L"Program Manager") == 0;
}

// The trimmed title in a block of its own, or "(без заголовка)" for none.
wchar_t* TitleOf(HWND window) {
  // The placeholder takes 15 characters and a terminator, so no block is smaller than 16. Longer
  // titles get length + 2: a length of 14 still fits in 16, and 15 gives 17.
  const int length = ::GetWindowTextLengthW(window);
  auto* title = static_cast<wchar_t*>(::HeapAlloc(
      form.heap, 0, (length > 14 ? length + 2 : 16) * sizeof(wchar_t)));
  // The title may change between the two calls. The room for one character more than reported is
  // used if it grew, and if it vanished, copied is 0 and the placeholder takes over.
  int copied = length > 0 ? ::GetWindowTextW(window, title, length + 2) : 0;
  // Trims everything up to and including the space character, so tabs and other control characters
  // go too.
  int begin = 0;
  while (begin < copied && title[begin] <= L' ') ++begin;
  while (copied > begin && title[copied - 1] <= L' ') --copied;
  if (copied == begin) {
    ::lstrcpyW(title, L"(без заголовка)");
    return title;
  }
  ::MoveMemory(title, title + begin, (copied - begin) * sizeof(wchar_t));
  // The move leaves the terminator behind, so it is set anew. From two spaces, \"Report\" and one
  // space, begin is 2 and copied ends at 8: six characters move to the front and the terminator
  // goes to index 6.
  title[copied - begin] = L'\0';
  return title;
}

// Whether the system keeps a visible window off the screen (DWMWA_CLOAKED);
// dwmapi is loaded at the first question, as the utility loads it.
bool IsCloaked(HWND h) {
  using Get = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
  static Get get = nullptr;
  static bool loaded = false;
  if (!loaded) {
    // Set before the attempt, so a failed load is not tried again for each window; get then stays
    // null and no window counts as cloaked.
    loaded = true;
    if (HMODULE dwm = ::LoadLibraryExW(L"dwmapi.dll", nullptr,
                                       LOAD_LIBRARY_SEARCH_SYSTEM32))
      get = reinterpret_cast<Get>(reinterpret_cast<void*>(
          ::GetProcAddress(dwm, "DwmGetWindowAttribute")));
  }
  DWORD cloaked = 0;
  // A failed query counts as not cloaked, so the window stays in the list.
  return get && get(h, 14, &cloaked, sizeof cloaked) == S_OK && cloaked != 0;
}

// The windows of other programs from the top of the Z order down, each put
// in its sorted place as it comes (after equal texts); a window closed under
// the walk starts it again from the top, past the windows already seen.
void FillWindowList() {
  HWND list = form.controls[kWindowList];
  int count = 0;
  int capacity = 64;
  auto* entries =
      static_cast<Entry*>(::HeapAlloc(form.heap, 0, capacity * sizeof(Entry)));
  const DWORD ownProcess = ::GetCurrentProcessId();
  // Any window of this class will do as a starting point, since GW_HWNDFIRST leads from it to the
  // top. wWinMain has made our own tooltip by now, with the empty title asked for here.
  HWND tooltip = ::FindWindowW(L"tooltips_class32", L"");
  bool restarted = false;
  HWND h = ::GetWindow(tooltip, GW_HWNDFIRST);
  // The step limit ends the walk even if windows keep closing and it has to start over again and
  // again.
  for (int step = 0; h && step < 65536; ++step) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(h, &process);
    // The search through the entries runs only after a restart; a first pass cannot meet a listed
    // window in the usual case and skips its cost.
    bool seen = false;
    for (int i = 0; restarted && i < count && !seen; ++i)
      seen = entries[i].window == h;
    // The conditions run from left to right, so the desktop window manager is asked only about
    // visible windows of other processes.
    if (!seen && h != form.window && process != ownProcess &&
        ::IsWindowVisible(h) && !IsCloaked(h)) {
      wchar_t* title = TitleOf(h);
      if (IsShellTitle(title)) {
        ::HeapFree(form.heap, 0, title);
      } else {
        // Grows before the insertion, so the move below has a free slot at the end to shift into.
        if (count == capacity) {
          capacity *= 2;
          entries = static_cast<Entry*>(
              ::HeapReAlloc(form.heap, 0, entries, capacity * sizeof(Entry)));
        }
        // Goes back from the end only past titles that sort strictly after the new one. Putting
        // \"c\" into \"b\", \"d\" stops at place 1 and moves \"d\" to 2; a second \"d\" stays
        // behind the first, which keeps equal titles in Z order.
        int place = count;
        while (place > 0 && TextLess(title, entries[place - 1].title)) --place;
        ::MoveMemory(entries + place + 1, entries + place,
                     (count - place) * sizeof(Entry));
        entries[place] = Entry{h, title};
        ++count;
      }
    }
    HWND next = ::GetWindow(h, GW_HWNDNEXT);
    // No next window means either the end or that h has just closed. At the true end h is itself
    // the last window; for a closed one the query gives null, which differs from h, and the walk
    // begins again.
    if (!next && ::GetWindow(h, GW_HWNDLAST) != h) {
      next = ::GetWindow(tooltip, GW_HWNDFIRST);
      restarted = true;
    }
    h = next;
  }
  ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  // Redrawing is off during this loop, so the box is painted once at the end. The list has no
  // CBS_SORT, so entries are appended in the order sorted above. The box keeps its own copy of the
  // text, and the handle goes in as item data at the returned index.
  for (int i = 0; i < count; ++i) {
    const LRESULT index = ::SendMessageW(
        list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i].title));
    ::SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(entries[i].window));
    ::HeapFree(form.heap, 0, entries[i].title);
  }
  ::HeapFree(form.heap, 0, entries);
  ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(list, nullptr, TRUE);
  // With no entries the selection stays empty.
  if (count > 0) ::SendMessageW(list, CB_SETCURSEL, 0, 0);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam,
                                LPARAM lParam) {
  switch (message) {
    // Sent to the parent before a label draws itself, with the label in lParam and its device
    // context in wParam. The returned brush fills the background; it belongs to the system and
    // must not be deleted.
    case WM_CTLCOLORSTATIC: {
      const bool info =
          reinterpret_cast<HWND>(lParam) == form.controls[kInfoLabel];
      auto dc = reinterpret_cast<HDC>(wParam);
      ::SetTextColor(dc, info ? kBlue : ::GetSysColor(COLOR_WINDOWTEXT));
      ::SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
      // The first Tab stop takes the focus, as in the utility.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
        ::SetFocus(::GetNextDlgTabItem(window, nullptr, FALSE));
        // The default handling would put the focus on the main window itself, so it is skipped
        // here. When the window is minimized, a nonzero high word, it still runs.
        return 0;
      }
      break;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      // The quit message posted here is what ends the loop in wWinMain.
      return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// The panel draws the crosshair's blue frame; the image draws the
// crosshair over the panel.
LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam,
                             LPARAM lParam) {
  // Claims the erasing as done, since WM_PAINT fills the whole client area itself; erasing first
  // would only add flicker.
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT)
    return ::DefWindowProcW(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(window, &paint);
  RECT client;
  ::GetClientRect(window, &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
  HPEN pen = ::CreatePen(PS_SOLID, 1, kBlue);
  HGDIOBJ oldPen = ::SelectObject(dc, pen);
  // The empty brush keeps Rectangle from filling the inside, so only the one-pixel outline is
  // drawn. Both old objects are selected back before the pen is deleted, because a selected pen
  // must not be deleted.
  HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
  ::Rectangle(dc, 0, 0, client.right, client.bottom);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(pen);
  // Panel and image share this procedure and both draw the frame; the handle decides which of them
  // gets the crosshair. The icon is stretched to the client area if the sizes differ.
  if (window == form.image)
    ::DrawIconEx(dc, 0, 0, form.crosshair, client.right, client.bottom, 0,
                 nullptr, DI_NORMAL);
  ::EndPaint(window, &paint);
  return 0;
}

void RegisterClasses() {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = form.instance;
  windowClass.hIcon = ::LoadIconW(form.instance, L"MAINICON");
  windowClass.hIconSm = static_cast<HICON>(::LoadImageW(
      form.instance, L"MAINICON", IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
      ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  // A class background given as a system colour is its index plus one, so that index 0 is not
  // taken for no brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"BareMainWindow";
  ::RegisterClassExW(&windowClass);
  // The structure is reused for the two picture classes. They get no background brush, as
  // PictureProc paints every pixel.
  windowClass.lpfnWndProc = PictureProc;
  windowClass.hIcon = nullptr;
  windowClass.hIconSm = nullptr;
  windowClass.hbrBackground = nullptr;
  windowClass.lpszClassName = L"BarePanel";
  ::RegisterClassExW(&windowClass);
  windowClass.lpszClassName = L"BareImage";
  ::RegisterClassExW(&windowClass);
}

}  // namespace

// The order matters: the window gives the dpi, the dpi the fonts, the font the text height, and
// only then can Scaled size anything. The tooltip must exist before CreateControls adds its tool,
// and the drop-down before FillWindowList.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  Phases phases;
  phases.Mark(bench::kEnteredWinMain);
  form.instance = instance;
  form.heap = ::GetProcessHeap();
  INITCOMMONCONTROLSEX classes = {sizeof(classes),
                                  ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&classes);
  phases.Mark(bench::kApplicationMade);
  RegisterClasses();
  // Created at the unscaled size, because the dpi can be asked only of an existing window; the
  // SetWindowPos below gives it the scaled one.
  form.window =
      ::CreateWindowExW(WS_EX_CONTROLPARENT, L"BareMainWindow", L"",
                        WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 351, 220, 601,
                        400, nullptr, nullptr, instance, nullptr);
  const UINT dpi = ::GetDpiForWindow(form.window);
  form.font = TahomaAt(dpi, false);
  form.infoFont = TahomaAt(dpi, true);
  form.textHeight = TextHeightOf(form.font);
  ::SetWindowPos(form.window, nullptr, 351, 220, Scaled(601), Scaled(400),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  form.tooltip = ::CreateWindowExW(
      WS_EX_TOPMOST, TOOLTIPS_CLASSW, L"",
      WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
      CW_USEDEFAULT, CW_USEDEFAULT, form.window, nullptr, instance, nullptr);
  phases.Mark(bench::kMainWindowMade);
  CreateControls();
  phases.Mark(bench::kControlsMade);
  ::SetWindowTextW(form.window, reinterpret_cast<const wchar_t*>(
                                    main_window::kApplicationTitle));
  // Runs before the window is shown, so the first paint already has the filled list.
  FillWindowList();
  phases.Mark(bench::kShowEventHandled);
  ::ShowWindow(form.window, show);
  phases.Mark(bench::kWindowShown);
  ::UpdateWindow(form.window);
  phases.Mark(bench::kFirstPainted);
  MSG message;
  // Stops at 0, the quit message, and also at -1, which GetMessageW returns on an error.
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles Tab, the arrow keys and the like for this ordinary window as a dialog would; a
    // message it has processed must not be dispatched again.
    if (::IsDialogMessageW(form.window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ::DestroyIcon(form.crosshair);
  ::DeleteObject(form.infoFont);
  ::DeleteObject(form.font);
  return 0;
}
