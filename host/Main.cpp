// Host.exe [--authoring] [VERSION]
//
// Takes the plug-in beside it through its whole life, with the sample project, and prints what it answers at each
// step. The exit code is 0 only when every answer was right.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

#include "foundation/BVException.h"
#include "foundation/UnicodeHelper.h"
#include "foundation/_4Paths.h"
#include "foundation/_4Versions.h"
#include "host/Session.h"
#include "platform/core/Numbers.h"
#include "platform/graphics/Geometry.h"
#include "platform/windowing/Window.h"

namespace bv::host {
namespace {

constexpr const wchar_t* kPluginFile = L"KivPlug_Pelka.dll";
constexpr std::wstring_view kRequiredVersion = L"6.0.2.0";
constexpr UINT kPluginMessage = 0x712;

struct Options {
  Edition HostEdition = Edition::Viewer;
  std::wstring Version = L"6.0.3.1";
};

std::wstring Quoted(std::wstring_view text) { return Concat({L"\"", text, L"\""}); }

std::wstring PointText(POINT point) { return Concat({IntToStr(point.x), L",", IntToStr(point.y)}); }

void DispatchPendingMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

class Tour {
 public:
  explicit Tour(Options options)
      : options_(std::move(options)), host_(GetExeDir() + L"\\Sample.BVK", options_.HostEdition) {
    host_->Dictionary = {{{L"DE", L"Stückliste"}, {L"EN", L"Parts list"}}};
    host_.SetLanguage(L"DE");
  }

  // Returns whether every answer was right.
  bool Run() {
    Load();
    Start();
    CheckVersion();
    Translate(L"!!Schließen", L"Schließen");
    ChangeLanguage();
    Translate(L"!!Schließen", L"Close");
    Translate(L"!!Stückliste", L"Parts list");
    ChangeMonitor();
    SendPluginMessage();
    Unload();
    return all_right_;
  }

 private:
  bool IsViewer() const { return options_.HostEdition == Edition::Viewer; }

  // Calls a function that the plug-in has put into the record.
  template <class Function, class... Args>
  auto Call(Slot<Function> slot, Args... args) {
    const Function handler = host_->PluginRecord.Get(slot);
    if (!handler) throw Exception(L"The plug-in has left the slot 0x" + IntToHex(slot.Offset, 3) + L" empty");
    return handler(args...);
  }

  void Report(const char* step, std::wstring_view answer, bool right) {
    std::printf("%-5s %-17s %s\n", right ? "ok" : "WRONG", step, WideToUtf8(answer).c_str());
    all_right_ &= right;
  }

  void Load() {
    const std::wstring file = Concat({GetExeDir(), L"\\", kPluginFile});
    plugin_ = std::make_unique<Plugin>(file);
    Report("load", Concat({kPluginFile, L" ", GetFileVersionString(file)}), plugin_->GetUTF8Mode() == 0);
    plugin_->SetUTF8Mode(1);
    Report("SetUTF8Mode", L"GetUTF8Mode gives " + IntToStr(plugin_->GetUTF8Mode()), plugin_->GetUTF8Mode() == 1);
  }

  void Start() {
    plugin_->InitW(host_.MainWindow(), &host_->PluginRecord);
    Call(kRegisterHostWindow, L"MAINWINDOW", host_.MainWindow());
    const std::wstring title = WindowText(host_.MainWindow());
    Report("InitW", L"the title is " + Quoted(title),
           title == (IsViewer() ? L"Ersatzteilkatalog" : L"VELTRIX-CODEXON Atelier"));
  }

  void CheckVersion() {
    const bool accepted = Call(kCheckHostVersion, options_.Version.c_str());
    const bool blocked = IsViewer() && Call(kIsPluginBlocked);
    const bool new_enough = CompareVersions(options_.Version, kRequiredVersion) >= 0;
    Report("CheckHostVersion",
           Concat({options_.Version, accepted ? L" is accepted" : L" is too old", blocked ? L", blocked" : L""}),
           accepted == new_enough && blocked == (IsViewer() && !new_enough));
  }

  void Translate(std::wstring_view text, std::wstring_view expected) {
    char buffer[1000] = {};
    WideToUtf8(text).copy(buffer, sizeof buffer - 1);
    const bool done = Call(kRefreshLanguage, +buffer);
    const std::wstring answer = Utf8ToWide(buffer);
    Report("RefreshLanguage", Quoted(text) + L" becomes " + Quoted(answer), done && answer == expected);
  }

  void ChangeLanguage() {
    host_.SetLanguage(L"EN");
    // The plug-in shows no form, so what tells is that it asks for the language.
    int commands = 0;
    const ScopedValue count(host_->OnCommand, [&](const Command&) {
      ++commands;
      return std::optional<int>();
    });
    Call(kLanguageChanged);
    Report("LanguageChanged", L"to EN, read with " + IntToStr(commands) + L" CallConfig commands", commands > 0);
  }

  void ChangeMonitor() {
    const HWND window = plugin_->MainWindow();
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Call(kMonitorChanged, 0);
    RECT bounds{};
    GetWindowRect(window, &bounds);
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    Report("MonitorChanged", L"the hidden form moves to " + PointText(TopLeft(bounds)),
           bounds == Centered(RectSize(bounds), monitor.rcWork));
  }

  void SendPluginMessage() {
    PostMessageW(plugin_->MainWindow(), kPluginMessage, 0, 0);
    DispatchPendingMessages();
    Report("message 0x712", L"calls of HandlePluginMessage: " + IntToStr(host_->PluginMessages),
           host_->PluginMessages == 1);
  }

  void Unload() {
    const HWND window = plugin_->MainWindow();
    plugin_.reset();
    DispatchPendingMessages();
    const bool gone = !GetModuleHandleW(kPluginFile) && !IsWindow(window);
    Report("unload", gone ? L"the library and its window are gone" : L"something is left",
           gone && IsWindow(host_.MainWindow()));
  }

  const Options options_;
  Session host_;
  std::unique_ptr<Plugin> plugin_;
  bool all_right_ = true;
};

Options ParseOptions(std::span<char*> arguments) {
  Options options;
  for (const std::string_view argument : arguments) {
    if (argument == "--authoring") {
      options.HostEdition = Edition::Authoring;
    } else if (!argument.empty() && IsDigit(argument.front())) {
      options.Version = AnsiToWide(argument);
    } else {
      throw Exception(L"Usage: Host.exe [--authoring] [VERSION]");
    }
  }
  return options;
}

}  // namespace
}  // namespace bv::host

int main(int argc, char** argv) {
  try {
    return bv::host::Tour(bv::host::ParseOptions({argv + 1, argv + argc})).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", bv::WideToUtf8(bv::GetExceptionWideMessage(error)).c_str());
    return EXIT_FAILURE;
  }
}
