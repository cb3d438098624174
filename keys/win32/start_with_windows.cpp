/*
 * Reads and writes the current user's Run value that has Windows start the program at logon. Both
 * directions use the same quoted form of the path, so a value written here is recognized when read
 * back.
 */
#include "keys/win32/start_with_windows.h"

#include <windows.h>

namespace keys {

namespace {

constexpr wchar_t kRunKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kValueName[] = L"sizer-keys";

std::wstring Quoted(const std::wstring& executable) {
  return L"\"" + executable + L"\"";
}

}  // namespace

bool StartsWithWindows(const std::wstring& executable) {
  // Asked twice: first for the size in bytes, then for the text. A missing value or one of another
  // type gives false.
  DWORD size = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, kRunKey, kValueName, RRF_RT_REG_SZ,
                     nullptr, nullptr, &size) != ERROR_SUCCESS ||
      size < sizeof(wchar_t))
    return false;
  std::wstring value(size / sizeof(wchar_t), L'\0');
  if (::RegGetValueW(HKEY_CURRENT_USER, kRunKey, kValueName, RRF_RT_REG_SZ,
                     nullptr, value.data(), &size) != ERROR_SUCCESS)
    return false;
  value.resize(::lstrlenW(value.c_str()));
  // Paths are told apart without letter case.
  return ::CompareStringOrdinal(value.c_str(), -1, Quoted(executable).c_str(),
                                -1, TRUE) == CSTR_EQUAL;
}

bool SetStartWithWindows(bool start, const std::wstring& executable) {
  HKEY key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  LSTATUS status;
  if (start) {
    const std::wstring quoted = Quoted(executable);
    // The size is in bytes and counts the closing null: a quoted path of 10 characters takes (10 +
    // 1) * 2 = 22.
    status = ::RegSetValueExW(
        key, kValueName, 0, REG_SZ,
        reinterpret_cast<const BYTE*>(quoted.c_str()),
        static_cast<DWORD>((quoted.size() + 1) * sizeof(wchar_t)));
  } else {
    status = ::RegDeleteValueW(key, kValueName);
  }
  ::RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace keys
