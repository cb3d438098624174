/*
 * Asks for a name in a modal dialog. AskLayoutName passes the address of its own Naming through
 * DialogBoxParamW; WM_INITDIALOG stores it with the dialog, and OK has TakeName write the name
 * there, to be returned once the dialog has ended.
 */
#include "keys/win32/layout_name_dialog.h"

#include "base/text.h"
#include "base/win32/wide.h"
#include "resources/keys_dialogs.h"

namespace keys {

namespace {

// What the dialog is given and gives back.
struct Naming {
  const std::u16string* suggested;
  std::optional<std::u16string> name;
};

void TakeName(HWND dialog, Naming& naming) {
  const HWND field = ::GetDlgItem(dialog, IDC_LAYOUT_NAME);
  // One more than the length, for the null that GetWindowTextW writes but does not count: for "ab"
  // the buffer holds 3, then is cut to 2.
  std::u16string entered(
      static_cast<std::size_t>(::GetWindowTextLengthW(field)) + 1, u'\0');
  entered.resize(static_cast<std::size_t>(::GetWindowTextW(
      field, base::Wide(entered.data()), static_cast<int>(entered.size()))));
  const std::u16string_view name = text::Trim(entered);
  if (!name.empty()) naming.name = std::u16string(name);
}

INT_PTR CALLBACK NameDialog(HWND dialog, UINT message, WPARAM wParam,
                            LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    const auto* naming = reinterpret_cast<const Naming*>(lParam);
    // The field, first of the dialog, takes the focus with its text chosen
    // whole: what is typed replaces it.
    ::SetDlgItemTextW(dialog, IDC_LAYOUT_NAME, base::Wide(*naming->suggested));
    ::SetForegroundWindow(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const WORD item = LOWORD(wParam);
  // The field's own notifications come as WM_COMMAND too and must not close the dialog; Esc comes
  // as IDCANCEL.
  if (item != IDOK && item != IDCANCEL) return FALSE;
  if (item == IDOK)
    TakeName(dialog, *reinterpret_cast<Naming*>(
                         ::GetWindowLongPtrW(dialog, DWLP_USER)));
  ::EndDialog(dialog, item);
  return TRUE;
}

}  // namespace

std::optional<std::u16string> AskLayoutName(HINSTANCE instance,
                                            const std::u16string& suggested) {
  Naming naming{&suggested, std::nullopt};
  ::DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_LAYOUT_NAME), nullptr,
                    NameDialog, reinterpret_cast<LPARAM>(&naming));
  // Still none after Cancel, a blank name or a dialog that could not be made, so the dialog's
  // result is not needed.
  return naming.name;
}

}  // namespace keys
