// Edits the text of a tree's cell where it stands. This one shows a one-line edit; a descendant may show any control.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

class TEdit;
class TTreeGridView;

class TTreeInplaceEditor : public TComponent {
 public:
  TFont& Font() { return font_; }

  // Shows the control on `view` and gives it the focus. The control reports the user's decision with the view's
  // AcceptEdit or CancelEdit: the edit on Enter, Tab and the loss of the focus, and on Esc.
  virtual void Open(TTreeGridView& view, const RECT& cell, std::wstring_view text);
  // Where the cell lies now.
  virtual void Place(const RECT& cell);
  virtual std::wstring Text() const;
  virtual void Close();

 private:
  TFont font_;
  Watch<TEdit> edit_;
};

}  // namespace bv
