#include "foundation/UnicodeHelper.h"

#include <algorithm>

namespace bv {
namespace {

// UTF-8: the first values that need two and three bytes, and the marks in the high bits of the bytes.
constexpr unsigned kTwoByteStart = 0x80;
constexpr unsigned kThreeByteStart = 0x800;
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kTwoByteMark = 0xC0;
constexpr unsigned kThreeByteMark = 0xE0;
constexpr unsigned kFourByteMark = 0xF0;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;

}  // namespace

int WideCompareOrdinal(std::wstring_view a, std::wstring_view b) { return std::clamp(a.compare(b), -1, 1); }

std::wstring WideReplaceStr(std::wstring_view text, std::wstring_view old_text, std::wstring_view new_text,
                            TReplaceFlags flags) {
  if (old_text.empty()) return std::wstring(text);
  // Upper-casing keeps the length, so a position in the searched text is one in `text`.
  std::wstring upper_text;
  std::wstring upper_old;
  std::wstring_view searched = text;
  if (flags.Has(rfIgnoreCase)) {
    searched = upper_text = UpperCase(text);
    old_text = upper_old = UpperCase(old_text);
  }

  std::wstring result;
  std::size_t done = 0;
  for (std::size_t found; (found = searched.find(old_text, done)) != searched.npos;) {
    result.append(text, done, found - done).append(new_text);
    done = found + old_text.size();
    if (!flags.Has(rfReplaceAll)) break;
  }
  result.append(text, done);
  return result;
}

void CutAtFirstNull(std::string& text) { text.resize(TextAt(text.c_str()).size()); }

void WideCutAtFirstNull(std::wstring& text) { text.resize(TextAt(text.c_str()).size()); }

std::string WideToAnsiLowBytes(std::wstring_view text) { return {text.begin(), text.end()}; }

std::string WideToUtf8(std::wstring_view text) {
  std::size_t size = 0;
  for (const unsigned unit : text) size += 1 + (unit >= kTwoByteStart) + (unit >= kThreeByteStart);

  std::string bytes(size, '\0');
  auto put = [next = bytes.data()](unsigned byte) mutable { *next++ = static_cast<char>(byte); };
  for (const unsigned unit : text) {
    if (unit < kTwoByteStart) {
      put(unit);
      continue;
    }
    if (unit < kThreeByteStart) {
      put(kTwoByteMark | unit >> kPayloadBits);
    } else {
      put(kThreeByteMark | unit >> 2 * kPayloadBits);
      put(kContinuationMark | (unit >> kPayloadBits & kPayloadMask));
    }
    put(kContinuationMark | (unit & kPayloadMask));
  }
  return bytes;
}

std::wstring Utf8ToWide(std::string_view bytes) {
  std::wstring text(bytes.size(), L'\0');
  wchar_t* out = text.data();
  for (auto next = bytes.begin(); next != bytes.end();) {
    unsigned unit = static_cast<unsigned char>(*next++);
    if (unit >= kTwoByteStart) {
      if (unit < kTwoByteMark || unit >= kFourByteMark) return {};
      const bool three_bytes = unit >= kThreeByteMark;
      unit -= three_bytes ? kThreeByteMark : kTwoByteMark;
      for (int missing = three_bytes ? 2 : 1; missing > 0; --missing) {
        if (next == bytes.end()) return {};
        const unsigned byte = static_cast<unsigned char>(*next++);
        if ((byte & ~kPayloadMask) != kContinuationMark) return {};
        unit = unit << kPayloadBits | (byte & kPayloadMask);
      }
    }
    *out++ = static_cast<wchar_t>(unit);
  }
  text.resize(out - text.data());
  return text;
}

int DrawTextWide(HDC dc, std::wstring_view text, RECT& rect, UINT flags) {
  // DT_MODIFYSTRING may add this many characters.
  constexpr std::size_t kRoomForEllipsis = 4;
  std::wstring copy(text);
  copy.append(kRoomForEllipsis, L'\0');
  return DrawTextW(dc, copy.data(), static_cast<int>(text.size()), &rect, flags);
}

int MessageBoxWide(HWND owner, std::wstring_view text, std::wstring_view caption, UINT type) {
  return MessageBoxW(owner, std::wstring(text).c_str(), std::wstring(caption).c_str(), type);
}

}  // namespace bv
