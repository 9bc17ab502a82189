#include "ui/theming/PictureForm.h"

#include <ranges>

#include "foundation/_4Paths.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/graphics/PngImage.h"

namespace bv {
namespace {

// The names of the built-in pictures, one on each line.
constexpr std::string_view kPictureNames = "PICTURE_NAMES";
constexpr std::wstring_view kThemeLibrarySuffix = L"theme.dll";

std::string_view RawData(HMODULE module, std::string_view name) {
  return ResourceBytes(module, RT_RCDATA, AnsiToWide(name).c_str());
}

bool IsSoundPng(std::string_view file) {
  return IgnoreErrors([file] {
    TMemoryStream stream(file);
    TPngImage().LoadFromStream(stream);
  });
}

}  // namespace

std::optional<std::string_view> TFormImageModule::GetPictureByName(std::string_view name) {
  const auto* picture = dynamic_cast<const TResourcePicture*>(FindComponent(name));
  if (!picture) return std::nullopt;
  return picture->PngFile;
}

std::optional<std::string_view> TfrmImageModule::GetPictureByName(std::string_view name) {
  if (const auto themed = GetThemePicture(name)) return themed;
  return TFormImageModule::GetPictureByName(name);
}

std::optional<std::string_view> TfrmImageModule::GetThemePicture(std::string_view name) {
  if (!ThemeLibrary) return std::nullopt;
  for (int i = 0; i < ComponentCount(); ++i) {
    const auto* known = dynamic_cast<const TNamedPicture2*>(&Component(i));
    if (known && SameText(known->PictureName, name)) return known->PngFile;
  }
  const std::string_view file = RawData(ThemeLibrary.Get(), name);
  if (file.empty() || !IsSoundPng(file)) return std::nullopt;
  return Create<TNamedPicture2>(*this, file, name).PngFile;
}

void TfrmImageModule::AfterConstruction() {
  CreatePictures();
  FormCreate();
}

void TfrmImageModule::BeforeDestruction() {
  FormDestroy();
  TFormImageModule::BeforeDestruction();
}

void TfrmImageModule::CreatePictures() {
  for (const auto line : std::views::split(Trim(RawData(ThisModule(), kPictureNames)), '\n')) {
    const std::string_view name(line.begin(), line.end());
    Create<TResourcePicture>(*this, RawData(ThisModule(), name)).SetName(name);
  }
}

void TfrmImageModule::FormCreate() {
  const std::wstring path = Concat({StripFileExt(GetExeName(), false), kThemeLibrarySuffix});
  ThemeLibrary.Reset(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

void TfrmImageModule::FormDestroy() { ThemeLibrary.Reset(); }

}  // namespace bv
