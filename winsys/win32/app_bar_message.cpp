#include "winsys/win32/app_bar_message.h"

#include "base/win32/system_function.h"

namespace winsys {

UINT_PTR AppBarMessage(DWORD message, APPBARDATA* data) {
  using AppBarMessageFunction = UINT_PTR(WINAPI*)(DWORD, APPBARDATA*);
  static const auto appBarMessage =
      base::LoadSystemFunction<AppBarMessageFunction>(L"shell32.dll",
                                                      "SHAppBarMessage");
  return appBarMessage ? appBarMessage(message, data) : 0;
}

}  // namespace winsys
