#include "winsys/app_bar_message.h"

namespace winsys {

namespace {

using AppBarMessageFn = UINT_PTR(WINAPI*)(DWORD, APPBARDATA*);

// The shell library, loaded once from the system directory and kept until
// the program ends.
class ShellLibrary {
 public:
  ShellLibrary()
      : module_(::LoadLibraryExW(L"shell32.dll", nullptr,
                                 LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
  ~ShellLibrary() {
    if (module_) ::FreeLibrary(module_);
  }
  ShellLibrary(const ShellLibrary&) = delete;
  ShellLibrary& operator=(const ShellLibrary&) = delete;

  AppBarMessageFn AppBarMessage() const {
    if (!module_) return nullptr;
    return reinterpret_cast<AppBarMessageFn>(
        reinterpret_cast<void*>(::GetProcAddress(module_, "SHAppBarMessage")));
  }

 private:
  HMODULE module_;
};

}  // namespace

UINT_PTR AppBarMessage(DWORD message, APPBARDATA* data) {
  static const ShellLibrary shell;
  static const AppBarMessageFn appBarMessage = shell.AppBarMessage();
  return appBarMessage ? appBarMessage(message, data) : 0;
}

}  // namespace winsys
