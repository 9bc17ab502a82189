#include "platform/graphics/Canvas.h"

namespace bv {
namespace {

// Windows reads the first character even of an empty text, whose view may point nowhere.
int DrawView(HDC dc, std::wstring_view text, RECT& rect, UINT flags) {
  return DrawTextW(dc, text.empty() ? L"" : text.data(), static_cast<int>(text.size()), &rect,
                   flags & ~DT_MODIFYSTRING);
}

}  // namespace

TCanvas::TCanvas(HDC dc) : dc_(dc), saved_(dc) { SetBkMode(dc_, TRANSPARENT); }

void TCanvas::SetFont(const TFont& font) {
  const TFont still_selected = font_;
  font_ = font;
  ApplyFont();
}

void TCanvas::SetTextColor(TColor color) {
  font_.SetColor(color);
  ::SetTextColor(dc_, ColorToRGB(color));
}

void TCanvas::ApplyFont() const {
  if (GetCurrentObject(dc_, OBJ_FONT) != font_.Handle()) SelectObject(dc_, font_.Handle());
  ::SetTextColor(dc_, ColorToRGB(font_.Color()));
}

SIZE TCanvas::TextExtent(std::wstring_view text) const {
  ApplyFont();
  SIZE size{};
  if (!text.empty()) GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

int TCanvas::DrawString(std::wstring_view text, const RECT& rect, UINT flags) {
  ApplyFont();
  RECT area = rect;
  return DrawView(dc_, text, area, flags);
}

SIZE TCanvas::MeasureString(std::wstring_view text, int width, UINT flags) const {
  ApplyFont();
  RECT area{0, 0, width, 0};
  DrawView(dc_, text, area, flags | DT_CALCRECT);
  return {text.empty() ? 0 : RectWidth(area), RectHeight(area)};
}

void TCanvas::Fill(const RECT& rect, TColor color) {
  if (color == clNone || IsRectEmpty(&rect)) return;
  SetDCBrushColor(dc_, ColorToRGB(color));
  FillRect(dc_, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void TCanvas::Frame(const RECT& rect, TColor color) { Frame(rect, color, color); }

void TCanvas::Frame(const RECT& rect, TColor top_left, TColor bottom_right) {
  if (IsRectEmpty(&rect)) return;
  Fill({rect.left, rect.top, rect.right - 1, rect.top + 1}, top_left);
  Fill({rect.left, rect.top, rect.left + 1, rect.bottom - 1}, top_left);
  Fill({rect.right - 1, rect.top, rect.right, rect.bottom}, bottom_right);
  Fill({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottom_right);
}

void TCanvas::Line(POINT from, POINT to, TColor color) {
  if (color == clNone) return;
  const Selection pen(dc_, GetStockObject(DC_PEN));
  SetDCPenColor(dc_, ColorToRGB(color));
  MoveToEx(dc_, from.x, from.y, nullptr);
  LineTo(dc_, to.x, to.y);
}

void TCanvas::FocusRect(const RECT& rect) {
  // The dots invert what lies under them only with these two colours.
  const SavedDC saved(dc_);
  ::SetTextColor(dc_, ColorToRGB(clBlack));
  SetBkColor(dc_, ColorToRGB(clWhite));
  DrawFocusRect(dc_, &rect);
}

MeasuringCanvas::MeasuringCanvas(const TFont& font) : UniqueDC(CreateCompatibleDC(nullptr)), TCanvas(UniqueDC::Get()) {
  SetFont(font);
}

}  // namespace bv
