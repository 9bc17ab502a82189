// What the controls built on Windows' edit control share. Their text is Text and SetText.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

class TCustomEdit : public TControl {
 public:
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only);
  void SelectAll();

 protected:
  // A tab stop in the window colour, with a sunken border.
  explicit TCustomEdit(SIZE size);

  void CreateParams(WindowParams& params) const override;
  // Ctrl+A selects everything.
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  bool read_only_ = false;
};

}  // namespace bv
