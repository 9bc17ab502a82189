#include "plugin/ServeHost.h"

#include "platform/windowing/Application.h"
#include "plugin/FpuControl.h"

namespace bv {

void ReportToApplication(const std::exception_ptr& error) noexcept { Application().HandleException(error); }

void ServeHost(const std::function<void()>& work, void (*report)(const std::exception_ptr&) noexcept) noexcept {
  const std::uint16_t hosts_control = FpuControlWord();
  SetFpuControlWord(kFpuStandardControl);
  try {
    work();
  } catch (...) {
    report(std::current_exception());
  }
  SetFpuControlWord(hosts_control);
}

}  // namespace bv
