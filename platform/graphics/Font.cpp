#include "platform/graphics/Font.h"

#include "platform/core/Component.h"
#include "platform/core/Text.h"
#include "platform/graphics/DeviceContext.h"

namespace bv {
namespace {

constexpr int kPointsPerInch = 72;

// The pitches are listed in the order of TFontPitch.
constexpr BYTE kWindowsPitches[] = {DEFAULT_PITCH, VARIABLE_PITCH, FIXED_PITCH};

TFontPitch PitchOf(const LOGFONTW& description) {
  switch (description.lfPitchAndFamily & (VARIABLE_PITCH | FIXED_PITCH)) {
    case VARIABLE_PITCH: return fpVariable;
    case FIXED_PITCH: return fpFixed;
    default: return fpDefault;
  }
}

}  // namespace

TFont::TFont() = default;

TFont::TFont(const LOGFONTW& description)
    : data_{.Name = std::wstring(TextWithin(description.lfFaceName, LF_FACESIZE)),
            .Extent = description.lfHeight,
            .InPoints = false,
            .Charset = description.lfCharSet,
            .Pitch = PitchOf(description)} {
  data_.Style.Set(fsBold, description.lfWeight >= FW_BOLD);
  data_.Style.Set(fsItalic, description.lfItalic != 0);
  data_.Style.Set(fsUnderline, description.lfUnderline != 0);
  data_.Style.Set(fsStrikeOut, description.lfStrikeOut != 0);
}

TFont::TFont(const TFont& other) : data_(other.data_), handle_(other.SharedHandle()) {}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): equal values are left alone
TFont& TFont::operator=(const TFont& other) {
  if (AssignIfChanged(data_, other.data_)) Changed(other.SharedHandle());
  return *this;
}

bool TFont::operator==(const TFont& other) const { return data_ == other.data_; }

void TFont::SetName(std::wstring_view name) {
  if (AssignIfChanged(data_.Name, name)) Changed();
}

int TFont::Size() const {
  return data_.InPoints ? data_.Extent : -MulDiv(data_.Extent, kPointsPerInch, ScreenPixelsPerInch());
}

int TFont::Height() const {
  return data_.InPoints ? -MulDiv(data_.Extent, ScreenPixelsPerInch(), kPointsPerInch) : data_.Extent;
}

void TFont::SetSize(int points) { SetExtent(points, true); }

void TFont::SetHeight(int pixels) { SetExtent(pixels, false); }

void TFont::ScaleBy(int multiplier, int divisor) {
  if (!data_.InPoints) SetHeight(MulDiv(data_.Extent, multiplier, divisor));
}

void TFont::SetStyle(TFontStyles style) {
  if (AssignIfChanged(data_.Style, style)) Changed();
}

void TFont::SetColor(TColor color) {
  if (AssignIfChanged(data_.Color, color)) Changed(handle_);
}

void TFont::SetCharset(std::uint8_t charset) {
  if (AssignIfChanged(data_.Charset, charset)) Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (AssignIfChanged(data_.Pitch, pitch)) Changed();
}

HFONT TFont::Handle() const {
  UniqueGdi<HFONT>& handle = *SharedHandle();
  if (!handle) {
    LOGFONTW description{.lfHeight = Height(),
                         .lfWeight = data_.Style.Has(fsBold) ? FW_BOLD : FW_NORMAL,
                         .lfItalic = data_.Style.Has(fsItalic),
                         .lfUnderline = data_.Style.Has(fsUnderline),
                         .lfStrikeOut = data_.Style.Has(fsStrikeOut),
                         .lfCharSet = data_.Charset,
                         .lfPitchAndFamily = kWindowsPitches[data_.Pitch]};
    data_.Name.copy(description.lfFaceName, LF_FACESIZE - 1);
    handle.Reset(CreateFontIndirectW(&description));
  }
  return handle.Get();
}

void TFont::SetExtent(int extent, bool in_points) {
  if (data_.Extent == extent && data_.InPoints == in_points) return;
  data_.Extent = extent;
  data_.InPoints = in_points;
  Changed();
}

const TFont::HandleSlot& TFont::SharedHandle() const {
  if (!handle_) handle_ = std::make_shared<UniqueGdi<HFONT>>();
  return handle_;
}

void TFont::Changed(HandleSlot handle) {
  // The previous handle lives on in the parameter while windows are given the new one.
  handle_.swap(handle);
  Fire(OnChange);
}

}  // namespace bv
