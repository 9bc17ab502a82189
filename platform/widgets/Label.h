// Plain text in Windows' static control. An "&" is shown as it is.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

class TLabel : public TControl {
 public:
  TLabel();

  // On at first: the label is as large as its text, with WordWrap within the width it was last given. It keeps an
  // extent that its alignment decides.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);

 protected:
  void CreateParams(WindowParams& params) const override;
  SIZE FitSize(SIZE size) const override;

 private:
  bool auto_size_ = true;
  bool word_wrap_ = false;
};

}  // namespace bv
