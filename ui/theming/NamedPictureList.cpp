#include "ui/theming/NamedPictureList.h"

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr std::string_view kErrorPicture = "ImgError";

}  // namespace

TNamedPicture::TNamedPicture(std::string_view name) : UpperName(UpperCase(name)), PictureName(name) {}

TPngImage TNamedPicture::LoadPng() {
  TPngImage png;
  PngBytes.SetPosition(0);
  png.LoadFromStream(PngBytes);
  return png;
}

void TNamedPicture::StorePng(std::string_view png_file) {
  PngBytes.Clear();
  PngBytes.Write(png_file);
}

TNamedPicture* TNamedPictureList::FindNamedPicture(std::string_view name) const {
  const auto found = std::ranges::find(pictures_, UpperCase(name), &TNamedPicture::UpperName);
  return found == pictures_.end() ? nullptr : found->get();
}

void TNamedPictureList::AddNamedPicture(std::string_view name, std::optional<std::string_view> png_file) {
  TNamedPicture* entry = FindNamedPicture(name);
  if (!entry) entry = pictures_.emplace_back(std::make_unique<TNamedPicture>(name)).get();
  if (png_file) entry->StorePng(*png_file);
}

void TNamedPictureList::GetPicture(std::string_view name, TPicture& picture) const {
  TNamedPicture* entry = FindNamedPicture(name);
  if (!entry) entry = FindNamedPicture(kErrorPicture);
  if (!entry) {
    throw Exception(Concat({L"TNamedPictureList.GetPicture: ", AnsiToWide(name), L" can not find any Pictures"}));
  }
  picture.Assign(entry->LoadPng());
}

void TNamedPictureList::CopyPictures(TFormImageModule& form) {
  form.ForEachOwned<TResourcePicture>([&](const TResourcePicture& picture) {
    if (!picture.Name().empty()) AddNamedPicture(picture.Name(), form.GetPictureByName(picture.Name()));
  });
}

}  // namespace bv
