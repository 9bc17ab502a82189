// The packed block in which string lists cross to and from the host, in 8-bit or UTF-16 units: for each item the tag
// "s", its text and a NUL, then one more NUL. An empty list is two NULs. An item is cut at its first NUL.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/core/StringList.h"

namespace bv {

// Convert each item: as UTF-8 when `utf8` is set, otherwise through the system's ANSI code page.
TStringList WideListToAnsiList(const TWideStringList& list, bool utf8);
TWideStringList AnsiListToWideList(const TStringList& list, bool utf8);

// Write the block to the start of `buffer`. When it does not fit they throw Exception and write nothing.
void ListToNullBased(std::span<char> buffer, const TStringList& list);
void WideListToNullBased(std::span<char> buffer, const TWideStringList& list, bool utf8);

// The wide block with all its NULs; empty for a null list, so that PointerOrNull gives what is handed on.
std::wstring WideListToWideNullBased(const TWideStringList* list);

// The size of a block whose buffer is not known; it is then trusted to be terminated.
inline constexpr std::size_t kUnknownBlockSize = static_cast<std::size_t>(-1);

// Clear `list` and add the items of `block`, which may be null, reading at most `size` units. They throw Exception at a
// wrong tag and when the block does not end within `size`; the items before that stay in the list.
void NullBasedToList(const char* block, TStringList& list, std::size_t size = kUnknownBlockSize);
void NullBasedToWideList(const char* block, TWideStringList& list, bool utf8, std::size_t size = kUnknownBlockSize);
void WideNullBasedToWideList(const wchar_t* block, TWideStringList& list, std::size_t size = kUnknownBlockSize);

}  // namespace bv
