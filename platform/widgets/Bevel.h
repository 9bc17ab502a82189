// A sunken line or box that sets parts of a form apart, or just empty room.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

enum TBevelShape : std::uint8_t { bsBox, bsTopLine, bsBottomLine, bsSpacer };

class TBevel : public TControl {
 public:
  // A box of 50 by 50.
  TBevel();

  // A line is two pixels thick, the dark one on top.
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  TBevelShape shape_ = bsBox;
};

}  // namespace bv
