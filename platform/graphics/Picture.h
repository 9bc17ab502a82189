// A holder for a picture of any kind. Copies are deep.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/graphics/Graphic.h"

namespace bv {

class TPicture {
 public:
  TPicture() = default;
  // Copying and assigning take everything but OnChange.
  TPicture(const TPicture& other);
  TPicture& operator=(const TPicture& other);

  // Null when it holds nothing.
  const TGraphic* Graphic() const { return graphic_.get(); }
  // Null unless it holds a T.
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(Graphic());
  }

  // Takes a copy.
  void Assign(const TGraphic& graphic);
  void Clear();

  SIZE Size() const { return graphic_ ? graphic_->Size() : SIZE{}; }
  int Width() const { return Size().cx; }
  int Height() const { return Size().cy; }
  bool Empty() const { return !graphic_ || graphic_->Empty(); }

  // The kind is told by the content: PNG gives a TPngImage, JPEG a TJpegImage, BMP and GIF a TBitmap, icons and
  // cursors a TIcon; of an animation the first frame is taken. Anything else, or a damaged or absurdly large picture,
  // throws EInvalidGraphic and leaves the object as it was.
  void LoadFromStream(TStream& stream);
  void LoadFromFile(std::wstring_view file_name);

  // Called after each change.
  std::function<void()> OnChange;

 private:
  void Replace(std::unique_ptr<TGraphic> graphic);

  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace bv
