// The one guard around every call that the host makes into the plug-in.
//
// The host aligns its stack to four bytes only. That is enough: the library is compiled without SSE, and with it the
// compiler would realign the stack by itself.
#pragma once

#include <exception>
#include <functional>

namespace bv {

// Hands an error to the application's exception event, which writes the fail log and shows it.
void ReportToApplication(const std::exception_ptr& error) noexcept;

// Runs `work` with the standard floating-point settings and then puts the host's back. An exception goes to `report`.
void ServeHost(const std::function<void()>& work,
               void (*report)(const std::exception_ptr&) noexcept = ReportToApplication) noexcept;

}  // namespace bv
