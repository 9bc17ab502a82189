#include "foundation/ZipExtract.h"
#include "foundation/_4Files.h"
#include "tests/support/Files.h"
#include "tests/support/Mutator.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

struct Archive {
  bool Extract(std::wstring_view name, std::string_view archive) const {
    WriteBytes(Folder / L"書庫.zip", archive);
    return ExtractFileFromZip(Folder / L"書庫.zip", Dest, name);
  }
  bool Extract(std::wstring_view name) const { return Extract(name, Sample); }

  const TempFolder Folder;
  const std::wstring Dest = Folder / L"出力";
  const std::string Sample = ReadBytes(BesideProgram(L"sample.zip"));
};

}  // namespace

TEST_CASE_FIXTURE(Archive, "an entry is extracted with its folders, over a file that is there") {
  CHECK(Extract(L"DOCS\\deep/long.txt"));
  const std::string content = ReadBytes(Dest + L"\\docs\\deep\\Long.txt");
  CHECK(content.size() == 200'000);
  CHECK(content.ends_with("90123456789"));

  WriteBytes(Dest + L"\\日本\\語..txt", "previous content");
  CHECK(Extract(L"日本/語..txt"));
  CHECK(ReadBytes(Dest + L"\\日本\\語..txt") == "wide");
}

TEST_CASE_FIXTURE(Archive, "nothing is written for what is missing, leads outside or is damaged") {
  for (const auto* name : {L"missing.txt", L"Long.txt", L"docs/", L""}) CHECK_FALSE(Extract(name));
  for (const std::wstring_view name :
       {L"../up.txt", L"docs/../../up.txt", L".. /up.txt", L"/root.txt", L"\\back.txt", L"C:drive.txt", L"docs/NUL"}) {
    CAPTURE(name);
    CHECK_THROWS_AS(Extract(name), EZipError);
  }
  std::string wrong_crc = Sample;
  wrong_crc[wrong_crc.find("stored content")] = 'S';
  CHECK_THROWS_AS(Extract(L"plain/stored.txt", wrong_crc), EZipError);
  CHECK_THROWS_AS(Extract(L"plain/stored.txt", "no archive"), EZipError);
  CHECK_THROWS_AS(ExtractFileFromZip(Folder / L"missing.zip", Dest, L"a"), EZipError);
  CHECK_FALSE(Exists(Dest));
  CHECK_FALSE(Exists(Folder / L"up.txt"));
}

TEST_CASE_FIXTURE(Archive, "an entry packed by another method is refused, and an empty archive has no entry") {
  CHECK(Thrown<EZipError>([&] {
          Extract(L"packed/bzip2.txt");
        }).ends_with(L"\": packed\\bzip2.txt ist mit der Methode 12 gepackt, die nicht unterstützt wird"));
  CHECK_FALSE(Exists(Dest));

  const std::string empty = std::string("PK\x05\x06") + std::string(16, '\0');
  CHECK_FALSE(Extract(L"a.txt", empty + std::string(2, '\0')));
  CHECK_FALSE(Extract(L"a.txt", empty + std::string{'\x07', '\0'} + "comment"));
  CHECK_THROWS_AS(Extract(L"a.txt", empty + std::string{'\x08', '\0'} + "comment"), EZipError);
  CHECK_THROWS_AS(Extract(L"a.txt", std::string("PK\x05\x06\x01") + std::string(17, '\0')), EZipError);
  CHECK_FALSE(Exists(Dest));
}

TEST_CASE_FIXTURE(Archive, "a damaged archive gives the whole entry or nothing") {
  REQUIRE(Extract(L"docs/deep/Long.txt"));
  const std::uint32_t crc = FileCrc32(Dest + L"\\docs\\deep\\Long.txt");
  FeedDamaged(Sample, [&](std::string_view archive) { Extract(L"docs/deep/Long.txt", archive); });
  CHECK(FileCrc32(Dest + L"\\docs\\deep\\Long.txt") == crc);
}

}  // namespace bv::test
