// NUL-terminated wide buffers, for texts that cross the border of the library. Sizes count UTF-16 units.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/core/Handle.h"

namespace bv {

// Frees a buffer that was released from a UniqueWideBuf. Takes null.
void WideBufFree(wchar_t* buffer);
using UniqueWideBuf = Unique<wchar_t*, WideBufFree>;

// `count` zeroed units. The four bytes in front of them hold their size in bytes.
UniqueWideBuf WideBufAlloc(std::size_t count);

// A buffer with `text` and a NUL; none for an empty text.
UniqueWideBuf WideBufNew(std::wstring_view text);

// The units before the first NUL. A null buffer is an empty text, here and as the source of WideBufCopy.
int WideBufLen(const wchar_t* buffer);

// Copies `source` with its NUL and returns `dest`.
wchar_t* WideBufCopy(wchar_t* dest, const wchar_t* source);

// The two ranges may overlap.
void WideBufMove(const wchar_t* source, wchar_t* dest, std::size_t count);

// Writes as much of `text` as fits into `max` units together with a NUL; nothing when `max` is below 1 or `dest` null.
void WideBufCopyMax(std::wstring_view text, wchar_t* dest, int max);

}  // namespace bv
