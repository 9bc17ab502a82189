/*
 * Bytes are written to a file in a temporary folder, read back through TUnicodeFileReader and
 * compared as lists of wide lines. The fixture's With writes the bytes and returns the path, so
 * one expression prepares and opens a file. LinesOf drains the reader up to Eof, after which
 * Errors tells which lines could not be decoded.
 */
#include "foundation/UnicodeFileReader.h"
#include "platform/core/Exception.h"
#include "tests/support/Files.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

using namespace std::string_literals;

TWideStringList LinesOf(TUnicodeFileReader& reader) {
  TWideStringList lines;
  while (!reader.Eof()) lines.Add(reader.ReadLine());
  return lines;
}

struct TextFile {
  const std::wstring& With(std::string_view bytes) const {
    WriteBytes(Name, bytes);
    return Name;
  }

  // Stands before Name, which is built from it: members are initialised in the order of their
  // declaration.
  const TempFolder Folder;
  const std::wstring Name = Folder / L"text";
};

}  // namespace

TEST_CASE_FIXTURE(TextFile, "lines are read in the encoding of the mark") {
  const std::wstring long_line(3000, L'日');
  const struct {
    // Rows with zero bytes need the s suffix, as a plain literal would be cut at the first of
    // them.
    std::string Bytes;
    // A mark outweighs it: the little-endian UTF-16 row sets it and is still read as UTF-16.
    bool ForceUtf8;
    TWideStringList Lines;
  } cases[] = {
      {"", false, {}},
      {"\xFF\xFE", false, {}},
      {"\xEF\xBB\xBF", false, {}},
      {"\xE4", false, {L"ä"}},
      {"a\r\n\nb\rc\0d\n"s, false, {L"a", L"", L"bcd"}},
      {"\xFF\xFE\xE4\0\r\0\n\0\n\x4E"s, true, {L"ä", L"上"}},
      {"\xFE\xFF\0\xE4\0\r\0\n\x4E\n!"s, false, {L"ä", L"上"}},
      {"\xFF\xFE" + std::string(BytesOf(long_line + L"\nend")), false, {long_line, L"end"}},
      {"\xEF\xBB\xBF\xC3\xA4\xF0\x9F\x98\x80!", false, {L"ä\U0001F600!"}},
      {"\xC3\xA4\xED\xA0\xBD\xED\xB8\x80", true, {L"ä\U0001F600"}},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    auto reader = TUnicodeFileReader::CreateForFile(With(c.Bytes), c.ForceUtf8);
    CHECK(LinesOf(reader) == c.Lines);
    CHECK(reader.Errors.Empty());
  }
}

TEST_CASE_FIXTURE(TextFile, "8-bit lines follow the chosen code page") {
  // Byte 0x84 is ä in the OEM code page and a low quotation mark in 1252, so the mode must take
  // effect between two reads.
  auto reader = TUnicodeFileReader::CreateForFile(With("\x84\n\x84"), false);
  reader.AnsiMode = TAnsiMode::Oem;
  CHECK(reader.ReadLine() == L"ä");
  reader.AnsiMode = TAnsiMode::Cp1252;
  CHECK(reader.ReadLine() == L"„");
}

TEST_CASE_FIXTURE(TextFile, "a line that is not UTF-8 reads as empty and is noted") {
  auto reader =
      TUnicodeFileReader::CreateForFile(With("good\n\xE4\n\xF0\x80\x80\x80\n\xF4\x90\x80\x80\n\xF0\x9F\x98"), true);
  // The bad lines are a lone lead byte, an overlong form, a value above U+10FFFF and a sequence
  // cut off by the end of the file.
  CHECK(LinesOf(reader) == TWideStringList{L"good", L"", L"", L"", L""});
  REQUIRE(reader.Errors.Count() == 4);
  CHECK(reader.Errors[0] == L"Error in UTF8-Coding in Line 2: [ä]");

  CHECK_FALSE(TryOpenFile(Name, FileMode::Create));
  CHECK_THROWS_AS(reader.Open(Folder / L"missing"), EFOpenError);
  CHECK(reader.Eof());
  CHECK(reader.ReadLine() == L"");
  // The failed Open does not reset the count: five lines, then one read past the end.
  CHECK(reader.LineCount == 6);
}

TEST_CASE_FIXTURE(TextFile, "a descendant decides what ends a line") {
  struct FieldReader : TUnicodeFileReader {
    // The line end is tested on the converted byte, so the comma ends a line too, while the line
    // feed stays in the text.
    char ConvertAnsiChar(char byte) override { return byte == ',' ? ';' : byte; }
    bool IsLineEndAnsi(char byte) override { return byte == ';'; }
  } reader;
  reader.Open(With("a;b\n,c"));
  CHECK(LinesOf(reader) == TWideStringList{L"a", L"b\n", L"c"});
}

TEST_CASE_FIXTURE(TextFile, "damaged text files") {
  for (const std::string& sample :
       {"\xEF\xBB\xBF\xC3\xA4\r\n\xF0\x9F\x98\x80\n\xE6\x97\xA5"s, std::string(BytesOf(L"\uFEFFone\r\n\U0001F600"))}) {
    FeedDamaged(sample, [&](std::string_view bytes) {
      auto reader = TUnicodeFileReader::CreateForFile(With(bytes), true);
      LinesOf(reader);
    });
  }
}

}  // namespace bv::test
