// The process's switch for data execution prevention (DEP).
#pragma once

namespace bv {

// Looks up SetProcessDEPPolicy on the systems that may have it, unless it has been found already.
void LoadDEPFunctions();

// Returns false, and changes nothing, when the system lacks the switch or refuses.
bool SetDEPEnabled(bool enable);
bool EnableProcessDEP();

// The module's start. std::wstring needs no corrections, so all that it does is to enable DEP when this code is linked
// into a program. A DLL leaves the policy to its host.
void InstallWideStringFixes();

}  // namespace bv
