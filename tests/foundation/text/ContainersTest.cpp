#include "foundation/2DStringArray.h"
#include "foundation/_4Arrays.h"
#include "foundation/_4StringLists.h"
#include "platform/core/Exception.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

using namespace std::literals;

std::wstring Dump(const TMapStrToStr& map) {
  std::wstring text;
  for (int i = 0; i < map.Count(); ++i) text += Concat({map.GetKey(i), L"=", map.GetItem(i).Value, L";"});
  return text;
}

std::wstring Dump(const T2DStringArray& table) {
  std::wstring text;
  for (int row = 0; row < table.RowCount(); ++row) text += JoinStrings(table.GetRow(row), L",") + L';';
  return text;
}

}  // namespace

TEST_CASE("an integer list inserts up to its end and no further") {
  TIntList list;
  CHECK(list.Add(5) == 0);
  list.Insert(1, 7);
  list.Insert(0, 7);
  list.Put(1, 6);
  CHECK(std::vector(list.begin(), list.end()) == std::vector{7, 6, 7});
  CHECK(list.IndexOf(7) == 0);
  CHECK(list.IndexOf(5) == -1);
  CHECK_THROWS_AS(list.Insert(4, 0), EListError);
  CHECK_THROWS_AS(list.Put(3, 0), EListError);
}

TEST_CASE("maps tell keys apart by case and keep their order") {
  TMapStrToInt numbers;
  for (const auto& [key, value] : {std::pair{L"a", 1}, {L"A", 2}, {L"a", 3}}) numbers.SetValue(key, value);
  CHECK(numbers.IndexOf(L"a") == 1);
  CHECK(numbers.TryGetValue(L"a") == 3);
  CHECK_FALSE(numbers.TryGetValue(L"b"));

  TMapStrToStr map;
  map.SetSorted(false);
  for (const auto& [key, value] : {std::pair{L"b", L"1"sv}, {L"a", L"2"sv}, {L"b", L"3\0x"sv}})
    map.SetValue(key, value);
  map.Remove(L"missing");
  map.Assign(&map);
  TMapStrToStr copy;
  copy.Assign(&map);
  copy.SetValue(L"B", L"4");
  CHECK(Dump(copy) == L"b=3;a=2;B=4;");
  copy.SetSorted(true);
  copy.Remove(L"a");
  CHECK(Dump(copy) == L"B=4;b=3;");
  CHECK(copy.GetValueDef(L"a", L"none") == L"none");
  CHECK(copy.GetKey(2).empty());
  CHECK_THROWS_AS(copy.GetItem(2), EListError);
}

TEST_CASE("a table keeps every row as wide as itself") {
  T2DStringArray table;
  table.AddRow({L"a"});
  table.AddRow({L"b", table.GetCell(0, 0), L"c"});
  table.AddRow({});
  table.AppendTable(table);
  CHECK(Dump(table) == L"a,,;b,a,c;,,;a,,;b,a,c;,,;");
  CHECK(table.IndexOfRow({L"b", L"a"}) == 1);
  CHECK(table.IndexOfRow({L"b", L"a", L"c", L"beyond"}) == 1);
  CHECK(table.IndexOfRow({L"B"}) == -1);

  table.DeleteRow(0);
  table.DeleteRow(5);
  table.SetRowCount(1);
  table.SetColCount(2);
  table.SetRowCount(2);
  CHECK(Dump(table) == L"b,a;,;");
  CHECK(Thrown([&] { table.GetCell(2, 9); }) ==
        L"T2DStringArray, Indexfehler Col: Wert 2 liegt nicht zwischen 0 und 1");
  table.Clear();
  CHECK(Thrown([&] { table.SetCell(1, 0, L""); }) ==
        L"T2DStringArray, Indexfehler Row: Wert 0 liegt nicht zwischen 0 und -1");
}

TEST_CASE("a table sorts by several columns") {
  T2DStringArray table;
  table.AddRow({L"b", L"x9"});
  table.AddRow({L"A", L"x9"});
  table.AddRow({L"B", L"x10"});
  table.AddRow({L"a", L"x10"});
  table.Sort({7, -1, 0, 1});
  CHECK(Dump(table) == L"a,x10;A,x9;B,x10;b,x9;");
  table.SortTypedDir({1, 0}, {TCompareType::Natural}, {false, true});
  CHECK(Dump(table) == L"b,x9;A,x9;B,x10;a,x10;");
  CHECK_NOTHROW(table.Sort(std::vector(256, 0)));
  CHECK_THROWS_AS(table.Sort(std::vector(257, 0)), Exception);
}

}  // namespace bv::test
