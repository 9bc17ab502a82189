#include "platform/styles/VisualStyle.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/core/ResourceFile.h"
#include "platform/core/Text.h"
#include "platform/graphics/Pixel.h"
#include "platform/styles/StyleText.h"

namespace bv {
namespace {

constexpr std::string_view kFormatVersion{"\x03\x00", 2};
constexpr wchar_t kByteOrderMark = 0xFEFF;
constexpr int kMaxImageFiles = 7;
constexpr int kMaxMargin = 4096;

struct StateName {
  std::wstring_view Name;
  StyledState State;
  bool Checked = false;
};

using enum StyledState;

// A part's bitmap holds one frame for each of its states, in this order.
constexpr StateName kSingleState[] = {{L"Normal", Normal}};
constexpr StateName kHeaderStates[] = {{L"Normal", Normal}, {L"Hot", Hot}, {L"Pressed", Pressed}};
constexpr StateName kPushStates[] = {
    {L"Normal", Normal}, {L"Hot", Hot}, {L"Pressed", Pressed}, {L"Disabled", Disabled}, {L"Defaulted", Default},
};
constexpr StateName kToolStates[] = {
    {L"Normal", Normal},        {L"Hot", Hot},
    {L"Pressed", Pressed},      {L"Disabled", Disabled},
    {L"Checked", Normal, true}, {L"HotChecked", Hot, true},
};
constexpr StateName kBoxStates[] = {
    {L"UncheckedNormal", Normal},       {L"UncheckedHot", Hot},
    {L"UncheckedPressed", Pressed},     {L"UncheckedDisabled", Disabled},
    {L"CheckedNormal", Normal, true},   {L"CheckedHot", Hot, true},
    {L"CheckedPressed", Pressed, true}, {L"CheckedDisabled", Disabled, true},
};

struct PartName {
  StyledPart Part;
  std::wstring_view Class;
  std::wstring_view Name;
  std::span<const StateName> States;
};

constexpr PartName kParts[] = {
    {StyledPart::PushButton, L"Button", L"PushButton", kPushStates},
    {StyledPart::CheckBox, L"Button", L"CheckBox", kBoxStates},
    {StyledPart::RadioButton, L"Button", L"RadioButton", kBoxStates},
    {StyledPart::ProgressTrack, L"Progress", L"Bar", kSingleState},
    {StyledPart::ProgressFill, L"Progress", L"Chunk", kSingleState},
    {StyledPart::HeaderItem, L"Header", L"HeaderItem", kHeaderStates},
    {StyledPart::ToolButton, L"Toolbar", L"Button", kToolStates},
};

std::size_t FrameOf(StyledPart part, StyledLook look) {
  const auto states = std::ranges::find(kParts, part, &PartName::Part)->States;
  const StyledLook nearest_first[] = {look, {look.State, false}, {Normal, look.Checked}};
  for (const StyledLook wanted : nearest_first) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (states[i].State == wanted.State && states[i].Checked == wanted.Checked) return i;
    }
  }
  return 0;
}

[[noreturn]] void RaiseDamaged() { throw EInvalidGraphic(L"Invalid visual style"); }

// The resources of a style file.
class StyleFile {
 public:
  explicit StyleFile(std::wstring_view file_name) : resources_(file_name) {
    if (resources_.Read(L"PACKTHEM_VERSION", L"#1") != kFormatVersion) RaiseDamaged();
  }

  StyleText FirstDescription() const {
    // The list's names end in NULs.
    const std::wstring names = Text(L"FILERESNAMES", L"#1");
    return StyleText(Text(L"TEXTFILE", TextWithin(names.data(), names.size())));
  }

  // "Blue\button.bmp" is the resource BLUE_BUTTON_BMP.
  const TBitmap& Bitmap(std::wstring_view image_file) {
    std::wstring name(image_file);
    std::ranges::replace_if(
        name, [](wchar_t c) { return c == L'\\' || c == L'/' || c == L'.'; }, L'_');
    TBitmap& bitmap = bitmaps_[name];
    if (bitmap.Empty()) bitmap = TBitmap::FromResourceBytes(resources_.Read(ResourceFile::kBitmap, name));
    return bitmap;
  }

 private:
  std::wstring Text(std::wstring_view type, std::wstring_view name) const {
    const std::string_view bytes = resources_.Read(type, name);
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    if (text.empty()) RaiseDamaged();
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    if (text.front() == kByteOrderMark) text.erase(0, 1);
    return text;
  }

  ResourceFile resources_;
  std::map<std::wstring, TBitmap> bitmaps_;
};

std::optional<TColor> ColorProperty(const StyleProperties& properties, std::wstring_view name) {
  const std::vector<int> rgb = properties.Numbers(name, 3);
  if (rgb.empty()) return std::nullopt;
  return RgbColor(rgb[0], rgb[1], rgb[2]);
}

StyleMargins MarginsProperty(const StyleProperties& properties, std::wstring_view name) {
  std::vector<int> sides = properties.Numbers(name, 4);
  if (sides.empty()) return {};
  for (int& side : sides) side = std::clamp(side, 0, kMaxMargin);
  return {sides[0], sides[1], sides[2], sides[3]};
}

// The one image file, or of several the last that is not meant for a higher resolution. Empty when there is none.
std::wstring_view ImageFileOf(const StyleProperties& properties, int pixels_per_inch) {
  if (!properties.Is(L"BgType", L"ImageFile")) return {};
  if (const std::wstring_view only = properties.Text(L"ImageFile"); !only.empty()) return only;
  for (int i = kMaxImageFiles; i > 1; --i) {
    const std::wstring_view file = properties.Text(L"ImageFile" + IntToStr(i));
    if (!file.empty() && properties.Number(L"MinDpi" + IntToStr(i), INT_MAX) <= pixels_per_inch) return file;
  }
  return properties.Text(L"ImageFile1");
}

// A bitmap with too few frames gives its first one.
RECT FrameBounds(const StyleProperties& properties, SIZE bitmap, int frame) {
  const int count = std::max(properties.Number(L"ImageCount", 1), 1);
  if (frame >= count) frame = 0;
  if (properties.Is(L"ImageLayout", L"Vertical")) {
    return RectAt({0, bitmap.cy / count * frame}, {bitmap.cx, bitmap.cy / count});
  }
  return RectAt({bitmap.cx / count * frame, 0}, {bitmap.cx / count, bitmap.cy});
}

// A bitmap without alpha is opaque, apart from the one colour that the style may declare transparent.
void AddAlpha(std::span<RGBQUAD> pixels, const StyleProperties& properties) {
  const TColor transparent = properties.Is(L"Transparent", L"True")
                                 ? ColorProperty(properties, L"TransparentColor").value_or(clFuchsia)
                                 : clNone;
  for (RGBQUAD& pixel : pixels) {
    pixel.rgbReserved = kOpaque;
    if (RgbColor(ColorOf(pixel)) == transparent) pixel = {};
  }
}

PartPicture PictureOf(const StyleProperties& properties, const TBitmap& bitmap, int frame) {
  const RECT rect = FrameBounds(properties, bitmap.Size(), frame);
  if (IsRectEmpty(&rect)) RaiseDamaged();
  const TBitmap part = bitmap.Part(rect);

  PartPicture picture{.Size = part.Size(), .Pixels{part.Pixels().begin(), part.Pixels().end()}};
  if (!part.HasAlpha) AddAlpha(picture.Pixels, properties);
  if (properties.Is(L"SizingType", L"Tile")) picture.Sizing = PartSizing::Tile;
  if (properties.Is(L"SizingType", L"TrueSize")) picture.Sizing = PartSizing::TrueSize;
  picture.SizingMargins = MarginsProperty(properties, L"SizingMargins");
  return picture;
}

// Empty unless the style has a picture for each state.
std::vector<PartAppearance> ReadPart(StyleFile& file, const StyleText& text, const PartName& part,
                                     int pixels_per_inch) {
  std::vector<PartAppearance> states;
  for (const StateName& state : part.States) {
    const StyleProperties properties(text, part.Class, part.Name, state.Name);
    const std::wstring_view image_file = ImageFileOf(properties, pixels_per_inch);
    if (image_file.empty()) return {};
    PartPicture picture = PictureOf(properties, file.Bitmap(image_file), static_cast<int>(states.size()));
    const bool has_content_margins = !properties.Text(L"ContentMargins").empty();
    const StyleMargins content =
        has_content_margins ? MarginsProperty(properties, L"ContentMargins") : picture.SizingMargins;
    states.push_back({std::move(picture), content, ColorProperty(properties, L"TextColor")});
  }
  return states;
}

}  // namespace

VisualStyle::VisualStyle(std::wstring_view file_name, int pixels_per_inch) {
  StyleFile file(file_name);
  const StyleText text = file.FirstDescription();
  for (const PartName& part : kParts) parts_[part.Part] = ReadPart(file, text, part, pixels_per_inch);
}

const PartAppearance* VisualStyle::Find(StyledPart part, StyledLook look) const {
  const std::vector<PartAppearance>& states = parts_.at(part);
  return states.empty() ? nullptr : &states[FrameOf(part, look)];
}

}  // namespace bv
