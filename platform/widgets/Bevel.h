// A sunken line that sets parts of a form apart, or just empty room.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

enum TBevelShape : std::uint8_t { bsTopLine, bsSpacer };

class TBevel : public TControl {
 public:
  // 50 by 50, with a line.
  TBevel();

  // A line is two pixels thick, the dark one on top.
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  TBevelShape shape_ = bsTopLine;
};

}  // namespace bv
