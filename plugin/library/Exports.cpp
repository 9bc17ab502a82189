// The three functions that the host finds by name or ordinal (see Exports.def). Their Booleans are one byte.
#include "platform/windowing/Application.h"
#include "plugin/PluginStart.h"
#include "plugin/Plugin_MainWindow.h"
#include "plugin/ServeHost.h"
#include "ui/dialogs/BVDialogs.h"

namespace bv {
namespace {

void ShowStartError(const std::exception_ptr& failure) noexcept {
  IgnoreErrors([&] {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      // The box has the host translate its texts, and the host may be what is failing.
      if (!IgnoreErrors([&] { ShowExceptionMessage(error); })) Application().ShowException(error);
    }
  });
}

}  // namespace

extern "C" BYTE WINAPI GetUTF8Mode() noexcept { return Frame().UTF8Mode; }

extern "C" void WINAPI SetUTF8Mode(BYTE mode) noexcept {
  ServeHost([mode] {
    Frame().UTF8Mode = mode != 0;
    if (Frame().PluginConfig) PluginConfig().SetDllUTF8Mode(Frame().UTF8Mode);
  });
}

extern "C" void WINAPI InitW(HWND host_window, TPluginInitRecord* record) noexcept {
  ServeHost([=] { CompletePluginRecord(host_window, record); }, ShowStartError);
}

}  // namespace bv
