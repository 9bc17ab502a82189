// Reads a text file line by line, in the encoding that its byte-order mark names: UTF-16 in either byte order, UTF-8,
// or without a mark 8-bit text. Only LF ends a line; CR and NUL are dropped.
//
//   auto reader = TUnicodeFileReader::CreateForFile(file_name, false);
//   while (!reader.Eof()) Use(reader.ReadLine());
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Stream.h"
#include "platform/core/StringList.h"

namespace bv {

// The code page of 8-bit lines that are not UTF-8.
enum class TAnsiMode : std::uint8_t { SystemCodePage = 0, Oem = 1, Cp1252 = 2 };

class TUnicodeFileReader : NonCopyable {
 public:
  TUnicodeFileReader() = default;
  // Opens the file. With `force_utf8`, one without a mark is read as UTF-8.
  static TUnicodeFileReader CreateForFile(std::wstring_view file_name, bool force_utf8) {
    return {file_name, force_utf8};
  }
  virtual ~TUnicodeFileReader() = default;

  // Back to a new reader: no file, no errors, no lines counted.
  void Init();
  // Others cannot write the file while it is open. Throws EFOpenError, and then no file is open.
  void Open(std::wstring_view file_name);
  void Close();

  bool Eof() const;
  // Whether the file is UTF-16.
  bool IsUnicode() const { return CharWidth == 2; }

  // The next line without its end. One that is not valid UTF-8 is noted in Errors and reads as empty.
  virtual std::wstring ReadLine();
  // The bytes of the line last read when they are not valid UTF-8, without CR and NUL; empty for any other line.
  std::string_view UndecodedBytes() const { return undecoded_; }

  TWideStringList Errors;
  int LineCount = 0;  // calls of ReadLine
  int CharWidth = 1;  // bytes for each code unit
  bool BigEndian = false;
  bool Utf8 = false;
  TAnsiMode AnsiMode = TAnsiMode::SystemCodePage;

 protected:
  // As CreateForFile.
  TUnicodeFileReader(std::wstring_view file_name, bool force_utf8);

  // Each unit is first converted, then dropped if it is skipped, then tested for a line end.
  virtual bool IsLineEndAnsi(char byte) { return byte == '\n'; }
  virtual bool IsLineEndWide(wchar_t unit) { return unit == L'\n'; }
  virtual bool IsSkippedAnsi(char byte) { return byte == '\r' || byte == '\0'; }
  virtual bool IsSkippedWide(wchar_t unit) { return unit == L'\r' || unit == L'\0'; }
  virtual char ConvertAnsiChar(char byte) { return byte; }
  virtual wchar_t ConvertWideChar(wchar_t unit) { return unit; }

 private:
  static constexpr std::size_t kChunkSize = 1024;

  void DetectEncoding();
  void ReadChunk();
  // Only when not at the end.
  char NextByte();
  std::string ReadAnsiLine();
  std::wstring ReadWideLine();
  std::wstring Decode(std::string_view bytes);

  std::unique_ptr<TFileStream> Stream;
  std::array<char, kChunkSize> chunk_{};
  std::string_view unread_;  // of chunk_; empty only at the end of the file
  std::string undecoded_;
};

}  // namespace bv
