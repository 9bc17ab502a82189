// Redirects entries of this module's own import table. The host and other libraries keep calling the system.
#pragma once

#include <string_view>

namespace bv {

// Makes this module's calls of an imported function go to `new_address` until EndHooking, and stores in `previous`
// where they went before. When the function is not imported or is already redirected, nothing changes.
void HookImport(std::string_view module_name, std::string_view function_name, void* new_address, void*& previous);

template <class Function>
void HookImport(std::string_view module_name, std::string_view function_name, Function* replacement,
                Function*& previous) {
  void* address = reinterpret_cast<void*>(previous);
  HookImport(module_name, function_name, reinterpret_cast<void*>(replacement), address);
  previous = reinterpret_cast<Function*>(address);
}

void StartHooking();
// Puts every redirected entry back.
void EndHooking();

}  // namespace bv
