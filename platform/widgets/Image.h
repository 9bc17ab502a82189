// A box that shows a picture at its top left corner.
#pragma once

#include "platform/graphics/Picture.h"
#include "platform/windowing/Control.h"

namespace bv {

// A Transparent box also leaves out the background colour of a bitmap that has no transparency of its own.
class TImage : public TControl {
 public:
  TImage();

  // The box follows its changes.
  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }

  // Off at first. On, the box is as large as its picture, when it has one. It keeps an extent that its alignment
  // decides.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);

 protected:
  SIZE FitSize(SIZE size) const override;
  void Paint(TCanvas& canvas) override;

 private:
  TPicture picture_;
  bool auto_size_ = false;
};

}  // namespace bv
