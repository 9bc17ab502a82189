#include "platform/core/Text.h"

#include "platform/core/Exception.h"
#include "platform/core/StringList.h"
#include "tests/support/Test.h"

namespace bv::test {

TEST_CASE("case is mapped beyond ASCII and comparison goes by the upper-cased units") {
  CHECK(UpperCase(L"größe_я{") == L"GRÖßE_Я{");
  CHECK(LowerCase(L"GRÖßE_Я[") == L"größe_я[");
  CHECK(UpperCase("a\xE4z") == "A\xC4Z");
  CHECK(CompareText(L"Äpfel", L"äPFEL") == 0);
  CHECK(CompareText(L"a", L"_") == -1);
  CHECK(CompareText(L"abc", L"AB") == 1);
  CHECK(SameText("x\xE4y", "X\xC4Y"));
  CHECK_FALSE(SameText("x\xE4y", "X\xC4Z"));
  CHECK_FALSE(SameText("[", "{"));
}

TEST_CASE("trimming takes control characters but no bytes above 127") {
  CHECK(Trim(L"\t\r\n a b \x01") == L"a b");
  CHECK(TrimRight(L" a ") == L" a");
  CHECK(Trim(" \xE4 ") == "\xE4");
  CHECK(Trim(L"  ").empty());
}

TEST_CASE("the ANSI code page keeps NULs and replaces what it lacks") {
  using namespace std::literals;
  CHECK(WideToAnsi(L"€\0я"sv) == "\x80\0?"sv);
  CHECK(AnsiToWide("\x80\0\xE4"sv) == L"€\0ä"sv);
}

TEST_CASE("a sorted string list stays sorted and checks its indexes") {
  TWideStringList list{L"b", L"a", L"C"};
  CHECK(list.IndexOf(L"C") == 2);
  list.SetSorted(true);
  CHECK(list.Add(L"ab") == 2);
  list.Put(0, list[3]);
  CHECK(list == TWideStringList{L"a", L"ab", L"b", L"b"});
  CHECK(list.IndexOf(L"b") == 2);
  CHECK(list.IndexOf(L"A") == -1);
  CHECK(Thrown<EListError>([&] { list.Delete(-1); }) == L"Listenindex überschreitet das Maximum (-1)");
}

}  // namespace bv::test
