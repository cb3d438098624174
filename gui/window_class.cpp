/*
 * Registers a window class on first use. A class already registered under the name stays as it is,
 * so a different look passed later has no effect.
 */
#include "gui/window_class.h"

#include <stdexcept>

namespace gui {

void RegisterWindowClass(HINSTANCE instance, const wchar_t* className,
                         const ClassLook& look) {
  WNDCLASSEXW existing = {};
  existing.cbSize = sizeof(existing);
  if (::GetClassInfoExW(instance, className, &existing)) return;
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = look.procedure;
  windowClass.hInstance = instance;
  if (look.programIcon) {
    windowClass.hIcon = ::LoadIconW(instance, L"MAINICON");
    // LR_SHARED leaves the small icon's lifetime to the system, as LoadIconW does for the large
    // one, so neither is destroyed here.
    windowClass.hIconSm = static_cast<HICON>(::LoadImageW(
        instance, L"MAINICON", IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
        ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
  }
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = look.background;
  windowClass.lpszClassName = className;
  if (!::RegisterClassExW(&windowClass))
    throw std::runtime_error("Cannot register the window class.");
}

}  // namespace gui
