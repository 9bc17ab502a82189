#include "config/files/BVKDialect.h"

#include <algorithm>
#include <string_view>

#include "config/files/Utf8Encoding.h"
#include "foundation/UnicodeHelper.h"

namespace bv {
namespace {

// Every surrogate that is encoded on its own begins with this byte, and U+FFFE and U+FFFF with the other.
constexpr char kSurrogateLead = '\xED';
constexpr char kNoncharacterLead = '\xEF';
constexpr std::string_view kLeads = "\xED\xEF";
constexpr std::size_t kEncodedUnitLength = 3;
constexpr std::size_t kEncodedPairLength = 2 * kEncodedUnitLength;
constexpr std::string_view kEncodedNoncharacters[] = {"\xEF\xBF\xBE", "\xEF\xBF\xBF"};
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsEncodedSurrogate(std::string_view bytes) {
  const std::wstring unit = Utf8ToWide(bytes.substr(0, kEncodedUnitLength));
  return bytes.starts_with(kSurrogateLead) && unit.size() == 1 &&
         (IS_HIGH_SURROGATE(unit[0]) || IS_LOW_SURROGATE(unit[0]));
}

bool IsEncodedNoncharacter(std::string_view bytes) {
  return std::ranges::any_of(kEncodedNoncharacters,
                             [bytes](std::string_view encoded) { return bytes.starts_with(encoded); });
}

// A proper pair becomes the one character; a surrogate without its partner, and U+FFFE and U+FFFF, which an older
// writer let through, become U+FFFD, as the writer writes them now.
std::string ReplaceEncodedSurrogates(std::string_view bytes) {
  std::string result;
  result.reserve(bytes.size());
  for (std::size_t lead; (lead = bytes.find_first_of(kLeads)) != bytes.npos;) {
    result += bytes.substr(0, lead);
    bytes.remove_prefix(lead);
    const std::wstring units = Utf8ToWide(bytes.substr(0, kEncodedPairLength));
    if (units.size() == 2 && IS_SURROGATE_PAIR(units[0], units[1])) {
      char encoded[kMaxUtf8Length];
      result.append(encoded, PutUtf8(encoded, JoinSurrogates(units[0], units[1])));
      bytes.remove_prefix(kEncodedPairLength);
    } else if (IsEncodedSurrogate(bytes) || IsEncodedNoncharacter(bytes)) {
      result += kReplacement;
      bytes.remove_prefix(kEncodedUnitLength);
    } else {
      result += bytes.front();
      bytes.remove_prefix(1);
    }
  }
  return result += bytes;
}

std::string EscapeAttributeTabs(std::string_view bytes) {
  std::string result;
  result.reserve(bytes.size());
  bool in_tag = false;
  char quote = '\0';  // the one that opened the present value
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char byte = bytes[i];
    if (byte == '<') {
      // No value holds a "<", so whatever looked like one inside a comment ends here at the latest.
      in_tag = !bytes.substr(i).starts_with("<!") && !bytes.substr(i).starts_with("<?");
      quote = '\0';
    } else if (quote != '\0') {
      if (byte == quote) quote = '\0';
    } else if (in_tag) {
      if (byte == '"' || byte == '\'') quote = byte;
      in_tag = byte != '>';
    }
    if (byte == '\t' && quote != '\0') {
      result += "&#9;";
    } else {
      result += byte;
    }
  }
  return result;
}

}  // namespace

void ConvertToStandardXml(std::string& bytes) {
  if (std::ranges::none_of(
          bytes, [](char byte) { return byte == kSurrogateLead || byte == kNoncharacterLead || byte == '\t'; })) {
    return;
  }
  // UTF-16, which an editor may have left and the parser reads as it is.
  if (bytes.find('\0') != bytes.npos) return;
  bytes = EscapeAttributeTabs(ReplaceEncodedSurrogates(bytes));
}

}  // namespace bv
