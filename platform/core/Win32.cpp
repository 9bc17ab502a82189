#include "platform/core/Win32.h"

#include <tuple>

#include "platform/core/Text.h"

namespace bv {

std::wstring ModuleFileName(HMODULE module) {
  for (std::wstring name(MAX_PATH, L'\0');; name.resize(name.size() * 2)) {
    const DWORD length = GetModuleFileNameW(module, name.data(), name.size());
    if (length < name.size()) return name.substr(0, length);
  }
}

std::wstring SysErrorMessage(DWORD error) {
  wchar_t text[1024];
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                      text, std::size(text), nullptr);
  return std::wstring(TrimRight({text, length}));
}

std::wstring UserLocaleText(LCTYPE setting) {
  wchar_t text[128];
  return GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, text, std::size(text)) ? text : L"";
}

const OSVERSIONINFOEXW& WindowsVersion() {
  static const OSVERSIONINFOEXW version = [] {
    OSVERSIONINFOEXW info{sizeof(info)};
    GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info));
    return info;
  }();
  return version;
}

bool IsWindowsAtLeast(DWORD major, DWORD minor) {
  const OSVERSIONINFOEXW& version = WindowsVersion();
  return std::tie(version.dwMajorVersion, version.dwMinorVersion) >= std::tie(major, minor);
}

}  // namespace bv
