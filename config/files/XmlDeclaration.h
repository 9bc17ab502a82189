// The XML declaration at the start of a file, read as a conforming parser reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bv {

enum class ByteOrder { LittleEndian, BigEndian };

// The encoding that the declaration at the front of `text` names, as written; empty when the text does not begin with
// a declaration or the declaration names none. Nullopt when the front looks like a declaration that is not well-formed,
// which the parser refuses whatever follows. `text` starts after any byte-order mark and is in an 8-bit encoding, or in
// UTF-16 of the given byte order.
std::optional<std::string> DeclaredEncoding(std::string_view text);
std::optional<std::string> DeclaredEncoding(std::string_view text, ByteOrder order);

}  // namespace bv
