// The points in which configuration files depart from standard XML.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "config/files/XmlDeclaration.h"

namespace bv {

// Hands a file's bytes to a conforming parser, piece by piece, so that it reads what their writer meant:
// - in UTF-8, a character beyond U+FFFF may come as two three-byte sequences, one for each half of its surrogate pair;
// - in UTF-8, a surrogate without its partner, and U+FFFE and U+FFFF, which an older writer let through, read as
//   U+FFFD, the character that the writer puts in their place now;
// - in any 8-bit encoding, a tab in an attribute value is a tab, not a blank;
// - bytes in UTF-16, which an editor may have left, are handed on in UTF-8 when they hold a surrogate, each one without
//   its partner as U+FFFD, unless they declare an encoding that the parser refuses for them.
// Lines and columns keep their numbers.
class StandardXmlReader {
 public:
  // The least room that Read may be given.
  static constexpr std::size_t kMinRoom = 8;

  // Reads `bytes` where they are, so they must outlive the reader.
  explicit StandardXmlReader(std::string_view bytes);

  // Fills the front of `room` with the next bytes and returns how many; room.size() is at least kMinRoom.
  std::size_t Read(std::span<char> room);
  bool AtEnd() const { return pending_.empty() && rest_.empty(); }

  // The encoding that the parser must take the bytes from Read for, in place of the one that they declare; null when it
  // is to find out itself.
  const wchar_t* HandedOnEncoding() const;
  // The bytes of each unit of what Read hands on: 2 for UTF-16, else 1.
  std::size_t UnitLength() const { return unit_length_; }

 private:
  std::size_t ReadUtf16(std::span<char> room, ByteOrder order);

  std::string_view rest_;
  // What goes before rest_.
  std::string_view pending_;
  // The byte order of bytes in UTF-16 that are handed on in UTF-8.
  std::optional<ByteOrder> utf16_;
  std::size_t unit_length_ = 1;
  // Whether 8-bit bytes are in UTF-8 rather than another encoding.
  bool utf8_ = false;
  // False when the bytes go to the parser as they are.
  bool converting_ = false;
  bool in_tag_ = false;
  char quote_ = '\0';  // the one that opened the present attribute value
};

}  // namespace bv
