// The wide-string services that the rest of the system calls instead of Windows. Formatting, buffers and registry
// values have headers of their own, which come with this one.
#pragma once

#include <string>
#include <string_view>

#include "foundation/WideBuffer.h"
#include "foundation/WideFormat.h"
#include "foundation/WideRegistry.h"
#include "platform/core/FlagSet.h"
#include "platform/core/Text.h"
#include "platform/core/Win32.h"

namespace bv {

inline std::wstring WideUpperStr(std::wstring_view text) { return UpperCase(text); }

// -1, 0 or 1, by UTF-16 unit; a prefix sorts first.
int WideCompareOrdinal(std::wstring_view a, std::wstring_view b);
// The same for the upper-cased texts.
inline int WideCompareNoCase(std::wstring_view a, std::wstring_view b) { return CompareText(a, b); }

enum TReplaceFlag : unsigned char { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = FlagSet<TReplaceFlag>;

// Replaces the first occurrence of `old_text`, or all. Inserted text is not searched; an empty `old_text` never occurs.
std::wstring WideReplaceStr(std::wstring_view text, std::wstring_view old_text, std::wstring_view new_text,
                            TReplaceFlags flags);

void CutAtFirstNull(std::string& text);
void WideCutAtFirstNull(std::wstring& text);

// The low byte of each unit; only meaningful for text below U+0100.
std::string WideToAnsiLowBytes(std::wstring_view text);

// The UTF-8 that the host speaks: each UTF-16 unit is encoded on its own, so a surrogate pair takes six bytes.
std::string WideToUtf8(std::wstring_view text);
// Malformed input, and that includes a four-byte sequence, makes the whole result empty.
std::wstring Utf8ToWide(std::string_view bytes);

// Draws with DrawText's flags and returns the height of the text. DT_CALCRECT changes `rect`.
int DrawTextWide(HDC dc, std::wstring_view text, RECT& rect, UINT flags);

// Windows' own message box; returns the button.
int MessageBoxWide(HWND owner, std::wstring_view text, std::wstring_view caption, UINT type);

}  // namespace bv
