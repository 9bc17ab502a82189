// The points in which configuration files depart from standard XML.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace bv {

// Hands a file's bytes to a conforming parser, piece by piece, so that it reads what their writer meant:
// - in UTF-8, a character beyond U+FFFF may come as two three-byte sequences, one for each half of its surrogate pair;
// - in UTF-8, a surrogate without its partner, and U+FFFE and U+FFFF, which an older writer let through, read as
//   U+FFFD, the character that the writer puts in their place now;
// - in any 8-bit encoding, a tab in an attribute value is a tab, not a blank.
// Lines keep their numbers, and bytes in UTF-16, which an editor may have left, are handed on as they are.
class StandardXmlReader {
 public:
  // The least room that Read may be given.
  static constexpr std::size_t kMinRoom = 8;

  // Reads `bytes` where they are, so they must outlive the reader.
  explicit StandardXmlReader(std::string_view bytes);

  // Fills the front of `room` with the next bytes and returns how many; room.size() is at least kMinRoom.
  std::size_t Read(std::span<char> room);
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
  // Whether the bytes are in UTF-8 rather than another 8-bit encoding.
  bool utf8_;
  // False when the bytes go to the parser as they are.
  bool converting_;
  bool in_tag_ = false;
  char quote_ = '\0';  // the one that opened the present attribute value
};

}  // namespace bv
