// Typed values as the text of an element: a letter for the type, then the value.
#pragma once

#include <string>
#include <string_view>

#include "config/store/KivConfigIntf.h"

namespace bv {

// Throws BVException for a type that does not exist.
std::wstring EncodeValue(ValueType type, std::wstring_view value);
RawData DecodeValue(std::wstring_view text);

// The value of a list: its items, each after an "s", joined by "|". Within them "|" and "#" are "#007C" and "#0023".
std::wstring EncodeList(const TWideStringList& list);
TWideStringList DecodeList(std::wstring_view value);

}  // namespace bv
