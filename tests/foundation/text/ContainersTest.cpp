/*
 * Lists, maps and the two-dimensional string table are checked for order, bounds, ownership of
 * rows and behaviour when memory runs out. Tables and string maps are mostly compared through
 * Dump, which turns them into one line of text. The sorts of a table are held against
 * ReferenceTableSort, which works on plain vectors and notes its comparisons and swaps in the same
 * form as LoggedTableSort. The later cases change a table between two comparisons of one sort
 * object, which must then answer for the new cells.
 */
#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "foundation/2DStringArray.h"
#include "foundation/UnicodeHelper.h"
#include "foundation/WideFormat.h"
#include "foundation/_4Arrays.h"
#include "foundation/_4StringLists.h"
#include "platform/core/Exception.h"
#include "platform/core/Win32.h"
#include "tests/support/AddressSpace.h"
#include "tests/support/Test.h"

namespace bv::test {
namespace {

using namespace std::literals;

std::wstring Dump(const TMapStrToStr& map) {
  std::wstring text;
  for (int i = 0; i < map.Count(); ++i) text += Concat({map.GetKey(i), L"=", map.GetItem(i).Value, L";"});
  return text;
}

// A semicolon ends each row, and commas stand between cells even when these are empty: "a,,;" is
// one row of three cells.
std::wstring Dump(const T2DStringArray& table) {
  std::wstring text;
  for (int row = 0; row < table.RowCount(); ++row) text += JoinStrings(table.GetRow(row), L",") + L';';
  return text;
}

// Notes the calls of a table's sort: "c0,1<" compares rows 0 and 1 and finds the first before the second, "s0,1"
// swaps them.
struct LoggedTableSort : T2DStringArraySortObject {
  using T2DStringArraySortObject::T2DStringArraySortObject;

  int Compare(int i, int j) override {
    const int order = T2DStringArraySortObject::Compare(i, j);
    // The result indexes the three characters, so only its sign gets into the log, not its size.
    Calls += Note('c', i, j) + "<=>"[order < 0 ? 0 : order == 0 ? 1 : 2] + ' ';
    return order;
  }
  void Swap(int i, int j) override {
    // Comes before the note, so a swap that throws leaves nothing in the log.
    T2DStringArraySortObject::Swap(i, j);
    Calls += Note('s', i, j) + ' ';
  }
  // Shared with the reference sort, as the two logs are compared character by character.
  static std::string Note(char call, int i, int j) { return call + std::to_string(i) + ',' + std::to_string(j); }

  std::string Calls;
};

// The same sort over plain rows, with every natural key made afresh from its text at each comparison.
struct ReferenceTableSort : TSortObject {
  ReferenceTableSort(std::vector<std::vector<std::wstring>> rows, std::vector<int> columns,
                     std::vector<bool> descending, std::vector<TCompareType> types)
      : Rows(std::move(rows)), Columns(std::move(columns)), Descending(std::move(descending)), Types(std::move(types)) {
    // Columns without a direction sort ascending, and those without a type as text that ignores
    // case.
    Descending.resize(Columns.size(), false);
    Types.resize(Columns.size(), TCompareType::TextNoCase);
    // The sort runs during construction. The virtual calls reach the overrides below, since the
    // object already has this class's type in the constructor's body.
    Sort();
  }

  int Count() override { return static_cast<int>(Rows.size()); }
  int Compare(int i, int j) override {
    TSortObject::Compare(i, j);
    int order = 0;
    for (std::size_t k = 0; k < Columns.size() && order == 0; ++k) {
      // Unsigned, so that -1 becomes a huge number and the one test below skips negative columns
      // as well as those past the last.
      const std::size_t col = Columns[k];
      if (col >= Rows.front().size()) continue;
      const std::wstring& a = Rows[i][col];
      const std::wstring& b = Rows[j][col];
      // Several types count as natural, so the range is tested and not just its first value.
      const bool natural = Types[k] >= TCompareType::Natural && Types[k] <= TCompareType::LastNatural;
      order = natural ? WideCompareNoCase(NaturalSortKey(a), NaturalSortKey(b)) : CompareTyped(a, b, Types[k]);
      if (Descending[k]) order = -order;
    }
    Calls += LoggedTableSort::Note('c', i, j) + "<=>"[order < 0 ? 0 : order == 0 ? 1 : 2] + ' ';
    return order;
  }
  void Swap(int i, int j) override {
    TSortObject::Swap(i, j);
    Calls += LoggedTableSort::Note('s', i, j) + ' ';
    std::swap(Rows[i], Rows[j]);
  }

  std::vector<std::vector<std::wstring>> Rows;
  std::vector<int> Columns;
  std::vector<bool> Descending;
  std::vector<TCompareType> Types;
  std::string Calls;
};

}  // namespace

TEST_CASE("an integer list inserts up to its end and no further") {
  TIntList list;
  CHECK(list.Add(5) == 0);
  // An index equal to the count appends. The list goes from 5 to 5,7, then to 7,5,7, and Put makes
  // it 7,6,7.
  list.Insert(1, 7);
  list.Insert(0, 7);
  list.Put(1, 6);
  CHECK(std::vector(list.begin(), list.end()) == std::vector{7, 6, 7});
  CHECK(list.IndexOf(7) == 0);
  CHECK(list.IndexOf(5) == -1);
  CHECK_THROWS_AS(list.Insert(4, 0), EListError);
  // Put needs an element that exists, so index 3 fails here although Insert would accept it.
  CHECK_THROWS_AS(list.Put(3, 0), EListError);
}

TEST_CASE("maps tell keys apart by case and keep their order") {
  TMapStrToInt numbers;
  for (const auto& [key, value] : {std::pair{L"a", 1}, {L"A", 2}, {L"a", 3}}) numbers.SetValue(key, value);
  // The map is sorted, with capitals first, and the second value for "a" replaced the first
  // without a new entry.
  CHECK(numbers.IndexOf(L"a") == 1);
  CHECK(numbers.TryGetValue(L"a") == 3);
  CHECK_FALSE(numbers.TryGetValue(L"b"));

  TMapStrToStr map;
  // Unsorted, the map keeps the order in which keys first came, and a new value leaves its key in
  // place.
  map.SetSorted(false);
  for (const auto& [key, value] : {std::pair{L"b", L"1"sv}, {L"a", L"2"sv}, {L"b", L"3\0x"sv}})
    map.SetValue(key, value);
  map.Remove(L"missing");
  // Assigning a map to itself must not empty it.
  map.Assign(&map);
  TMapStrToStr copy;
  copy.Assign(&map);
  copy.SetValue(L"B", L"4");
  CHECK(Dump(copy) == L"b=3;a=2;B=4;");
  // Sorting is applied to the entries already there, not just to later ones.
  copy.SetSorted(true);
  copy.Remove(L"a");
  CHECK(Dump(copy) == L"B=4;b=3;");
  CHECK(copy.GetValueDef(L"a", L"none") == L"none");
  // Past the end a key reads as empty, whereas an item throws.
  CHECK(copy.GetKey(2).empty());
  CHECK_THROWS_AS(copy.GetItem(2), EListError);
}

TEST_CASE("a table keeps every row as wide as itself") {
  T2DStringArray table;
  table.AddRow({L"a"});
  // Its second cell comes from the table that this call widens, and must arrive intact. The first
  // row becomes "a,,".
  table.AddRow({L"b", table.GetCell(0, 0), L"c"});
  table.AddRow({});
  // The table is its own source: three rows become six, so the rows being added must not be
  // appended again.
  table.AppendTable(table);
  CHECK(Dump(table) == L"a,,;b,a,c;,,;a,,;b,a,c;,,;");
  // Cells are compared as far as both the list and the row reach, so a shorter list matches the
  // start of a row and cells beyond the width are ignored. Case counts.
  CHECK(table.IndexOfRow({L"b", L"a"}) == 1);
  CHECK(table.IndexOfRow({L"b", L"a", L"c", L"beyond"}) == 1);
  CHECK(table.IndexOfRow({L"B"}) == -1);

  table.DeleteRow(0);
  // Five rows are left, so index 5 is past the end, and the call does nothing.
  table.DeleteRow(5);
  table.SetRowCount(1);
  table.SetColCount(2);
  table.SetRowCount(2);
  CHECK(Dump(table) == L"b,a;,;");
  // Column and row are both out of range, and the column is the one reported.
  CHECK(Thrown([&] { table.GetCell(2, 9); }) ==
        L"T2DStringArray, Indexfehler Col: Wert 2 liegt nicht zwischen 0 und 1");
  table.Clear();
  // An empty table reports the row range as 0 to -1.
  CHECK(Thrown([&] { table.SetCell(1, 0, L""); }) ==
        L"T2DStringArray, Indexfehler Row: Wert 0 liegt nicht zwischen 0 und -1");
}

TEST_CASE("a table that cannot grow is left as it was") {
  T2DStringArray table;
  for (int row = 0; row < 8; ++row) table.AddRow({L"a" + std::to_wstring(row), L"b"});
  const std::wstring before = Dump(table);
  // More rows than a 32-bit process has room for, and columns of which only a few rows would find room.
  CHECK_THROWS_AS(table.SetRowCount(400'000'000), std::exception);
  CHECK_THROWS_AS(table.SetColCount(20'000'000), std::exception);
  CHECK(table.RowCount() == 8);
  CHECK(table.ColCount() == 2);
  CHECK(Dump(table) == before);
  // The rows are counted one by one because ColCount would not show a row that had been widened
  // before the failure.
  for (int row = 0; row < 8; ++row) CHECK(table.GetRow(row).Count() == 2);
  CHECK(table.IndexOfRow({L"a7", L"b"}) == 7);

  // Growth within reason must still work after the failures.
  table.SetRowCount(9);
  table.SetColCount(3);
  CHECK(Dump(table).ends_with(L"a7,b,;,,;"));
}

TEST_CASE("a table runs out of room part of the way and is left as it was") {
  // Rows of a megabyte or more, so that each takes a block of its own; the room left holds a few of them.
  constexpr int kWide = 45'000, kWider = 80'000, kRows = 24;
  constexpr std::size_t kRoomLeft = std::size_t{4} << 20;
  const struct {
    std::string_view Growth;
    std::function<void(T2DStringArray&)> Grow;
  } cases[] = {
      {"rows", [](T2DStringArray& table) { table.SetRowCount(table.RowCount() + 20); }},
      {"a few columns", [](T2DStringArray& table) { table.SetColCount(kWider); }},
      {"twice the columns", [](T2DStringArray& table) { table.SetColCount(2 * kWide); }},
  };
  for (const auto& each : cases) {
    CAPTURE(each.Growth);
    T2DStringArray table;
    table.SetColCount(kWide);
    // Room for more rows than there are, so that only the rows themselves can fail.
    table.SetRowCount(kRows + 20);
    table.SetRowCount(kRows);
    // Marks the last column, the first to be lost if a row were cut short.
    for (int row = 0; row < kRows; ++row) table.SetCell(kWide - 1, row, std::to_wstring(row));
    const std::wstring before = Dump(table);
    // Kept to see later that the row's list is still the same object and not an equal copy.
    const TWideStringList& first = table.GetRow(0);
    bool out_of_room = false;
    {
      // The inner block gives the room back before the checks, which need memory of their own for
      // Dump.
      const AddressSpaceTaken taken(kRoomLeft);
      try {
        each.Grow(table);
      } catch (const std::bad_alloc&) {
        out_of_room = true;
      }
    }
    REQUIRE(out_of_room);
    CHECK(table.RowCount() == kRows);
    CHECK(table.ColCount() == kWide);
    for (int row = 0; row < kRows; ++row) CHECK(table.GetRow(row).Count() == kWide);
    CHECK(Dump(table) == before);
    CHECK(&table.GetRow(0) == &first);
    // With the room back, the growth that failed must succeed and keep the cells.
    each.Grow(table);
    CHECK(table.GetCell(kWide - 1, kRows - 1) == std::to_wstring(kRows - 1));
  }
}

TEST_CASE("a table grown one step at a time equals one grown at once") {
  T2DStringArray steps;
  T2DStringArray once;
  for (T2DStringArray* table : {&steps, &once}) table->AddRow({L"a", L"b"});
  const TWideStringList& first = steps.GetRow(0);
  constexpr int kSteps = 40;
  for (int step = 0; step < kSteps; ++step) {
    steps.SetRowCount(steps.RowCount() + 1);
    // Step 0 writes to row 1, so row 0 keeps "a" and "b" throughout.
    steps.SetCell(0, step + 1, std::to_wstring(step));
    steps.SetColCount(steps.ColCount() + 1);
  }
  // One row and two columns at the start plus 40 steps make 41 rows and 42 columns.
  once.SetRowCount(kSteps + 1);
  once.SetColCount(kSteps + 2);
  for (int step = 0; step < kSteps; ++step) once.SetCell(0, step + 1, std::to_wstring(step));
  // And a row wider than the table, which widens every other.
  TWideStringList wider;
  // Runs to 42 inclusive, which gives 43 cells, one more than the table has columns.
  for (int col = 0; col <= kSteps + 2; ++col) wider.Add(std::to_wstring(col));
  for (T2DStringArray* table : {&steps, &once}) {
    table->AddRowList(wider);
    // Column 42 exists in row 40 only because the wider row has just widened it.
    table->SetCell(kSteps + 2, kSteps, L"z");
  }
  CHECK(Dump(steps) == Dump(once));
  CHECK(steps.ColCount() == kSteps + 3);
  CHECK(&steps.GetRow(0) == &first);
  // 43 cells have 42 commas between them, one of which stands in "a,b".
  CHECK(JoinStrings(first, L",") == L"a,b" + std::wstring(kSteps + 1, L','));
}

TEST_CASE("a copied table has rows of its own") {
  T2DStringArray table;
  table.AddRow({L"a", L"b"});
  T2DStringArray copy = table;
  T2DStringArray assigned;
  assigned.AddRow({L"x"});
  // Replaces the row "x" as well as the width of one column.
  assigned = table;
  table.SetCell(0, 0, L"c");
  copy.SetCell(1, 0, L"d");
  assigned.AddRow({L"e", L"f", L"g"});
  CHECK(Dump(table) == L"c,b;");
  CHECK(Dump(copy) == L"a,d;");
  CHECK(Dump(assigned) == L"a,b,;e,f,g;");
  const T2DStringArray& same = assigned;
  // Assigning a table to itself must keep its rows.
  assigned = same;
  CHECK(Dump(assigned) == L"a,b,;e,f,g;");
}

TEST_CASE("a row's list stays with its row") {
  T2DStringArray table;
  table.AddRow({L"b"});
  table.AddRow({L"a"});
  // Holds "b", which the sort moves to row 1 and the deletion of "a" brings back to row 0. The
  // reference must follow it, also through the growth by 100 rows in between.
  const TWideStringList& row = table.GetRow(0);
  table.Sort({0});
  for (int more = 0; more < 100; ++more) table.AddRow({L"c"});
  table.DeleteRow(0);
  CHECK(JoinStrings(row, L",") == L"b");
  CHECK(&table.GetRow(0) == &row);
}

TEST_CASE("a table sorts by several columns") {
  T2DStringArray table;
  table.AddRow({L"b", L"x9"});
  table.AddRow({L"A", L"x9"});
  table.AddRow({L"B", L"x10"});
  table.AddRow({L"a", L"x10"});
  // Columns 7 and -1 do not exist and are skipped. "A" and "a" tie in column 0, so column 1
  // decides, and as plain text "x10" comes before "x9".
  table.Sort({7, -1, 0, 1});
  CHECK(Dump(table) == L"a,x10;A,x9;B,x10;b,x9;");
  // Natural order puts x9 before x10. Ties are then settled by column 0 descending, whose type is
  // missing and falls back to the default.
  table.SortTypedDir({1, 0}, {TCompareType::Natural}, {false, true});
  CHECK(Dump(table) == L"b,x9;A,x9;B,x10;a,x10;");
  // 256 sort columns are the limit, and the same column may be named more than once.
  CHECK_NOTHROW(table.Sort(std::vector(256, 0)));
  CHECK_THROWS_AS(table.Sort(std::vector(257, 0)), Exception);
}

TEST_CASE("a table sorts in natural order with the comparisons and swaps of the heap sort") {
  // Texts whose keys tie ignoring case, negative numbers, runs too long to pad, letters beyond ASCII and empty cells.
  constexpr std::wstring_view kTexts[] = {L"a9",   L"A09", L"a10",      L"-10",       L"-5",       L"b -5",
                                          L"b-5",  L"",    L"x1234567", L"x12345678", L"\u00e4b3", L"\u00c4B03",
                                          L"1;-0", L"z",   L"10.5",     L"10,5",      L"Teil 7"};
  constexpr int kCount = std::size(kTexts);
  T2DStringArray table;
  std::vector<std::vector<std::wstring>> rows;
  for (int row = 0; row < 300; ++row) {
    // The 17 texts are a prime number, so factors 7 and 11 still run through all of them, each in
    // its own order. Row 1 takes text 7 in the first column and text 11 in the second.
    const std::vector<std::wstring> cells{std::wstring(kTexts[row * 7 % kCount]),
                                          std::wstring(kTexts[row * 11 % kCount]),
                                          WideFormatStr(L"%d", {row * 37 % 101}), std::wstring(kTexts[row % kCount])};
    table.AddRow({cells[0], cells[1], cells[2], cells[3]});
    rows.push_back(cells);
  }
  const struct {
    std::vector<int> Columns;
    std::vector<bool> Descending;
    std::vector<TCompareType> Types;
  } cases[] = {
      {{0}, {}, {TCompareType::Natural}},
      {{3, 1}, {true}, {TCompareType{5}, TCompareType{3}}},
      {{0, 1, 9, 2, 3},
       {true, false, false, true},
       {TCompareType::Natural, TCompareType{4}, TCompareType::Natural, TCompareType::Number, TCompareType::Natural}},
  };
  for (const auto& each : cases) {
    CAPTURE(each.Columns.size());
    // Unlike the reference, this object does not sort until it is told to.
    LoggedTableSort sort(table, each.Columns, each.Descending, each.Types);
    sort.Sort();
    const ReferenceTableSort reference(rows, each.Columns, each.Descending, each.Types);
    // Makes sure that the logs compared below hold real work.
    REQUIRE(sort.CompareCount > 300);
    // The whole sequence has to agree, not just the final order: a heap sort is not stable, so the
    // place of tied rows depends on the calls made.
    CHECK(sort.Calls == reference.Calls);
    for (int row = 0; row < table.RowCount(); ++row)
      REQUIRE(std::ranges::equal(table.GetRow(row), reference.Rows[row]));
    // The table stays sorted for the next case, so the plain rows must start from the same order.
    rows = reference.Rows;
  }
}

TEST_CASE("a table's sort compares the texts that the table holds at the time") {
  const struct {
    std::string_view Change;
    std::function<void(T2DStringArray&)> Make;
    // What comparing rows 0 and 1 gives after the change. Before it the answer is -1, as x2 comes
    // before x10.
    int Order;
  } cases[] = {
      {"a cell is set", [](T2DStringArray& table) { table.SetCell(0, 0, L"x20"); }, 1},
      {"a cell gets a long text", [](T2DStringArray& table) { table.SetCell(0, 0, L"x10 y1 z1"); }, 1},
      {"another sort swaps the rows",
       [](T2DStringArray& table) { T2DStringArraySortObject(table, {0}, {}, {}).Swap(0, 1); }, 1},
      {"the table is assigned",
       [](T2DStringArray& table) {
         T2DStringArray other;
         other.AddRow({L"x10"});
         other.AddRow({L"x2"});
         table = other;
       },
       1},
      {"a row goes and another comes",
       [](T2DStringArray& table) {
         // The table has two rows again, now "x10" and "x1", so the row count alone would not
         // betray the change.
         table.DeleteRow(0);
         table.AddRow({L"x1"});
       },
       1},
      {"the column is emptied",
       [](T2DStringArray& table) {
         // Both cells come back empty and tie.
         table.SetColCount(0);
         table.SetColCount(1);
       },
       0},
  };
  for (const auto& each : cases) {
    CAPTURE(each.Change);
    T2DStringArray table;
    table.AddRow({L"x2"});
    table.AddRow({L"x10"});
    T2DStringArraySortObject sort(table, {0}, {}, {TCompareType::Natural});
    // Needed before the change, so that anything the sort remembers from it is out of date
    // afterwards.
    REQUIRE(sort.Compare(0, 1) == -1);
    each.Make(table);
    CHECK(sort.Compare(0, 1) == each.Order);
    CHECK(sort.Compare(1, 0) == -each.Order);
  }

  T2DStringArray table;
  table.AddRow({L"x2"});
  table.AddRow({L"x10"});
  T2DStringArraySortObject sort(table, {0}, {}, {TCompareType::Natural});
  REQUIRE(sort.Compare(0, 1) == -1);
  // The sort has already compared row 1, but must now report it as missing instead of answering
  // from memory. Swap makes the same check.
  table.DeleteRow(1);
  CHECK(Thrown([&] { sort.Compare(0, 1); }) == L"T2DStringArray, Indexfehler Row: Wert 1 liegt nicht zwischen 0 und 0");
  CHECK(Thrown([&] { sort.Swap(1, 0); }) == L"T2DStringArray, Indexfehler Row: Wert 1 liegt nicht zwischen 0 und 0");
  // Row 1 exists again with another text, and x2 comes after x1.
  table.AddRow({L"x1"});
  CHECK(sort.Compare(0, 1) == 1);
}

TEST_CASE("two sorts over one table keep their ranks apart") {
  T2DStringArray table;
  for (const auto& [number, letter] : {std::pair{L"2", L"a"}, {L"1", L"b"}, {L"3", L"c"}})
    table.AddRow({number, letter});
  T2DStringArraySortObject by_number(table, {0}, {}, {TCompareType::Natural});
  REQUIRE(by_number.Compare(0, 1) == 1);
  // Ranks the letters, which are in order, so no row moves.
  table.SortTyped({1}, {TCompareType::Natural});
  REQUIRE(Dump(table) == L"2,a;1,b;3,c;");
  // Still by number, 2 after 1, though the other sort ranked the same rows by letter in the
  // meantime.
  CHECK(by_number.Compare(0, 1) == 1);
  CHECK(by_number.Compare(2, 0) == 1);

  // Each of two sorts that take turns sees its own order.
  T2DStringArraySortObject by_letter(table, {1}, {true}, {TCompareType::Natural});
  // Descending, so "a" comes after "b".
  CHECK(by_letter.Compare(0, 1) == 1);
  CHECK(by_number.Compare(0, 1) == 1);
  CHECK(by_letter.Compare(1, 2) == 1);
  by_number.Sort();
  CHECK(Dump(table) == L"1,b;2,a;3,c;");
  by_letter.Sort();
  CHECK(Dump(table) == L"3,c;1,b;2,a;");
  // Row 0 now holds 3 and row 1 holds 1: the number sort follows rows that the letter sort has
  // moved.
  CHECK(by_number.Compare(0, 1) == 1);
}

TEST_CASE("a table's sort sees the cells as they are however often they change") {
  T2DStringArray table;
  for (const wchar_t* text : {L"x2", L"x10", L"x5"}) table.AddRow({text});
  T2DStringArraySortObject sort(table, {0}, {}, {TCompareType::Natural});
  REQUIRE(sort.Compare(0, 1) == -1);
  table.SetCell(0, 0, L"x3");
  REQUIRE(sort.Compare(0, 1) == -1);
  // No comparison looks at this change until the last line of the case.
  table.SetCell(0, 1, L"x1");
  // Many changes, each seen by a comparison that leaves row 1 alone.
  constexpr int kChanges = 1 << 16;
  for (int change = 0; change < kChanges; ++change) {
    table.SetCell(0, 2, change % 2 == 0 ? L"x4" : L"x40");
    // Row 0 holds x3, which comes before both x4 and x40.
    REQUIRE(sort.Compare(0, 2) == -1);
  }
  // x3 against x1: the early change to row 1 must not be lost among the later ones to row 2.
  CHECK(sort.Compare(0, 1) == 1);
}

}  // namespace bv::test
