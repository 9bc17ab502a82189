// Plain text in Windows' static control. An "&" is shown as it is.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

// As large as its text, but it keeps an extent that its alignment decides.
class TLabel : public TControl {
 public:
  TLabel();

  // Off at first. The text wraps within the width that the label was last given.
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);

 protected:
  void CreateParams(WindowParams& params) const override;
  SIZE FitSize(SIZE size) const override;

 private:
  bool word_wrap_ = false;
};

}  // namespace bv
