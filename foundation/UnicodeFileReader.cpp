#include "foundation/UnicodeFileReader.h"

#include "foundation/_4Files.h"
#include "foundation/_4string.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr std::size_t kLongSequence = 4;

// The surrogate pair of the well-formed four-byte UTF-8 sequence that `bytes` start with; empty when there is none.
std::wstring LeadingSurrogatePair(std::string_view bytes) {
  constexpr char32_t kFirst = 0x10000, kLast = 0x10FFFF;
  if (bytes.size() < kLongSequence || (bytes[0] & 0xF8) != 0xF0) return {};
  char32_t code = bytes[0] & 0x07;
  for (const char byte : bytes.substr(1, kLongSequence - 1)) {
    if ((byte & 0xC0) != 0x80) return {};
    code = code << 6 | (byte & 0x3F);
  }
  if (code < kFirst || code > kLast) return {};
  code -= kFirst;
  return {static_cast<wchar_t>(HIGH_SURROGATE_START + (code >> 10)),
          static_cast<wchar_t>(LOW_SURROGATE_START + (code & 0x3FF))};
}

// Utf8ToWide for files, which other programs write with four-byte sequences.
std::wstring DecodeUtf8(std::string_view bytes) {
  std::string short_sequences;
  short_sequences.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::wstring pair = LeadingSurrogatePair(bytes);
    if (pair.empty()) {
      short_sequences += bytes.front();
      bytes.remove_prefix(1);
    } else {
      short_sequences += WideToUtf8(pair);
      bytes.remove_prefix(kLongSequence);
    }
  }
  return Utf8ToWide(short_sequences);
}

}  // namespace

TUnicodeFileReader::TUnicodeFileReader(std::wstring_view file_name, bool force_utf8) {
  Open(file_name);
  if (force_utf8 && !IsUnicode()) Utf8 = true;
}

void TUnicodeFileReader::Init() {
  Close();
  AnsiMode = TAnsiMode::SystemCodePage;
  Errors.Clear();
  LineCount = 0;
  undecoded_.clear();
}

void TUnicodeFileReader::Open(std::wstring_view file_name) {
  Close();
  Stream = std::make_unique<TFileStream>(file_name, FileMode::Read);
  ScopeExit close_on_failure([this] { Close(); });
  DetectEncoding();
  close_on_failure.Dismiss();
}

void TUnicodeFileReader::Close() {
  Stream.reset();
  unread_ = {};
}

bool TUnicodeFileReader::Eof() const { return unread_.empty(); }

std::wstring TUnicodeFileReader::ReadLine() {
  undecoded_.clear();
  std::wstring line = IsUnicode() ? ReadWideLine() : Decode(ReadAnsiLine());
  ++LineCount;
  return line;
}

void TUnicodeFileReader::DetectEncoding() {
  constexpr std::string_view kLittleEndianMark = "\xFF\xFE", kBigEndianMark = "\xFE\xFF";
  Utf8 = SkipUtf8Bom(*Stream);
  ReadChunk();
  BigEndian = !Utf8 && unread_.starts_with(kBigEndianMark);
  const bool utf16 = BigEndian || (!Utf8 && unread_.starts_with(kLittleEndianMark));
  CharWidth = utf16 ? 2 : 1;
  if (utf16) unread_.remove_prefix(kLittleEndianMark.size());
}

void TUnicodeFileReader::ReadChunk() { unread_ = {chunk_.data(), Stream->Read(chunk_.data(), chunk_.size())}; }

char TUnicodeFileReader::NextByte() {
  const char byte = unread_.front();
  unread_.remove_prefix(1);
  if (unread_.empty()) ReadChunk();
  return byte;
}

std::string TUnicodeFileReader::ReadAnsiLine() {
  std::string line;
  while (!Eof()) {
    const char byte = ConvertAnsiChar(NextByte());
    if (IsSkippedAnsi(byte)) continue;
    if (IsLineEndAnsi(byte)) break;
    line += byte;
  }
  return line;
}

std::wstring TUnicodeFileReader::ReadWideLine() {
  std::wstring line;
  while (!Eof()) {
    const char first = NextByte();
    if (Eof()) break;  // half a unit
    const char second = NextByte();
    const wchar_t unit = ConvertWideChar(BigEndian ? MAKEWORD(second, first) : MAKEWORD(first, second));
    if (IsSkippedWide(unit)) continue;
    if (IsLineEndWide(unit)) break;
    line += unit;
  }
  return line;
}

std::wstring TUnicodeFileReader::Decode(std::string_view bytes) {
  if (Utf8) {
    std::wstring line = DecodeUtf8(bytes);
    if (line.empty() && !bytes.empty()) {
      undecoded_ = bytes;
      Errors.Add(WideFormatStr(L"%s in Line %d: [%s]", {L"Error in UTF8-Coding", LineCount + 1, AnsiToWide(bytes)}));
    }
    return line;
  }
  switch (AnsiMode) {
    case TAnsiMode::Oem: return AnsiToWide(OemToAnsiStr(bytes));
    case TAnsiMode::Cp1252: return AnsiToWideCp1252(bytes);
    default: return AnsiToWide(bytes);
  }
}

}  // namespace bv
