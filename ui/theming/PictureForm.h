// The form from which the picture store is filled. It is never shown, so it is no window: it owns one component for
// each picture, and these hold PNG files that have not been decoded.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/ResourceFile.h"

namespace bv {

// A picture among the resources of this library or of the theme library.
class TResourcePicture : public TComponent {
 public:
  explicit TResourcePicture(std::string_view png_file) : PngFile(png_file) {}

  const std::string_view PngFile;
};

// A picture of the theme library. The component has no name: the built-in picture's component has it.
class TNamedPicture2 : public TResourcePicture {
 public:
  TNamedPicture2(std::string_view png_file, std::string_view picture_name)
      : TResourcePicture(png_file), PictureName(picture_name) {}

  const std::string PictureName;
};

class TFormImageModule : public TComponent {
 public:
  // The PNG file of the picture of that name, in any case; valid as long as the form lives.
  virtual std::optional<std::string_view> GetPictureByName(std::string_view name);
};

// The built-in pictures, and those that the theme library beside the host program has in their place.
class TfrmImageModule : public TFormImageModule {
 public:
  std::optional<std::string_view> GetPictureByName(std::string_view name) override;

  // Nothing when the theme library has no such picture, or a damaged one.
  std::optional<std::string_view> GetThemePicture(std::string_view name);

  // Read as data: Windows' loader never sees it. Empty when there is none, or a damaged one.
  std::optional<ResourceFile> ThemeLibrary;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  void CreatePictures();
  void FormCreate();
  void FormDestroy();
};

}  // namespace bv
