#include "platform/widgets/StringGrid.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr SIZE kGridSize{320, 120};
constexpr int kDefaultCount = 5;
constexpr int kDefaultColWidth = 64;
constexpr int kHeadingIndent = 5;

}  // namespace

TStringGrid::TStringGrid()
    : TControl({}, kGridSize), col_widths_(kDefaultCount, kDefaultColWidth), row_count_(kDefaultCount) {
  SetTabStop(true);
  SetColor(clWindow);
}

void TStringGrid::SetColCount(int count) {
  if (count == ColCount()) return;
  col_widths_.resize(std::max(count, 1), kDefaultColWidth);
  DropCellsOutside();
  RecreateWindow();
}

void TStringGrid::SetRowCount(int count) {
  const int previous = std::exchange(row_count_, std::max(count, 1));
  if (row_count_ < previous) DropCellsOutside();
  SetFixedRows(fixed_rows_);
  Send(LVM_SETITEMCOUNT, row_count_ - fixed_rows_, LVSICF_NOSCROLL);
}

void TStringGrid::SetFixedRows(int count) {
  if (AssignIfChanged(fixed_rows_, std::clamp(count, 0, row_count_))) RecreateWindow();
}

void TStringGrid::SetColWidth(int column, int width) {
  col_widths_[CheckIndex(column, col_widths_.size())] = width;
  Send(LVM_SETCOLUMNWIDTH, column, ScalePixels(width));
}

void TStringGrid::DropCellsOutside() {
  std::erase_if(cells_, [this](const auto& cell) {
    const auto [column, row] = cell.first;
    return column >= ColCount() || row >= row_count_;
  });
}

TStringGrid::Position TStringGrid::Checked(int column, int row) const {
  return {CheckIndex(column, col_widths_.size()), CheckIndex(row, row_count_)};
}

std::string TStringGrid::Cell(int column, int row) const {
  const auto found = cells_.find(Checked(column, row));
  return found == cells_.end() ? std::string() : found->second;
}

void TStringGrid::SetCell(int column, int row, std::string_view text) {
  if (!AssignIfChanged(cells_[Checked(column, row)], text)) return;
  if (row < fixed_rows_) {
    SendHeading(column);
  } else {
    Send(LVM_REDRAWITEMS, row - fixed_rows_, row - fixed_rows_);
  }
}

void TStringGrid::CreateParams(WindowParams& params) const {
  TControl::CreateParams(params);
  params.SystemClass = WC_LISTVIEWW;
  params.Style |= LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
  if (fixed_rows_ == 0) params.Style |= LVS_NOCOLUMNHEADER;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TStringGrid::WindowCreated() {
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  for (int column = 0; column < ColCount(); ++column) {
    const LVCOLUMNW description{.mask = LVCF_WIDTH, .cx = ScalePixels(col_widths_[column])};
    Send(LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&description));
    SendHeading(column);
  }
  FitHeader();
  Send(LVM_SETITEMCOUNT, row_count_ - fixed_rows_);
}

HWND TStringGrid::Header() const { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }

void TStringGrid::SendColors() {
  Send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(ColorToRGB(Color())));
  Send(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(ColorToRGB(Color())));
  Send(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(ColorToRGB(Font().Color())));
}

// Windows' header knows one line. For more it is drawn here, and its text serves screen readers only.
void TStringGrid::SendHeading(int column) {
  if (!Header()) return;
  std::wstring text;
  for (int row = 0; row < fixed_rows_; ++row) text += (row > 0 ? L" " : L"") + AnsiToWide(Cell(column, row));
  const HDITEMW heading{
      .mask = HDI_TEXT | HDI_FORMAT, .pszText = text.data(), .fmt = fixed_rows_ > 1 ? HDF_OWNERDRAW : HDF_STRING};
  SendMessageW(Header(), HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&heading));
}

// The header takes its height from its font.
void TStringGrid::FitHeader() {
  SendColors();
  if (fixed_rows_ < 2 || !Header()) return;
  TFont tall = Font();
  tall.SetHeight(fixed_rows_ * MeasuringCanvas(Font()).TextExtent(L" ").cy);
  SendMessageW(Header(), WM_SETFONT, reinterpret_cast<WPARAM>(tall.Handle()), TRUE);
  header_font_ = tall;
  // The list asks for that height when the header appears.
  const LONG style = GetWindowLongW(ExistingHandle(), GWL_STYLE);
  SetWindowLongW(ExistingHandle(), GWL_STYLE, style | LVS_NOCOLUMNHEADER);
  SetWindowLongW(ExistingHandle(), GWL_STYLE, style);
}

void TStringGrid::DrawHeading(const DRAWITEMSTRUCT& request) {
  TCanvas canvas(request.hDC);
  canvas.SetFont(Font());
  const RECT area = Shrunk(request.rcItem, ScalePixels(kHeadingIndent), 1);
  const SIZE cell{RectWidth(area), RectHeight(area) / fixed_rows_};
  for (int row = 0; row < fixed_rows_; ++row) {
    canvas.DrawString(AnsiToWide(Cell(static_cast<int>(request.itemID), row)),
                      RectAt({area.left, area.top + row * cell.cy}, cell),
                      DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

LRESULT TStringGrid::WndProc(const Message& message) {
  const auto* request = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
  if (message.Id != WM_DRAWITEM || request->CtlType != ODT_HEADER) return TControl::WndProc(message);
  DrawHeading(*request);
  return TRUE;
}

std::optional<LRESULT> TStringGrid::Reflected(const Message& message) {
  if (message.Id != WM_NOTIFY || reinterpret_cast<const NMHDR*>(message.LParam)->code != LVN_GETDISPINFOW) {
    return TControl::Reflected(message);
  }
  LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(message.LParam)->item;
  if (item.mask & LVIF_TEXT) {
    const auto found = cells_.find({item.iSubItem, item.iItem + fixed_rows_});
    lstrcpynW(item.pszText, found == cells_.end() ? L"" : AnsiToWide(found->second).c_str(), item.cchTextMax);
  }
  return 0;
}

}  // namespace bv
