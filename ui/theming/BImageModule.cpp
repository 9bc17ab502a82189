#include "ui/theming/BImageModule.h"

#include "platform/core/Module.h"
#include "ui/theming/NamedPictureList.h"

namespace bv {
namespace {

constinit Global<TNamedPictureList> NamedPictures;

}  // namespace

void GetNamedPicture(std::string_view name, TPicture& picture) {
  EnsurePicturesLoaded();
  NamedPictures->GetPicture(name, picture);
}

bool HasNamedPicture(std::string_view name) {
  EnsurePicturesLoaded();
  return NamedPictures->FindNamedPicture(name) != nullptr;
}

void EnsurePicturesLoaded() {
  if (NamedPictures->Count() == 0) NamedPictures->LoadPicturesOfForm<TfrmImageModule>();
}

void StartImageModule() { NamedPictures.Create(); }

void EndImageModule() { NamedPictures.Destroy(); }

}  // namespace bv
