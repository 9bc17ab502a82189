// A language library without texts and with the flaw that a macro names.
#include <windows.h>

#define EXPORT extern "C" __declspec(dllexport)

EXPORT const char* WINAPI GetAuthor() { return "An author"; }
EXPORT const char* WINAPI GetDescription() { return "A description"; }
// 0xF1 is ñ in the Western Windows code page. This name counts when the UTF-8 one is missing.
EXPORT const char* WINAPI GetFullName() { return "Espa\xF1ol"; }
EXPORT int WINAPI GetSpkId() { return 10; }

#if defined(WILD_CODE)
// This is not null, so a null check lets it pass, but nothing is mapped there and reading it
// faults.
EXPORT const char* WINAPI GetSPK() { return reinterpret_cast<const char*>(0x10); }
#elif defined(NULL_CODE)
EXPORT const char* WINAPI GetSPK() { return nullptr; }
#else
EXPORT const char* WINAPI GetSPK() { return "es"; }
#endif

#ifndef NO_UTF8_NAME
EXPORT const char* WINAPI GetFullNameUTF8() { return "Castellano"; }
#endif

#ifndef NO_MAX_ENTRY
EXPORT int WINAPI GetMaxEntry() { return 3; }
#endif
