// A push button that is never narrower than its caption, in whatever language.
#pragma once

#include "platform/widgets/Button.h"

namespace bv {

class TFittingButton : public TButton {
 protected:
  SIZE FitSize(SIZE size) const override;
};

}  // namespace bv
