/*
 * Checks the rows of trees and string grids without input from mouse or keyboard: indexes,
 * selection, sorting, column widths and row heights. Expected sizes are measured with the tree's
 * own font, so they hold for whatever font the machine supplies. The first test compares the tree
 * with a simple list through a long random sequence; the others set up a few rows by hand.
 */
#include <random>

#include "platform/core/Exception.h"
#include "tests/support/Grids.h"
#include "tests/support/Leaks.h"

namespace bv::test {
namespace {

// Joins the texts of all rows from top to bottom, children after their parent and collapsed ones
// included. An empty tree gives an empty string.
std::wstring Texts(const TTree& tree) {
  std::wstring texts;
  for (const TTreeItem* row = tree.Items().Find(0); row; row = row->Next()) texts += row->Text();
  return texts;
}

int TextWidth(const TTree& tree, std::wstring_view text) { return MeasuringCanvas(tree.Font()).TextExtent(text).cx; }

}  // namespace

TEST_CASE("indexes agree with a plain list while rows are added, deleted, expanded and collapsed") {
  const auto tree = CreateScoped<TTree>();
  TTreeItems& items = tree->Items();
  std::vector<TTreeItem*> all;
  // The fixed seed repeats the same sequence in each run, so a failure can be reproduced.
  std::minstd_rand random(1);
  for (int step = 0; step < 600; ++step) {
    const auto at = all.empty() ? all.end() : all.begin() + random() % all.size();
    TTreeItem* row = all.empty() ? nullptr : *at;
    // Finds the end of the picked row's subtree: the first later row that is not deeper. With
    // levels 0 1 2 1 0 and the second row picked, it is the fourth row, so [at, end) holds the row
    // and its one child.
    const auto end =
        row ? std::find_if(at + 1, all.end(), [&](auto* each) { return each->Level() <= row->Level(); }) : at;
    const auto action = random() % 10;
    // Out of ten steps, on average two add a top-level row, four add a child, three toggle a row
    // and one deletes. An empty tree always gets a row.
    if (!row || action < 2) {
      all.push_back(&items.Add());
    } else if (action < 6) {
      // A new child becomes the last one of its parent, which in the flat list is the place just
      // behind the whole subtree.
      all.insert(end, &items.Add(row));
    } else if (action < 9) {
      row->SetExpanded(!row->Expanded());
    } else {
      all.erase(at, end);
      items.Delete(*row);
    }

    int displayed = 0;
    bool agree = items.Count() == std::ssize(all);
    for (int index = 0; TTreeItem * each : all) {
      agree &= items.Find(index) == each && each->Index() == index;
      ++index;
      // Climbs to the nearest collapsed ancestor. A row is displayed when there is none; its own
      // state does not matter, as it hides just its children.
      const TTreeItem* collapsed = each->Parent();
      while (collapsed && collapsed->Expanded()) collapsed = collapsed->Parent();
      if (collapsed) continue;
      agree &= items.Find(displayed, RowScope::Displayed) == each && each->Index(RowScope::Displayed) == displayed;
      ++displayed;
    }
    // One assertion for each step instead of several for each row. It ends the test, because later
    // steps build on this state.
    REQUIRE(agree);
    REQUIRE(items.Count(RowScope::Displayed) == displayed);
  }
  // Guards the test itself: a tree that stayed tiny would prove little.
  CHECK(items.Count() > 100);
}

TEST_CASE("deleting a row takes those below it out of the selection and the focus") {
  const auto tree = CreateScoped<TTree>();
  tree->SetMultiSelect(true);
  TTreeItem& parent = tree->Items().Add();
  TTreeItem& child = tree->Items().Add(&parent);
  // Three rows are selected. Deleting the parent takes two of them away, and the focus on the
  // child ends up nowhere instead of on a neighbour.
  for (TTreeItem* row : {&parent, &child, &tree->Items().Add()}) row->SetSelected(true);
  tree->SetFocusedItem(&child);
  tree->Items().Delete(parent);
  CHECK(tree->Selection().Count() == 1);
  CHECK(tree->FocusedItem() == nullptr);
}

TEST_CASE("cells outside a grid read empty and cannot be written, and those cut off do not come back") {
  const auto grid = CreateScoped<TTreeStringGrid>();
  grid->SetColCount(2);
  grid->SetRowCount(2);
  grid->SetCell(1, 0, L"x");
  grid->SetCell(0, 1, L"y");
  CHECK(grid->Cell(2, 0) + grid->Cell(0, -1) == L"");
  CHECK_THROWS_AS(grid->SetCell(2, 0, L"x"), EListError);
  CHECK_THROWS_AS(grid->SetCell(0, 2, L"x"), EListError);
  // Shrinks to a single cell and grows back to two by two. The cells in the second column and
  // second row must come back empty.
  for (const int count : {1, 2}) {
    grid->SetColCount(count);
    grid->SetRowCount(count);
  }
  CHECK(grid->Cell(1, 0) + grid->Cell(0, 1) == L"");
}

TEST_CASE("sorting orders each level, ignoring case and mark-up, and keeps equal rows in order") {
  const auto tree = CreateScoped<TTree>();
  TTreeItem& parent = tree->Items().Add(nullptr, {L"b"});
  for (const auto* text : {L"2", L"1"}) tree->Items().Add(&parent, {text});
  for (const auto* text : {L"B", L"a"}) tree->Items().Add(nullptr, {text});
  tree->Items().Add(nullptr, {L"<b>c</b>"}).SetIsHtml(true);
  tree->Sort({});
  // "b" was added before "B" and stays in front of it, since they are equal without case. The HTML
  // row sorts as "c"; by its raw text the "<" would put it first.
  CHECK(Texts(*tree) == L"ab12B<b>c</b>");
  tree->Sort({.Descending = true});
  // Descending reverses the levels but not equal rows: "b" still precedes "B".
  CHECK(Texts(*tree) == L"<b>c</b>b21Ba");
  CHECK(parent.Index() == 1);

  // An exception from the comparison reaches the caller and leaves the order as it was.
  CHECK_THROWS(tree->Items().Sort([](auto&, auto&) -> bool { throw Exception(L"nein"); }));
  CHECK(Texts(*tree) == L"<b>c</b>b21Ba");
}

TEST_CASE("an auto-sized column follows its widest cell, after the update if one is under way") {
  const auto grid = CreateScoped<TTreeStringGrid>();
  grid->SetColCount(1);
  THeaderSection& column = grid->Header().Section(0);
  column.SetAutoSize(true);
  grid->Items().Add(nullptr, {L"Welle"});
  // The space a column adds around its text, taken once here and expected to stay the same for all
  // later texts and font sizes.
  const int margins = column.Width() - TextWidth(*grid, L"Welle");
  const auto fits = [&](std::wstring_view text) { return column.Width() == TextWidth(*grid, text) + margins; };

  grid->BeginUpdate();
  TTreeItem& widest = grid->Items().Add(nullptr, {L"Stirnradgetriebe"});
  // Inside the update the column still has the old width, although the wider row exists already.
  CHECK(fits(L"Welle"));
  grid->EndUpdate();
  CHECK(fits(L"Stirnradgetriebe"));
  widest.SetText(0, L"Stirnrad");
  CHECK(fits(L"Stirnrad"));
  // The text is measured anew with the larger font, so the column must have grown along with it.
  grid->Font().SetSize(14);
  CHECK(fits(L"Stirnrad"));
  grid->Items().Delete(widest);
  CHECK(fits(L"Welle"));
}

TEST_CASE("multi-line and HTML rows grow to their content, and wrapped ones follow their column") {
  const auto grid = CreateScoped<TTreeStringGrid>();
  grid->SetColCount(1);
  const int line = MeasuringCanvas(grid->Font()).TextExtent(L"W").cy;
  grid->SetDefaultRowHeight(line + 2);
  grid->SetOnPicture(RedSquare);
  TTreeItem& row = grid->Items().Add(nullptr, {L"Welle Welle\r\nRad"});
  const auto content_height = [&] { return grid->Metrics().RowHeight(row) - 2; };

  // Two pixels of the row height are not content. Without multi-line the break in the text counts
  // for nothing and one line remains.
  CHECK(content_height() == line);
  row.SetMultiLine(true);
  CHECK(content_height() == 2 * line);
  row.SetWordWrap(true);
  // The column is exactly as wide as the text, but its margins take part of that, so "Welle Welle"
  // breaks in two and "Rad" makes the third line.
  grid->Header().Section(0).SetWidth(TextWidth(*grid, L"Welle Welle"));
  CHECK(content_height() == 3 * line);
  row.SetIsHtml(true);
  row.SetText(0, L"<img src=\"x\">");
  // The height of the picture that RedSquare supplies, which takes the place of the text.
  CHECK(content_height() == 30);
}

TEST_CASE("trees leave nothing behind") {
  const auto form = CreateScoped<TForm>();
  ShowAndWait(*form);
  CheckNoLeaks([&] {
    const auto grid = CreateScoped<TTreeStringGrid>();
    grid->SetParent(form.Get());
    grid->SetHeaderHeight(20);
    grid->SetColCount(2);
    grid->SetRowCount(30);
    grid->Items()[1].SetIsHtml(true);
    grid->SetCell(0, 1, L"<b>fett</b>");
    // The editor is left open on purpose, so that destroying the grid has to clean it up too.
    grid->View().EditCell(grid->Items()[0], 0);
    grid->Update();
  });
}

}  // namespace bv::test
