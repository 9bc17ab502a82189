// A table of wide strings that checks every index and sorts its rows by several columns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/_4Sort.h"
#include "platform/core/StringList.h"

namespace bv {

class TCustom2DStringArray {
 public:
  virtual ~TCustom2DStringArray() = default;
  TCustom2DStringArray(const TCustom2DStringArray& other);
  TCustom2DStringArray& operator=(const TCustom2DStringArray& other);

  int ColCount() const { return col_count_; }
  int RowCount() const { return static_cast<int>(Rows.size()); }
  // New cells are empty. A negative count throws EListError. A count that there is no memory for throws the standard
  // library's exception (std::bad_alloc, or std::length_error beyond what a vector holds) and leaves the table as it
  // was. Growing a table one row or one column at a time costs, in all, little more than growing it at once.
  void SetColCount(int count);
  void SetRowCount(int count);

  // Throw Exception for a cell outside the table.
  const std::wstring& GetCell(int col, int row) const;
  void SetCell(int col, int row, std::wstring_view text);
  // Throws EListError for a row outside the table. The list, like a cell's text, stays with its row when rows are
  // sorted, added or deleted, and lives until its row is deleted or the table is cleared or assigned.
  const TWideStringList& GetRow(int row) const;

  // Sort the rows as T2DStringArraySortObject does.
  virtual void Sort(const std::vector<int>& columns);
  virtual void SortTyped(const std::vector<int>& columns, const std::vector<TCompareType>& compare_types);
  virtual void SortTypedDir(const std::vector<int>& columns, const std::vector<TCompareType>& compare_types,
                            const std::vector<bool>& descending);

  // Append rows, widening the table when they have more cells. They may come from this very table.
  virtual void AddRow(std::initializer_list<std::wstring_view> values);
  virtual void AddRowList(const TWideStringList& list);
  virtual void AppendTable(const TCustom2DStringArray& other);

  // The first row that begins with these values, of which those beyond the last column are ignored; -1 when none does.
  virtual int IndexOfRow(std::initializer_list<std::wstring_view> values) const;
  virtual int IndexOfRowList(const TWideStringList& list) const;

  // Removes the rows and keeps the columns.
  virtual void Clear();
  // Does nothing for a row outside the table.
  virtual void DeleteRow(int row);

 protected:
  TCustom2DStringArray() = default;

 private:
  friend class T2DStringArraySortObject;

  void CheckCell(int col, int row) const;
  void Append(TWideStringList row);
  // A row of ColCount empty cells.
  std::unique_ptr<TWideStringList> EmptyRow() const;
  // Gives the rows from `from_row` on exactly ColCount cells.
  void AdjustRows(int from_row);
  // Makes room for `count` rows, twice the present rows where there is room for them. Throws as SetRowCount does and
  // then changes nothing.
  void ReserveRows(std::size_t count);

  // Each row on its own, so that a sort moves no more than a pointer for it, and beside that pointer the rank that a
  // sort in natural order gives the row, so that a comparison and a swap find both in one place.
  struct Row {
    std::unique_ptr<TWideStringList> Cells;
    std::uint32_t SortRank = 0;
  };
  std::vector<Row> Rows;
  int col_count_ = 0;
  // Grows with every change of a text, of the shape or of the order of the rows, and when a sort writes its ranks into
  // the rows, so that a sort can tell whether the keys and ranks it holds still fit.
  std::uint64_t changes_ = 0;
};

// The class that users create.
class T2DStringArray : public TCustom2DStringArray {};

// Sorts the rows of a table by its `columns`, the most significant first; those outside the table are ignored.
class T2DStringArraySortObject : public TSortObject {
 public:
  static constexpr std::size_t kMaxColumns = 256;

  // A column without a flag ascends, one without a type compares as text ignoring case. Throws Exception when an array
  // has more than kMaxColumns entries.
  T2DStringArraySortObject(TCustom2DStringArray& table, std::vector<int> columns, std::vector<bool> descending,
                           std::vector<TCompareType> compare_types);

  void Swap(int i, int j) override;
  int Compare(int i, int j) override;
  int Count() override { return Table.RowCount(); }

  int ColumnCount() const { return static_cast<int>(Columns.size()); }

 private:
  // Before the first comparison in natural order: ranks every row by its key in each natural-order column.
  void RankRows();
  // Drops the ranks when someone else has changed the table since this sort last looked: from then on the cells are
  // compared as they are.
  void NoteChanges();

  TCustom2DStringArray& Table;
  std::vector<int> Columns;
  std::vector<bool> Descending;
  std::vector<TCompareType> CompareTypes;
  // For each sort column in natural order the rank of each row's key among all of them, equal for equal keys and
  // moved with its row, so that a comparison compares two numbers. The first such column keeps its ranks in the rows
  // themselves, in Row::SortRank, so its list stays empty, as do those of the other columns; all of them are dropped
  // once the table has changed under the sort, as it has when another sort has written its own ranks into the rows.
  std::vector<std::vector<std::uint32_t>> Ranks;
  int rows_rank_column_ = -1;  // the sort column whose ranks lie in the rows; -1 when none does
  bool ranking_tried_ = false;
  bool ranked_ = false;
  std::uint64_t seen_changes_;
};

}  // namespace bv
