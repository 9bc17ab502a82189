#include "config/files/KIVXMLError.h"

#include "platform/widgets/Memo.h"
#include "ui/controls/BvButtonPanel.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {
namespace {

constexpr SIZE kLeastSize{400, 260};

}  // namespace

bool TFXmlError::BuildLayout() {
  TBVForm::BuildLayout();
  SetCaption(L"!!Fehlerinformation aus Konfigurationsdatei");
  SetBorderIcons({biSystemMenu});
  SetBounds(RectAt({}, kLeastSize));
  SetConstraints({kLeastSize.cx, kLeastSize.cy});
  Position = poScreenCenter;
  OnCreate = [this](TComponent&) { FormCreate(); };

  auto& panel = CreateChild<TPanel>(*this, *this);
  panel.SetAlign(alClient);
  panel.SetBevelOuter(bvNone);
  panel.SetBorderWidth(8);

  Memo1 = &CreateChild<TMemo>(*this, panel, "Memo1");
  Memo1->SetAlign(alClient);
  Memo1->SetReadOnly(true);

  BVButtonPanel1 = &CreateChild<TBVButtonPanel>(*this, *this, "BVButtonPanel1");
  BVButtonPanel1->SetButtonsVisible({btOK});
  BVButtonPanel1->SetOnClickOk([this](TComponent&) { BVButtonPanel1ClickOk(); });
  return true;
}

void TFXmlError::FormCreate() { TranslateForm(*this); }

void TFXmlError::ShowMessages(const TWideStringList& messages) { Memo1->SetLines(messages); }

}  // namespace bv
