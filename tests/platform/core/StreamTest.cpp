#include "platform/core/Stream.h"

#include "platform/core/Exception.h"
#include "tests/support/Files.h"
#include "tests/support/Test.h"

namespace bv::test {

using namespace std::literals;

TEST_CASE("memory and file streams behave alike") {
  const TempFolder folder;
  TMemoryStream memory;
  TFileStream file(folder / L"я.bin", FileMode::Create);
  for (TStream* stream : std::initializer_list<TStream*>{&memory, &file}) {
    stream->Write("abcdef");
    stream->SetSize(3);
    CHECK(stream->Position() == 3);
    stream->SetPosition(5);
    CHECK(stream->ReadToEnd().empty());
    stream->Write("x");
    stream->SetPosition(1);
    stream->SetSize(7);
    CHECK(stream->ReadToEnd() == "bc\0\0x\0"sv);
    CHECK_THROWS_AS(stream->SetPosition(-1), EStreamError);
  }
}

TEST_CASE("a memory stream can append itself, and keeps its content when it cannot grow") {
  TMemoryStream stream("ab");
  stream.SetPosition(2);
  for (int i = 0; i < 16; ++i) stream.Write(stream.Bytes());
  CHECK(Thrown<EStreamError>([&] { stream.SetSize(1LL << 32); }) ==
        L"Expandieren des Speicher-Stream wegen Speichermangel nicht möglich");
  std::string expected;
  for (int i = 0; i < 65536; ++i) expected += "ab";
  CHECK((stream.Bytes() == expected));
}

TEST_CASE("a file that is being written is shared with nobody") {
  const TempFolder folder;
  const TFileStream writer(folder / L"a", FileMode::Create);
  const bool opened = static_cast<bool>(TryOpenFile(folder / L"a", FileMode::ReadShared));
  const DWORD error = GetLastError();
  CHECK_FALSE(opened);
  CHECK(error == ERROR_SHARING_VIOLATION);
  CHECK(Thrown<EFOpenError>([&] { TFileStream(folder / L"b", FileMode::Read); }).find(folder / L"b") !=
        std::wstring::npos);
  CHECK_THROWS_AS(TFileStream(folder / L"a", FileMode::Create), EFCreateError);
}

}  // namespace bv::test
