#include "config/files/BVKDialect.h"

#include <algorithm>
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

// Whether the parser takes 8-bit `bytes` for UTF-8: when they declare no other encoding. A declaration that is not
// well-formed makes the parser refuse the bytes anyhow.
bool ReadAsUtf8(std::string_view bytes) {
  const std::optional<std::string> encoding = DeclaredEncoding(SkipUtf8Bom(bytes));
  return !encoding || encoding->empty() || SameText(*encoding, "UTF-8");
}

}  // namespace

StandardXmlReader::StandardXmlReader(std::string_view bytes)
    : rest_(bytes),
      utf8_(ReadAsUtf8(bytes)),
      converting_(bytes.find('\0') == bytes.npos && std::ranges::any_of(bytes, [this](char byte) {
                    return byte == '\t' || (utf8_ && (byte == kSurrogateLead || byte == kNoncharacterLead));
                  })) {}

std::size_t StandardXmlReader::Read(std::span<char> room) {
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

}  // namespace bv
