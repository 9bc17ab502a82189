#include "config/files/BVKDialect.h"

#include <algorithm>
#include <string_view>

#include "config/files/Utf8Encoding.h"
#include "foundation/UnicodeHelper.h"

namespace bv {
namespace {

// Every surrogate that is encoded on its own begins with this byte.
constexpr char kSurrogateLead = '\xED';
constexpr std::size_t kEncodedPairLength = 6;

std::string JoinEncodedSurrogates(std::string_view bytes) {
  std::string result;
  result.reserve(bytes.size());
  for (std::size_t lead; (lead = bytes.find(kSurrogateLead)) != bytes.npos;) {
    result += bytes.substr(0, lead);
    const std::wstring units = Utf8ToWide(bytes.substr(lead, kEncodedPairLength));
    if (units.size() == 2 && IS_SURROGATE_PAIR(units[0], units[1])) {
      char encoded[kMaxUtf8Length];
      result.append(encoded, PutUtf8(encoded, JoinSurrogates(units[0], units[1])));
      bytes.remove_prefix(lead + kEncodedPairLength);
    } else {
      result += kSurrogateLead;
      bytes.remove_prefix(lead + 1);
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
  if (std::ranges::none_of(bytes, [](char byte) { return byte == kSurrogateLead || byte == '\t'; })) return;
  // UTF-16, which an editor may have left and the parser reads as it is.
  if (bytes.find('\0') != bytes.npos) return;
  bytes = EscapeAttributeTabs(JoinEncodedSurrogates(bytes));
}

}  // namespace bv
