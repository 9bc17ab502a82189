/*
 * Holds one graphic of any kind and recognises the format of a file by its first bytes. Whatever
 * is to be held, whether loaded, cloned or null, is made completely before it goes to Replace,
 * which swaps it in and fires OnChange. An exception while loading or cloning therefore leaves the
 * old graphic in place and tells nobody.
 */
#include "platform/graphics/Picture.h"

#include "platform/core/Component.h"
#include "platform/graphics/Decoding.h"
#include "platform/graphics/GifFile.h"
#include "platform/graphics/IconFile.h"
#include "platform/graphics/JpegImage.h"
#include "platform/graphics/PngImage.h"

namespace bv {
namespace {

template <class T>
std::unique_ptr<TGraphic> Load(std::string_view file) {
  TMemoryStream stream(file);
  auto graphic = std::make_unique<T>();
  graphic->LoadFromStream(stream);
  return graphic;
}

std::unique_ptr<TGraphic> LoadByContent(std::string_view file) {
  if (file.starts_with(kPngSignature)) return Load<TPngImage>(file);
  if (file.starts_with("\xFF\xD8")) return Load<TJpegImage>(file);
  if (file.starts_with("BM")) return Load<TBitmap>(file);
  if (IsIconFile(file)) return Load<TIcon>(file);
  if (IsGifFile(file)) return std::make_unique<TBitmap>(DecodeGifFile(file));
  RaiseInvalidGraphic("unknown format");
}

}  // namespace

TPicture::TPicture(const TPicture& other) : graphic_(other.graphic_ ? other.graphic_->Clone() : nullptr) {}

TPicture& TPicture::operator=(const TPicture& other) {
  // The temporary copy gives up its graphic, so self-assignment works, and this object's own
  // OnChange stays and is fired.
  Replace(TPicture(other).graphic_);
  return *this;
}

// The clone exists before the old graphic goes, so `graphic` may be the one held here.
void TPicture::Assign(const TGraphic& graphic) { Replace(graphic.Clone()); }

void TPicture::Clear() { Replace(nullptr); }

void TPicture::LoadFromStream(TStream& stream) { Replace(LoadByContent(stream.ReadToEnd())); }

void TPicture::LoadFromFile(std::wstring_view file_name) {
  TFileStream file(file_name, FileMode::Read);
  LoadFromStream(file);
}

void TPicture::Replace(std::unique_ptr<TGraphic> graphic) {
  // The previous graphic lives on in the parameter while windows that show it are given the new one.
  graphic_.swap(graphic);
  Fire(OnChange);
}

}  // namespace bv
