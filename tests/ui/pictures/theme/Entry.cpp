// Leaves a mark when the library is loaded as code.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) { return SetEnvironmentVariableW(L"THEME_CODE_RAN", L"1"); }
