/*
 * Holds the column sections and mirrors the visible ones in a Windows header control. A change to
 * a section or to the sort mark goes through SectionsChanged, which refills the window, repaints
 * and fires OnChange; what the user does comes back through Reflected. The exchanging_ flag keeps
 * these two directions from answering each other. Hidden sections have no item in the window, so
 * an item index there is a position in Spans(), and must be translated to a column before use.
 */
#include "platform/widgets/grid/Header.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/styles/ThemeEngine.h"

namespace bv {
namespace {

constexpr int kTitleMargin = 6;
constexpr int kSortArrowHeight = 4;

int FormatOf(TAlignment alignment) {
  return alignment == taCenter ? HDF_CENTER : alignment == taRightJustify ? HDF_RIGHT : HDF_LEFT;
}

// Draws the arrow at the right end of `area`, and takes its room off that.
void DrawSortArrow(TCanvas& canvas, RECT& area, bool descending, TColor color) {
  const int height = ScalePixels(kSortArrowHeight);
  const int middle = area.right - height;
  const int top = Centered({0, height}, area).top;
  for (int line = 0; line < height; ++line) {
    const int reach = descending ? height - 1 - line : line;
    canvas.Fill({middle - reach, top + line, middle + reach + 1, top + line + 1}, color);
  }
  // The arrow is 2 * height - 1 wide, so at height 4 it fills 7 of the 12 pixels taken, and 5 stay
  // free between it and the title.
  area.right -= 3 * height;
}

}  // namespace

void THeaderSection::SetText(std::wstring_view text) {
  if (AssignIfChanged(text_, text)) header_.SectionsChanged();
}

// A negative width becomes 0. Such a section still counts as visible and keeps its place in
// Spans(), with Left equal to Right.
void THeaderSection::SetWidth(int width) {
  if (AssignIfChanged(width_, std::max(0, width))) header_.SectionsChanged();
}

void THeaderSection::SetVisible(bool visible) {
  if (AssignIfChanged(visible_, visible)) header_.SectionsChanged();
}

void THeaderSection::SetAlignment(TAlignment alignment) {
  if (AssignIfChanged(alignment_, alignment)) header_.SectionsChanged();
}

void THeaderSection::SetAutoSize(bool auto_size) {
  if (AssignIfChanged(auto_size_, auto_size)) header_.SectionsChanged();
}

void THeaderSection::SetOwnerDraw(bool owner_draw) {
  if (AssignIfChanged(owner_draw_, owner_draw)) header_.SectionsChanged();
}

// Sections come and go only at the end of a deque, so references to the remaining ones stay valid.
// OnChange fires even when the count stays the same.
void THeader::SetSectionCount(int count) {
  if (count < 0) RaiseListIndexError(count);
  while (SectionCount() < count) sections_.emplace_back(*this);
  while (SectionCount() > count) sections_.pop_back();
  SectionsChanged();
}

THeaderSection& THeader::Section(int index) { return sections_[CheckIndex(index, sections_.size())]; }

// Widths of 50, 30 (hidden) and 20 give {0, 0, 50} and {2, 50, 70}: the hidden section takes no
// room, but the column numbers still count it.
std::vector<ColumnSpan> THeader::Spans() const {
  std::vector<ColumnSpan> spans;
  for (int column = 0, left = 0; column < SectionCount(); ++column) {
    if (!sections_[column].Visible()) continue;
    left = spans.emplace_back(ColumnSpan{column, left, left + sections_[column].Width()}).Right;
  }
  return spans;
}

void THeader::SetSortMark(std::optional<SortOrder> mark) {
  if (AssignIfChanged(sort_mark_, mark)) SectionsChanged();
}

void THeader::ScaleBy(int multiplier, int divisor) {
  TControl::ScaleBy(multiplier, divisor);
  // Each width that changes fires OnChange by itself, so an owner that does costly work there
  // should hold it back meanwhile, as TTree::ScaleBy does.
  for (THeaderSection& section : sections_) section.SetWidth(MulDiv(section.Width(), multiplier, divisor));
}

void THeader::SectionsChanged() {
  // During an exchange the window already has the new width, so only the repaint and the event
  // remain to be done.
  if (!exchanging_) FillWindow();
  Invalidate();
  Fire(OnChange, *this);
}

void THeader::FillWindow() {
  // Changes made before the window exists are not lost, as WindowCreated calls this again.
  if (!HandleAllocated()) return;
  // The messages below make the control send notifications of its own, which Reflected must not
  // take for the user's.
  const ScopedValue exchanging(exchanging_, true);
  const std::vector<ColumnSpan> spans = Spans();
  // Surplus items are deleted from the end, so the indexes of the others hold.
  auto present = static_cast<std::size_t>(Send(HDM_GETITEMCOUNT));
  while (present > spans.size()) Send(HDM_DELETEITEM, --present);
  for (std::size_t at = 0; at < spans.size(); ++at) {
    const THeaderSection& section = sections_[spans[at].Column];
    // A copy, because pszText needs a writable buffer; it must live until the message has been
    // sent.
    std::wstring text = section.Text();
    HDITEMW item{.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT,
                 .cxy = section.Width(),
                 .pszText = text.data(),
                 .fmt = HDF_STRING | FormatOf(section.Alignment())};
    if (sort_mark_ && sort_mark_->Column == spans[at].Column) {
      item.fmt |= sort_mark_->Descending ? HDF_SORTDOWN : HDF_SORTUP;
    }
    // With 2 items present and 3 spans, items 0 and 1 are overwritten and item 2 is inserted.
    Send(at < present ? HDM_SETITEMW : HDM_INSERTITEMW, at, reinterpret_cast<LPARAM>(&item));
  }
}

void THeader::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = WC_HEADERW;
  params.Style |= HDS_HORZ | HDS_BUTTONS | HDS_FULLDRAG;
}

std::optional<LRESULT> THeader::Reflected(const Message& message) {
  if (message.Id != WM_NOTIFY || exchanging_) return TControl::Reflected(message);
  const UINT code = reinterpret_cast<const NMHDR*>(message.LParam)->code;
  // The code has to be checked before the cast below, since other notifications need not carry an
  // NMHEADERW.
  if (code != HDN_BEGINTRACKW && code != HDN_ITEMCHANGEDW && code != HDN_ITEMCLICKW) return std::nullopt;

  const auto& notice = *reinterpret_cast<const NMHEADERW*>(message.LParam);
  const std::vector<ColumnSpan> spans = Spans();
  const int column = spans[CheckIndex(notice.iItem, spans.size())].Column;
  // A result of TRUE keeps the control from starting the drag, which is how an auto-sized column
  // resists resizing.
  if (code == HDN_BEGINTRACKW) return Section(column).AutoSize();
  if (code == HDN_ITEMCLICKW) {
    Fire(OnSectionClick, *this, column);
  } else if (notice.pitem && (notice.pitem->mask & HDI_WIDTH)) {
    // Without the flag, SetWidth would rewrite all items while the control is still reporting this
    // one. OnChange fires all the same, so the tree follows the drag.
    const ScopedValue exchanging(exchanging_, true);
    Section(column).SetWidth(notice.pitem->cxy);
  }
  return 0;
}

bool THeader::PaintsItself() const { return HasStyledPart(StyledPart::HeaderItem); }

void THeader::Paint(TCanvas& canvas) {
  RECT rest = ClientRect();
  for (const ColumnSpan& span : Spans()) {
    const RECT rect{span.Left, 0, span.Right, rest.bottom};
    // What is left of `rest` after the last span is the empty end of the header, painted below as
    // an item without a title.
    rest.left = rect.right;
    StyledLook look;
    if (span.Column == hot_section_) look.State = hot_pressed_ ? StyledState::Pressed : StyledState::Hot;
    DrawStyledPart(canvas, StyledPart::HeaderItem, look, rect);

    const TColor color = StyledTextColor(StyledPart::HeaderItem, look).value_or(clBtnText);
    RECT title = Shrunk(rect, ScalePixels(kTitleMargin), 0);
    // Must come before the text is drawn, as it narrows `title` so that a long text ends short of
    // the arrow.
    if (sort_mark_ && sort_mark_->Column == span.Column) DrawSortArrow(canvas, title, sort_mark_->Descending, color);
    const THeaderSection& section = Section(span.Column);
    canvas.SetTextColor(color);
    canvas.DrawString(section.Text(), title,
                      AlignmentFlag(section.Alignment()) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (!IsRectEmpty(&rest)) DrawStyledPart(canvas, StyledPart::HeaderItem, {}, rest);
}

void THeader::MouseDown(const MouseEvent& event) {
  TrackMouse(event);
  TControl::MouseDown(event);
}

void THeader::MouseMove(const MouseEvent& event) {
  TrackMouse(event);
  TControl::MouseMove(event);
}

void THeader::MouseUp(const MouseEvent& event) { TrackMouse(event); }

// The point lies outside the window, so the hit test finds no title; with no button given either,
// both hot fields are reset.
void THeader::MouseLeave() { TrackMouse({.At = {-1, -1}}); }

void THeader::TrackMouse(const MouseEvent& event) {
  if (!PaintsItself()) return;
  HDHITTESTINFO hit{.pt = event.At};
  Send(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  const std::vector<ColumnSpan> spans = Spans();
  // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
  const bool on_title = (hit.flags & HHT_ONHEADER) && static_cast<std::size_t>(hit.iItem) < spans.size();
  const bool moved = AssignIfChanged(hot_section_, on_title ? spans[hit.iItem].Column : -1);
  // The assignment stands before `|| moved` so that it always runs; the other way round, a move to
  // another title would skip storing the button's state.
  if (AssignIfChanged(hot_pressed_, event.Shift.Has(ShiftKey::LeftButton)) || moved) Invalidate();
}

}  // namespace bv
