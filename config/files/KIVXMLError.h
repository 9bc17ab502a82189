// The form that lists what the parser has found wrong with a configuration file.
#pragma once

#include "platform/core/StringList.h"
#include "ui/forms/BVForms.h"

namespace bv {

class TBVButtonPanel;
class TMemo;

class TFXmlError : public TBVForm {
 public:
  // Fills the form; showing it is the caller's.
  void ShowMessages(const TWideStringList& messages);

  TMemo* Memo1 = nullptr;
  TBVButtonPanel* BVButtonPanel1 = nullptr;

 protected:
  bool BuildLayout() override;

 private:
  void FormCreate();
  void BVButtonPanel1ClickOk() { Close(); }
};

}  // namespace bv
