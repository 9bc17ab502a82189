// An edit control for one line.
#pragma once

#include "platform/widgets/CustomEdit.h"

namespace bv {

class TEdit : public TCustomEdit {
 public:
  // 121 by 21.
  TEdit();

  // Whether Windows' own context menu shows when the edit has no other; if not, the parent's does. Published.
  bool UseSystemMenu = false;

  const Property* FindProperty(std::string_view name) const override;

 protected:
  void CreateParams(WindowParams& params) const override;
  LRESULT WndProc(const Message& message) override;
};

}  // namespace bv
