// Text for the clipboard.
#pragma once

#include <string_view>

namespace bv {

// Replaces the clipboard's content by `text`, as Unicode text and in the system's ANSI code page. Throws EOSError when
// the clipboard cannot be had.
void SetClipboardText(std::wstring_view text);

}  // namespace bv
