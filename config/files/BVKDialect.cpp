#include "config/files/BVKDialect.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "config/files/Utf8Encoding.h"
#include "config/files/XmlDeclaration.h"
#include "foundation/_4Files.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

// Every surrogate that is encoded on its own begins with this byte, and U+FFFE and U+FFFF with the other.
constexpr char kSurrogateLead = '\xED';
constexpr char kNoncharacterLead = '\xEF';
constexpr std::string_view kEncodedNoncharacters[] = {"\xEF\xBF\xBE", "\xEF\xBF\xBF"};
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::size_t kEncodedUnitLength = 3;
constexpr std::string_view kTabReference = "&#9;";

// What one step of the conversion writes at most: a character beyond U+FFFF, or a tab's reference.
constexpr std::size_t kMaxStepLength = std::max(std::size_t{kMaxUtf8Length}, kTabReference.size());
static_assert(kMaxStepLength <= StandardXmlReader::kMinRoom);

// The surrogate that the front of `bytes` encodes on its own, or 0.
wchar_t EncodedSurrogate(std::string_view bytes) {
  constexpr unsigned kLeadPayload = 0xD000;
  constexpr unsigned char kSecondMask = 0xE0, kSecondOfSurrogate = 0xA0;
  constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80, kPayloadMask = 0x3F;
  constexpr int kPayloadBits = 6;
  if (bytes.size() < kEncodedUnitLength || bytes[0] != kSurrogateLead) return 0;
  const auto second = static_cast<unsigned char>(bytes[1]), third = static_cast<unsigned char>(bytes[2]);
  if ((second & kSecondMask) != kSecondOfSurrogate || (third & kContinuationMask) != kContinuation) return 0;
  return static_cast<wchar_t>(kLeadPayload | (second & kPayloadMask) << kPayloadBits | (third & kPayloadMask));
}

char* Put(char* out, std::string_view bytes) { return std::ranges::copy(bytes, out).out; }

constexpr std::size_t kUtf16UnitLength = 2;
constexpr std::string_view kUtf16Marks[] = {"\xFF\xFE", "\xFE\xFF"};
constexpr wchar_t kNul = 0;
// The parser skips it as it skips a mark in UTF-16, and counts it in the same way.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

wchar_t Utf16Unit(std::string_view bytes, ByteOrder order) {
  const auto first = static_cast<unsigned char>(bytes[0]), second = static_cast<unsigned char>(bytes[1]);
  return static_cast<wchar_t>(order == ByteOrder::LittleEndian ? first | second << CHAR_BIT
                                                               : first << CHAR_BIT | second);
}

// Takes the units below U+0080 from the front of `rest`, which most of a file is made of, as one byte each, as far as
// the room up to `end` goes. Returns the end of what it wrote.
template <ByteOrder kOrder>
char* PutAsciiRun(std::string_view& rest, char* out, char* end) {
  constexpr std::size_t kLowByte = kOrder == ByteOrder::LittleEndian ? 0 : 1;
  constexpr auto kFirstNonAscii = static_cast<unsigned char>(0x80);
  const std::size_t units = std::min(rest.size() / kUtf16UnitLength, static_cast<std::size_t>(end - out));
  const char* in = rest.data();
  const char* const in_end = in + units * kUtf16UnitLength;
  while (in != in_end && in[1 - kLowByte] == '\0' && static_cast<unsigned char>(in[kLowByte]) < kFirstNonAscii) {
    *out++ = in[kLowByte];
    in += kUtf16UnitLength;
  }
  rest.remove_prefix(static_cast<std::size_t>(in - rest.data()));
  return out;
}

// Bytes in UTF-16 that can be handed on in UTF-8, found as the parser finds them: by a byte-order mark, or else by a
// zero byte in front, for big-endian order, or behind. Bytes of odd length, that declare an encoding that does not
// fit, or that have a zero among their first two characters (with which the parser would take the UTF-8 for UTF-16
// again) go on as they are, for the parser to refuse.
struct Utf16Text {
  ByteOrder Order;
  bool Marked;
};
std::optional<Utf16Text> FindUtf16(std::string_view bytes) {
  if (bytes.size() < 2 * kUtf16UnitLength) return std::nullopt;
  Utf16Text found{bytes[1] == '\0' && bytes[0] != '\0' ? ByteOrder::LittleEndian : ByteOrder::BigEndian, false};
  if (const auto* mark = std::ranges::find(kUtf16Marks, bytes.substr(0, kUtf16UnitLength));
      mark != std::end(kUtf16Marks)) {
    found = {mark == kUtf16Marks ? ByteOrder::LittleEndian : ByteOrder::BigEndian, true};
    bytes.remove_prefix(kUtf16UnitLength);
  } else if (bytes[0] != '\0' && bytes[1] != '\0') {
    return std::nullopt;
  }
  if (bytes.size() < 2 * kUtf16UnitLength || bytes.size() % kUtf16UnitLength != 0) return std::nullopt;
  if (Utf16Unit(bytes, found.Order) == kNul || Utf16Unit(bytes.substr(kUtf16UnitLength), found.Order) == kNul) {
    return std::nullopt;
  }
  const std::optional<std::string> encoding = DeclaredEncoding(bytes, found.Order);
  const bool fits = encoding && (encoding->empty() || SameText(*encoding, "UTF-16") ||
                                 SameText(*encoding, found.Order == ByteOrder::LittleEndian ? "UTF-16LE" : "UTF-16BE"));
  if (!fits) return std::nullopt;
  return found;
}

// The functions that look at every byte of a file take a word of four at a time, in the machine's own order, which is
// little-endian.
constexpr std::size_t kWordLength = sizeof(std::uint32_t);

std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + at, kWordLength);
  return word;
}

// Whether UTF-16 `bytes`, of even length, hold a surrogate, paired or not. It looks at every unit of a file, so it
// takes two words of two units at a time, and looks closer only at units from U+8000 on, among which the surrogates
// lie: those whose high five bits are 11011.
bool HoldsSurrogate(std::string_view bytes, ByteOrder order) {
  constexpr std::uint32_t kLowBitOfUnits = 0x00010001, kHighBitOfUnits = 0x80008000;
  // Where the bits lie in a word.
  const bool little = order == ByteOrder::LittleEndian;
  const std::uint32_t mask = little ? 0xF800F800 : 0x00F800F8, surrogate = little ? 0xD800D800 : 0x00D800D8;
  const std::uint32_t from_8000 = little ? kHighBitOfUnits : 0x00800080;
  const auto holds_surrogate = [&](std::uint32_t word) {
    // A unit of `differs` is 0 where that of the word is a surrogate.
    const std::uint32_t differs = (word & mask) ^ surrogate;
    return ((differs - kLowBitOfUnits) & ~differs & kHighBitOfUnits) != 0;
  };
  std::size_t at = 0;
  for (; at + 2 * kWordLength <= bytes.size(); at += 2 * kWordLength) {
    const std::uint32_t first = WordAt(bytes, at), second = WordAt(bytes, at + kWordLength);
    if (((first | second) & from_8000) != 0 && (holds_surrogate(first) || holds_surrogate(second))) return true;
  }
  for (; at + kWordLength <= bytes.size(); at += kWordLength) {
    if (holds_surrogate(WordAt(bytes, at))) return true;
  }
  if (at == bytes.size()) return false;
  const wchar_t unit = Utf16Unit(bytes.substr(at), order);
  return IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit);
}

// Whether 8-bit `bytes` hold something to convert, a tab or, in UTF-8, the first byte of a surrogate, U+FFFE or U+FFFF,
// and no NUL, without which they are no text.
bool NeedsConverting(std::string_view bytes, bool utf8) {
  constexpr std::uint32_t kEach = 0x01010101, kHighBits = 0x80808080;
  // Whether a byte of the word is below `bound`, which is at most 0x80.
  const auto has_byte_below = [](std::uint32_t word, std::uint32_t bound) {
    return ((word - bound * kEach) & ~word & kHighBits) != 0;
  };
  const auto has_zero_byte = [&](std::uint32_t word) { return has_byte_below(word, 1); };
  // The two leads differ in one bit only.
  constexpr auto kLeadsDiffer = static_cast<std::uint32_t>(kSurrogateLead ^ kNoncharacterLead) * kEach;
  constexpr auto kLeads = static_cast<std::uint32_t>(static_cast<unsigned char>(kSurrogateLead)) * kEach;
  constexpr std::uint32_t kTabs = std::uint32_t{'\t'} * kEach;
  bool found = false;
  std::size_t at = 0;
  for (; at + kWordLength <= bytes.size(); at += kWordLength) {
    const std::uint32_t word = WordAt(bytes, at);
    // Bytes below the line feed, among them NUL and tab, are rare in a file, and the leads are not ASCII.
    if ((word & kHighBits) == 0 && !has_byte_below(word, '\n')) continue;
    if (has_zero_byte(word)) return false;
    found = found || has_zero_byte(word ^ kTabs) || (utf8 && has_zero_byte((word & ~kLeadsDiffer) ^ kLeads));
  }
  for (const char byte : bytes.substr(at)) {
    if (byte == '\0') return false;
    found = found || byte == '\t' || (utf8 && (byte == kSurrogateLead || byte == kNoncharacterLead));
  }
  return found;
}

// Whether the parser takes 8-bit `bytes` for UTF-8: when they declare no other encoding. A declaration that is not
// well-formed makes the parser refuse the bytes anyhow.
bool ReadAsUtf8(std::string_view bytes) {
  const std::optional<std::string> encoding = DeclaredEncoding(SkipUtf8Bom(bytes));
  return !encoding || encoding->empty() || SameText(*encoding, "UTF-8");
}

}  // namespace

StandardXmlReader::StandardXmlReader(std::string_view bytes) : rest_(bytes) {
  if (const std::optional<Utf16Text> utf16 = FindUtf16(bytes)) {
    // The parser reads UTF-16 faster than UTF-8, but may lose half of a surrogate pair and refuses a lone one.
    if (!HoldsSurrogate(bytes, utf16->Order)) {
      unit_length_ = kUtf16UnitLength;
      return;
    }
    utf16_ = utf16->Order;
    if (utf16->Marked) {
      rest_.remove_prefix(kUtf16UnitLength);
      pending_ = kUtf8Mark;
    }
    return;
  }
  utf8_ = ReadAsUtf8(bytes);
  converting_ = NeedsConverting(bytes, utf8_);
}

const wchar_t* StandardXmlReader::HandedOnEncoding() const { return utf16_ ? L"UTF-8" : nullptr; }

std::size_t StandardXmlReader::Read(std::span<char> room) {
  if (utf16_) return ReadUtf16(room, *utf16_);
  if (!converting_) {
    const std::size_t count = rest_.copy(room.data(), room.size());
    rest_.remove_prefix(count);
    return count;
  }

  char* out = room.data();
  char* const end = out + room.size();
  while (!rest_.empty() && std::cmp_greater_equal(end - out, kMaxStepLength)) {
    const char byte = rest_.front();
    if (const wchar_t high = utf8_ && byte == kSurrogateLead ? EncodedSurrogate(rest_) : 0) {
      const wchar_t low = EncodedSurrogate(rest_.substr(kEncodedUnitLength));
      const bool paired = IS_SURROGATE_PAIR(high, low);
      out = paired ? PutUtf8(out, JoinSurrogates(high, low)) : Put(out, kReplacement);
      rest_.remove_prefix(paired ? 2 * kEncodedUnitLength : kEncodedUnitLength);
      continue;
    }
    if (utf8_ && byte == kNoncharacterLead &&
        std::ranges::any_of(kEncodedNoncharacters,
                            [this](std::string_view encoded) { return rest_.starts_with(encoded); })) {
      out = Put(out, kReplacement);
      rest_.remove_prefix(kEncodedUnitLength);
      continue;
    }

    if (byte == '<') {
      // No value holds a "<", so whatever looked like one inside a comment ends here at the latest.
      in_tag_ = !rest_.starts_with("<!") && !rest_.starts_with("<?");
      quote_ = '\0';
    } else if (quote_ != '\0') {
      if (byte == quote_) quote_ = '\0';
    } else if (in_tag_) {
      if (byte == '"' || byte == '\'') quote_ = byte;
      in_tag_ = byte != '>';
    }
    if (byte == '\t' && quote_ != '\0') {
      out = Put(out, kTabReference);
    } else {
      *out++ = byte;
    }
    rest_.remove_prefix(1);
  }
  return static_cast<std::size_t>(out - room.data());
}

std::size_t StandardXmlReader::ReadUtf16(std::span<char> room, ByteOrder order) {
  char* out = Put(room.data(), std::exchange(pending_, {}));
  char* const end = room.data() + room.size();
  while (!rest_.empty() && end - out >= kMaxUtf8Length) {
    out = order == ByteOrder::LittleEndian ? PutAsciiRun<ByteOrder::LittleEndian>(rest_, out, end)
                                           : PutAsciiRun<ByteOrder::BigEndian>(rest_, out, end);
    if (rest_.empty() || end - out < kMaxUtf8Length) break;
    const wchar_t unit = Utf16Unit(rest_, order);
    const wchar_t next = rest_.size() >= 2 * kUtf16UnitLength ? Utf16Unit(rest_.substr(kUtf16UnitLength), order) : 0;
    if (IS_SURROGATE_PAIR(unit, next)) {
      out = PutUtf8(out, JoinSurrogates(unit, next));
      rest_.remove_prefix(2 * kUtf16UnitLength);
    } else {
      out = IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit) ? Put(out, kReplacement) : PutUtf8(out, unit);
      rest_.remove_prefix(kUtf16UnitLength);
    }
  }
  return static_cast<std::size_t>(out - room.data());
}

}  // namespace bv
