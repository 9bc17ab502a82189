#include "host/Session.h"

#include "platform/core/Exception.h"

namespace bv::host {
namespace {

constexpr SIZE kWindowSize{640, 480};

void ThrowIfError(const std::wstring& error) {
  if (!error.empty()) throw Exception(error);
}

template <class T>
T Required(T value) {
  if (!value) RaiseLastOSError();
  return value;
}

template <class Function>
Function RequiredExport(const UniqueModule& module, const char* name) {
  return Required(FindExport<Function>(module.Get(), name));
}

}  // namespace

Session::Session(std::wstring_view project_file, Edition edition) : stand_in_(StartStandIn()) {
  if (!stand_in_) throw Exception(L"The stand-in host did not start");
  ThrowIfError(stand_in_->OpenProject(project_file, edition));
  window_.Reset(Required(CreateWindowExW(0, L"STATIC", L"Stand-in host", WS_OVERLAPPEDWINDOW, 0, 0, kWindowSize.cx,
                                         kWindowSize.cy, nullptr, nullptr, nullptr, nullptr)));
}

void Session::SetLanguage(std::wstring_view language) const { ThrowIfError(stand_in_->SetLanguage(language)); }

Plugin::Plugin(const std::wstring& file_name)
    : module_(Required(LoadLibraryW(file_name.c_str()))),
      GetUTF8Mode(RequiredExport<decltype(GetUTF8Mode)>(module_, "GetUTF8Mode")),
      SetUTF8Mode(RequiredExport<decltype(SetUTF8Mode)>(module_, "SetUTF8Mode")),
      InitW(RequiredExport<decltype(InitW)>(module_, "InitW")) {}

HWND Plugin::MainWindow() const {
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, nullptr, nullptr));) {
    const bool ours = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() &&
                      reinterpret_cast<HMODULE>(GetClassLongPtrW(window, GCLP_HMODULE)) == Module();
    const bool has_caption = (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    if (ours && has_caption && !GetWindow(window, GW_OWNER) && !IsWindowVisible(window)) return window;
  }
  return nullptr;
}

}  // namespace bv::host
