#include "ui/theming/PictureForm.h"

#include <ranges>

#include "foundation/_4Files.h"
#include "foundation/_4Paths.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/graphics/PngImage.h"

namespace bv {
namespace {

// The names of the built-in pictures, one on each line.
constexpr std::string_view kPictureNames = "PICTURE_NAMES";
constexpr std::wstring_view kThemeLibrarySuffix = L"theme.dll";

std::string_view BuiltInData(std::string_view name) {
  return ResourceBytes(ThisModule(), RT_RCDATA, AnsiToWide(name).c_str());
}

// Empty when the resource is missing or is no sound PNG file.
std::string_view ReadPng(const ResourceFile& library, std::string_view name) {
  std::string_view file;
  const bool sound = IgnoreErrors([&] {
    file = library.Read(ResourceFile::kRawData, AnsiToWide(name));
    if (file.empty()) return;
    TMemoryStream stream(file);
    TPngImage().LoadFromStream(stream);
  });
  return sound ? file : std::string_view();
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
  const std::string_view file = ReadPng(*ThemeLibrary, name);
  if (file.empty()) return std::nullopt;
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
  for (const auto line : std::views::split(Trim(BuiltInData(kPictureNames)), '\n')) {
    const std::string_view name(line.begin(), line.end());
    Create<TResourcePicture>(*this, BuiltInData(name)).SetName(name);
  }
}

void TfrmImageModule::FormCreate() {
  const std::wstring path = Concat({StripFileExt(GetExeName(), false), kThemeLibrarySuffix});
  if (UniFileExists(path)) IgnoreErrors([&] { ThemeLibrary.emplace(path); });
}

void TfrmImageModule::FormDestroy() { ThemeLibrary.reset(); }

}  // namespace bv
