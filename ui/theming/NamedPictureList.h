// PNG files by name, each decoded when it is asked for. Names ignore case.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/FastMemoryStream.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/PngImage.h"
#include "ui/theming/PictureForm.h"

namespace bv {

class TNamedPicture {
 public:
  explicit TNamedPicture(std::string_view name);

  // Throws EInvalidGraphic when no PNG file has been stored.
  TPngImage LoadPng();
  void StorePng(std::string_view png_file);

  TFastMemoryStream PngBytes;
  const std::string UpperName;
  const std::string PictureName;
};

class TNamedPictureList {
 public:
  int Count() const { return static_cast<int>(pictures_.size()); }

  // Null when there is none of that name.
  TNamedPicture* FindNamedPicture(std::string_view name) const;

  // Adds the name unless it is there. A file that is given replaces the one stored under the name.
  void AddNamedPicture(std::string_view name, std::optional<std::string_view> png_file);

  // Adds the named pictures of a new form of that class, which is then freed.
  template <class Form>
  void LoadPicturesOfForm() {
    CopyPictures(*CreateScoped<Form>());
  }

  // Puts a copy of the named picture, or else of "ImgError", into `picture`. Throws when that is missing too.
  void GetPicture(std::string_view name, TPicture& picture) const;

 private:
  void CopyPictures(TFormImageModule& form);

  std::vector<std::unique_ptr<TNamedPicture>> pictures_;
};

}  // namespace bv
