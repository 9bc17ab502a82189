#include "config/files/BVKWriter.h"

#include <algorithm>
#include <array>

#include "config/files/BVKNodeElement.h"
#include "config/files/Utf8Encoding.h"

namespace bv {
namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::string_view kLineEnd = "\r\n";

// The buffer grows by kGrowStep whenever fewer than kSpareBytes would be left.
constexpr std::size_t kGrowStep = 256 * 1024;
constexpr std::size_t kSpareBytes = 100;

constexpr wchar_t kReplacementCharacter = L'\uFFFD';

// What stands for a character in a text or an attribute value; empty for one that stands for itself.
constexpr std::string_view Escape(wchar_t unit) {
  switch (unit) {
    case L'"': return "&quot;";
    case L'&': return "&amp;";
    case L'\'': return "&apos;";
    case L'<': return "&lt;";
    case L'>': return "&gt;";
    case L'\n': return "&#x0A;";
    case L'\r': return "&#x0D;";
    default: return {};
  }
}

constexpr std::size_t kMaxBytesPerUnit = Escape(L'"').size();

constexpr bool IsControl(wchar_t unit) { return unit < L' ' && unit != L'\t' && unit != L'\n' && unit != L'\r'; }

// Whether the character is written as the one byte of its code, as nearly all are.
bool IsPlain(wchar_t unit) {
  static constexpr auto kPlain = [] {
    std::array<bool, 0x80> plain{};
    for (std::size_t code = ' '; code < plain.size(); ++code) plain[code] = Escape(static_cast<wchar_t>(code)).empty();
    return plain;
  }();
  return unit < kPlain.size() && kPlain[unit];
}

class Writer {
 public:
  std::string Format(const TBVKNodeElement& root) && {
    Put(kDeclaration);
    PutElement(root);
    bytes_.resize(size_);
    return std::move(bytes_);
  }

 private:
  void PutElement(const TBVKNodeElement& element) {
    Put(kLineEnd);
    Put("<");
    PutEncoded(element.Tag());
    for (const auto& [name, value] : element.Attributes()) {
      Put(" ");
      PutEncoded(name);
      Put("=\"");
      PutEncoded(value);
      Put("\"");
    }
    Put(">");
    PutEncoded(element.Text);
    for (const auto& child : element.Children()) PutElement(*child);
    if (element.ChildCount() > 0) Put(kLineEnd);
    Put("</");
    PutEncoded(element.Tag());
    Put(">");
  }

  void PutEncoded(std::wstring_view text) {
    char* const start = Room(text.size() * kMaxBytesPerUnit);
    char* out = start;
    bool has_control = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const wchar_t unit = text[i];
      if (IsPlain(unit)) {
        *out++ = static_cast<char>(unit);
      } else if (const std::string_view escape = Escape(unit); !escape.empty()) {
        out = std::ranges::copy(escape, out).out;
      } else if (i + 1 < text.size() && IS_SURROGATE_PAIR(unit, text[i + 1])) {
        out = PutUtf8(out, JoinSurrogates(unit, text[++i]));
      } else {
        const bool carried = unit < kReplacementCharacter && !IS_HIGH_SURROGATE(unit) && !IS_LOW_SURROGATE(unit);
        out = PutUtf8(out, carried ? unit : kReplacementCharacter);
        has_control |= IsControl(unit);
      }
    }
    // The tabs of such a text go with its control characters.
    const auto below_blank = [](unsigned char byte) { return byte < ' '; };
    if (has_control) std::replace_if(start, out, below_blank, ' ');
    size_ += out - start;
  }

  void Put(std::string_view bytes) { size_ += bytes.copy(Room(bytes.size()), bytes.size()); }

  // Where the next `count` bytes go.
  char* Room(std::size_t count) {
    while (bytes_.size() - size_ < count + kSpareBytes) bytes_.resize(bytes_.size() + kGrowStep);
    return bytes_.data() + size_;
  }

  std::string bytes_;
  std::size_t size_ = 0;  // how many of them are written
};

}  // namespace

std::string FormatBVK(const TBVKNodeElement& root) { return Writer().Format(root); }

}  // namespace bv
