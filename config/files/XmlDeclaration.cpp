/*
 * Finds the encoding that an XML declaration names, and checks the declaration's form on the way.
 * Both public functions wrap the bytes in Characters, so that one parser serves one-byte text and
 * UTF-16. The parser first looks for the closing, then lets PseudoAttributes take the version, the
 * encoding and the standalone flag in this order. An empty result means that there is no
 * declaration or that it names no encoding; nullopt means that it is malformed.
 */
#include "config/files/XmlDeclaration.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace bv {
namespace {

constexpr std::string_view kOpening = "<?xml", kClosing = "?>";
constexpr std::string_view kVersion = "version", kEncoding = "encoding", kStandalone = "standalone";
constexpr std::string_view kStandaloneValues[] = {"yes", "no"};
// What a declaration's characters read as when they are not ASCII, or lie beyond its end.
constexpr int kNotAscii = -1;
constexpr unsigned kFirstNonAscii = 0x80;

constexpr bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsValuePart(int c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_'; }

// The characters of a text, as ASCII: one byte each, or two in UTF-16.
class Characters {
 public:
  explicit Characters(std::string_view text) : text_(text), width_(1), low_byte_(0) {}
  // In UTF-16 the character '<' is the bytes 3C 00 in little-endian order and 00 3C in big-endian.
  Characters(std::string_view text, ByteOrder order)
      : text_(text), width_(2), low_byte_(order == ByteOrder::LittleEndian ? 0 : 1) {}

  // The character at `index`, or kNotAscii.
  int operator[](std::size_t index) const {
    const std::size_t at = index * width_;
    // Reading past the end is allowed and gives kNotAscii, so callers can look ahead without
    // checking lengths.
    if (at + width_ > text_.size()) return kNotAscii;
    for (std::size_t i = 0; i < width_; ++i) {
      // The other byte must be zero, or U+013C would pass for '<'.
      if (i != low_byte_ && text_[at + i] != '\0') return kNotAscii;
    }
    const auto byte = static_cast<unsigned char>(text_[at + low_byte_]);
    return byte < kFirstNonAscii ? byte : kNotAscii;
  }

  std::size_t Size() const { return text_.size() / width_; }

  // Whether the characters from `index` on are `ascii`.
  bool Matches(std::size_t index, std::string_view ascii) const {
    for (std::size_t i = 0; i < ascii.size(); ++i) {
      if ((*this)[index + i] != static_cast<unsigned char>(ascii[i])) return false;
    }
    return true;
  }

 private:
  std::string_view text_;
  std::size_t width_, low_byte_;
};

// The pseudo-attributes of a declaration, between its opening and its closing.
class PseudoAttributes {
 public:
  PseudoAttributes(const Characters& text, std::size_t begin, std::size_t end) : text_(text), next_(begin), end_(end) {}

  // Its name is empty for the end.
  struct Attribute {
    std::string Name, Value;
  };
  // Takes the next one. False when what follows is no attribute.
  bool Take(Attribute& attribute) {
    attribute = {};
    // The end is a success with an empty name, so callers have to look at the name.
    if (next_ == end_) return true;
    // Each attribute needs a blank before it, so one that follows directly on a closing quote is
    // refused.
    if (!IsBlank(At(next_))) return false;
    SkipBlanks();
    if (next_ == end_) return true;
    for (int c = At(next_); c != '=' && !IsBlank(c); c = At(++next_)) {
      if (c == kNotAscii) return false;
      attribute.Name += static_cast<char>(c);
    }
    SkipBlanks();
    if (At(next_) != '=' || attribute.Name.empty()) return false;
    ++next_;
    SkipBlanks();
    const int quote = At(next_);
    if (quote != '"' && quote != '\'') return false;
    // Ends at the kind of quote that opened the value. The end of the declaration reads as
    // kNotAscii, which is no value part, so an unclosed value fails here.
    for (int c = At(++next_); c != quote; c = At(++next_)) {
      if (!IsValuePart(c)) return false;
      attribute.Value += static_cast<char>(c);
    }
    ++next_;
    return true;
  }

  bool AtEnd() {
    SkipBlanks();
    return next_ == end_;
  }

 private:
  // Hides the closing and all that follows it from the attributes.
  int At(std::size_t index) const { return index < end_ ? text_[index] : kNotAscii; }
  void SkipBlanks() {
    while (IsBlank(At(next_))) ++next_;
  }

  // A reference, so the characters must outlive this object.
  const Characters& text_;
  std::size_t next_, end_;
};

std::optional<std::string> DeclaredEncoding(const Characters& text) {
  if (!text.Matches(0, kOpening)) return "";
  const int after = text[kOpening.size()];
  // Keeps "<?xml-stylesheet" from being taken for a declaration.
  if (!IsBlank(after) && after != kClosing.front()) return "";

  std::size_t end = kOpening.size();
  for (; !text.Matches(end, kClosing); ++end) {
    // Without room for another try the closing is missing. Since Matches fails beyond the end, the
    // loop would otherwise not stop.
    if (end + kClosing.size() >= text.Size()) return std::nullopt;
  }
  PseudoAttributes attributes(text, kOpening.size(), end);
  PseudoAttributes::Attribute attribute;
  // The version is mandatory and comes first, but its value is not examined. The second call
  // already fetches what follows.
  if (!attributes.Take(attribute) || attribute.Name != kVersion || !attributes.Take(attribute)) return std::nullopt;
  std::string encoding;
  if (attribute.Name == kEncoding) {
    if (attribute.Value.empty() || !IsLetter(attribute.Value.front())) return std::nullopt;
    encoding = std::move(attribute.Value);
    if (!attributes.Take(attribute)) return std::nullopt;
  }
  // Only the standalone flag may be left, so an encoding placed after it is refused.
  if (!attribute.Name.empty()) {
    const bool standalone = attribute.Name == kStandalone && std::ranges::count(kStandaloneValues, attribute.Value) > 0;
    if (!standalone || !attributes.AtEnd()) return std::nullopt;
  }
  return encoding;
}

}  // namespace

std::optional<std::string> DeclaredEncoding(std::string_view text) { return DeclaredEncoding(Characters(text)); }

std::optional<std::string> DeclaredEncoding(std::string_view text, ByteOrder order) {
  return DeclaredEncoding(Characters(text, order));
}

}  // namespace bv
