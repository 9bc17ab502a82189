// The base of the in-place editors that want to know when a TBVStringGrid has chosen them.
#pragma once

#include "platform/widgets/grid/TreeInplaceEditor.h"

namespace bv {

class TBVTreeInplaceEditor : public TTreeInplaceEditor {
 public:
  // Called from the message loop, once the editor is open.
  virtual void InplaceEditorNotify() {}
};

}  // namespace bv
