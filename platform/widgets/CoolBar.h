// A strip with a gentle sheen, like the one behind tool bars, and an etched line along its bottom edge.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

class TCoolBar : public TControl {
 public:
  TCoolBar();

 protected:
  void Paint(TCanvas& canvas) override;
};

}  // namespace bv
