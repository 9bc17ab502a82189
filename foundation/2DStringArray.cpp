#include "foundation/2DStringArray.h"

#include <algorithm>
#include <new>
#include <utility>

#include "foundation/UnicodeHelper.h"
#include "foundation/WideFormat.h"
#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

void CheckRange(std::wstring_view axis, int index, int count) {
  if (index >= 0 && index < count) return;
  throw Exception(WideFormatStr(L"T2DStringArray, Indexfehler %s: Wert %d liegt nicht zwischen 0 und %d",
                                {axis, index, count - 1}));
}

// A cell's natural-order key in capitals, so that two keys compare by code unit as they would ignoring case, and its
// row. A short key is held here, so that sorting the keys reads no memory beside them; a longer one lies in a list.
struct RankedKey {
  static constexpr std::size_t kUnits = 14;
  static constexpr std::uint16_t kLong = 0xFFFF;

  std::wstring_view View(const std::vector<std::wstring>& long_keys) const {
    return Size == kLong ? std::wstring_view(long_keys[LongKey]) : std::wstring_view(Units, Size);
  }

  std::uint32_t Row;
  std::uint16_t Size;  // or kLong
  union {
    wchar_t Units[kUnits];
    std::uint32_t LongKey;  // its place in the list
  };
};

RankedKey MakeRankedKey(std::wstring_view cell, int row, std::vector<std::wstring>& long_keys) {
  std::wstring key = UpperCase(NaturalSortKey(cell));
  RankedKey ranked{.Row = static_cast<std::uint32_t>(row)};
  if (key.size() <= RankedKey::kUnits) {
    ranked.Size = static_cast<std::uint16_t>(key.size());
    std::ranges::copy(key, ranked.Units);
  } else {
    ranked.Size = RankedKey::kLong;
    ranked.LongKey = static_cast<std::uint32_t>(long_keys.size());
    long_keys.push_back(std::move(key));
  }
  return ranked;
}

}  // namespace

TCustom2DStringArray::TCustom2DStringArray(const TCustom2DStringArray& other) : col_count_(other.col_count_) {
  Rows.reserve(other.Rows.size());
  for (const Row& row : other.Rows) Rows.push_back({std::make_unique<TWideStringList>(*row.Cells)});
}

TCustom2DStringArray& TCustom2DStringArray::operator=(const TCustom2DStringArray& other) {
  if (this == &other) return *this;
  TCustom2DStringArray copy(other);
  Rows = std::move(copy.Rows);
  col_count_ = other.col_count_;
  ++changes_;
  return *this;
}

// Both counts change all or nothing. They grow in place where the room is there, and otherwise take room in steps
// that grow with the size, so that growing one step at a time costs about as much as growing at once. Undoing a growth
// only shrinks, which cannot fail.
void TCustom2DStringArray::SetColCount(int count) {
  if (count < 0) RaiseListIndexError(count);
  if (count == col_count_) return;
  // A table that at least doubles its columns takes exactly the room it needs in each row, as a vector would, and
  // fills it only once every row has found room; a smaller step lets each row's vector grow as it does, in place where
  // it can.
  const bool grows = count > col_count_;
  const bool doubles = count / 2 >= col_count_;
  if (grows) {
    auto grown = Rows.begin();
    try {
      for (; grown != Rows.end(); ++grown) {
        if (doubles) {
          grown->Cells->Reserve(count);
        } else {
          grown->Cells->SetCount(count);
        }
      }
    } catch (...) {
      std::for_each(Rows.begin(), grown, [this](const Row& row) {
        row.Cells->SetCount(col_count_);
        row.Cells->ShrinkToFit();
      });
      throw;
    }
  }
  col_count_ = count;
  ++changes_;
  // Rows that shrink, or that have only their room yet, get their cells now.
  if (!grows || doubles) AdjustRows(0);
}

void TCustom2DStringArray::SetRowCount(int count) {
  if (count < 0) RaiseListIndexError(count);
  const int old_count = RowCount();
  if (count <= old_count) {
    Rows.resize(count);
  } else {
    const std::size_t old_capacity = Rows.capacity();
    ReserveRows(count);
    try {
      while (RowCount() < count) Rows.push_back({EmptyRow()});
    } catch (...) {
      Rows.resize(old_count);
      if (Rows.capacity() != old_capacity) Rows.shrink_to_fit();
      throw;
    }
  }
  ++changes_;
}

void TCustom2DStringArray::ReserveRows(std::size_t count) {
  if (count <= Rows.capacity()) return;
  const std::size_t doubled = std::min(Rows.size() * 2, Rows.max_size());
  if (doubled > count) {
    try {
      Rows.reserve(doubled);
      return;
    } catch (const std::bad_alloc&) {
      // The count itself may still find room.
    }
  }
  Rows.reserve(count);
}

std::unique_ptr<TWideStringList> TCustom2DStringArray::EmptyRow() const {
  auto row = std::make_unique<TWideStringList>();
  row->SetCount(col_count_);
  return row;
}

// Cannot fail: it only removes cells, or adds them where their room was taken before.
void TCustom2DStringArray::AdjustRows(int from_row) {
  for (int row = from_row; row < RowCount(); ++row) Rows[row].Cells->SetCount(col_count_);
}

void TCustom2DStringArray::CheckCell(int col, int row) const {
  CheckRange(L"Col", col, ColCount());
  CheckRange(L"Row", row, RowCount());
}

const std::wstring& TCustom2DStringArray::GetCell(int col, int row) const {
  CheckCell(col, row);
  return (*Rows[row].Cells)[col];
}

void TCustom2DStringArray::SetCell(int col, int row, std::wstring_view text) {
  CheckCell(col, row);
  ++changes_;
  Rows[row].Cells->Put(col, text);
}

const TWideStringList& TCustom2DStringArray::GetRow(int row) const { return *Rows[CheckIndex(row, Rows.size())].Cells; }

void TCustom2DStringArray::Sort(const std::vector<int>& columns) {
  T2DStringArraySortObject(*this, columns, {}, {}).Sort();
}

void TCustom2DStringArray::SortTyped(const std::vector<int>& columns, const std::vector<TCompareType>& compare_types) {
  T2DStringArraySortObject(*this, columns, {}, compare_types).Sort();
}

void TCustom2DStringArray::SortTypedDir(const std::vector<int>& columns, const std::vector<TCompareType>& compare_types,
                                        const std::vector<bool>& descending) {
  T2DStringArraySortObject(*this, columns, descending, compare_types).Sort();
}

void TCustom2DStringArray::Append(TWideStringList row) {
  SetColCount(std::max(ColCount(), row.Count()));
  ++changes_;
  row.SetSorted(false);
  row.SetCount(ColCount());
  Rows.push_back({std::make_unique<TWideStringList>(std::move(row))});
}

void TCustom2DStringArray::AddRow(std::initializer_list<std::wstring_view> values) { Append(values); }

void TCustom2DStringArray::AddRowList(const TWideStringList& list) { Append(list); }

void TCustom2DStringArray::AppendTable(const TCustom2DStringArray& other) {
  SetColCount(std::max(ColCount(), other.ColCount()));
  const int count = other.RowCount();
  for (int row = 0; row < count; ++row) Append(other.GetRow(row));
}

int TCustom2DStringArray::IndexOfRow(std::initializer_list<std::wstring_view> values) const {
  return IndexOfRowList(values);
}

int TCustom2DStringArray::IndexOfRowList(const TWideStringList& list) const {
  const auto compared_end = list.begin() + std::min(ColCount(), list.Count());
  const auto found = std::ranges::find_if(
      Rows, [&](const Row& row) { return std::equal(list.begin(), compared_end, row.Cells->begin()); });
  return found == Rows.end() ? -1 : static_cast<int>(found - Rows.begin());
}

void TCustom2DStringArray::Clear() {
  ++changes_;
  Rows.clear();
}

void TCustom2DStringArray::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  ++changes_;
  Rows.erase(Rows.begin() + row);
}

T2DStringArraySortObject::T2DStringArraySortObject(TCustom2DStringArray& table, std::vector<int> columns,
                                                   std::vector<bool> descending,
                                                   std::vector<TCompareType> compare_types)
    : Table(table),
      Columns(std::move(columns)),
      Descending(std::move(descending)),
      CompareTypes(std::move(compare_types)),
      seen_changes_(table.changes_) {
  if (std::max({Columns.size(), Descending.size(), CompareTypes.size()}) > kMaxColumns) {
    throw Exception(WideFormatStr(L"T2DStringArray, mehr als %d Sortierspalten", {kMaxColumns}));
  }
  Descending.resize(Columns.size(), false);
  CompareTypes.resize(Columns.size(), TCompareType::TextNoCase);
  Ranks.resize(Columns.size());
}

void T2DStringArraySortObject::RankRows() {
  ranking_tried_ = true;
  // The ranks written into the rows are a change of the table for every other sort over it, which then compares the
  // cells in place of ranks that are no longer its own.
  seen_changes_ = ++Table.changes_;
  const int count = Table.RowCount();
  std::vector<RankedKey> ranked(count);
  for (int k = 0; k < ColumnCount(); ++k) {
    if (!IsNaturalOrder(CompareTypes[k]) || Columns[k] < 0 || Columns[k] >= Table.ColCount()) continue;
    std::vector<std::wstring> long_keys;
    for (int row = 0; row < count; ++row) {
      ranked[row] = MakeRankedKey((*Table.Rows[row].Cells)[Columns[k]], row, long_keys);
    }
    // Sorting the keys by value reads memory in order, which the heap sort over the rows does not.
    const auto view = [&long_keys](const RankedKey& key) { return key.View(long_keys); };
    std::ranges::sort(ranked, {}, view);
    const bool in_rows = rows_rank_column_ < 0;
    if (in_rows) {
      rows_rank_column_ = k;
    } else {
      Ranks[k].resize(count);
    }
    std::uint32_t rank = 0;
    for (int i = 0; i < count; ++i) {
      if (i > 0 && view(ranked[i - 1]) != view(ranked[i])) ++rank;
      (in_rows ? Table.Rows[ranked[i].Row].SortRank : Ranks[k][ranked[i].Row]) = rank;
    }
  }
  ranked_ = true;
}

void T2DStringArraySortObject::NoteChanges() {
  if (Table.changes_ == seen_changes_) return;
  seen_changes_ = Table.changes_;
  if (std::exchange(ranked_, false)) Ranks.assign(Columns.size(), {});
}

void T2DStringArraySortObject::Swap(int i, int j) {
  TSortObject::Swap(i, j);
  for (const int row : {i, j}) CheckRange(L"Row", row, Table.RowCount());
  NoteChanges();
  std::swap(Table.Rows[i], Table.Rows[j]);
  for (std::vector<std::uint32_t>& ranks : Ranks) {
    if (!ranks.empty()) std::swap(ranks[i], ranks[j]);
  }
  // The ranks have moved with their rows, so they still fit.
  seen_changes_ = ++Table.changes_;
}

int T2DStringArraySortObject::Compare(int i, int j) {
  TSortObject::Compare(i, j);
  NoteChanges();
  for (int k = 0; k < ColumnCount(); ++k) {
    const int col = Columns[k];
    if (col < 0 || col >= Table.ColCount()) continue;
    if (IsNaturalOrder(CompareTypes[k]) && !ranking_tried_) RankRows();
    int order = 0;
    if (ranked_ && (k == rows_rank_column_ || !Ranks[k].empty())) {
      for (const int row : {i, j}) CheckRange(L"Row", row, Table.RowCount());
      const auto rank_of = [&](int row) { return k == rows_rank_column_ ? Table.Rows[row].SortRank : Ranks[k][row]; };
      const std::uint32_t a = rank_of(i), b = rank_of(j);
      order = (a > b) - (a < b);
    } else {
      order = CompareTyped(Table.GetCell(col, i), Table.GetCell(col, j), CompareTypes[k]);
    }
    if (order != 0) return Descending[k] ? -order : order;
  }
  return 0;
}

}  // namespace bv
