#include "config/files/BVTimeoutDlg.h"

#include "platform/core/Clock.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/windowing/Screen.h"
#include "ui/controls/BvTitle.h"
#include "ui/forms/_4forms.h"
#include "ui/theming/BImageModule.h"
#include "ui/translation/_LanguageDLL.h"

namespace bv {

bool TBVTimeoutDLG::BuildLayout() {
  TBVForm::BuildLayout();
  SetBorderStyle(bsDialog);
  SetBorderIcons({});
  SetClientSize({436, 211});
  Position = poMainFormCenter;
  OnCreate = [this](TComponent&) { FormCreate(); };
  // Hidden, the dialog would end the program without warning when its time is up.
  OnClose = [this](TComponent&, TCloseAction&) { ButtonContinueClick(); };

  BVTitle = &CreateChild<TBVTitle>(*this, *this, "BVTitle");
  BVTitle->SetAlign(alTop);
  BVTitle->SetHeight(50);
  BVTitle->SetTitleStyle(tsFlat);
  BuildMessagePanel();
  BuildButtonPanel();
  return true;
}

void TBVTimeoutDLG::BuildMessagePanel() {
  auto& panel = CreateChild<TPanel>(*this, *this);
  panel.SetAlign(alClient);
  panel.SetBevelOuter(bvNone);
  panel.SetBorderWidth(8);

  Image1 = &CreateChild<TImage>(*this, panel, "Image1");
  Image1->SetAlign(alLeft);
  Image1->SetWidth(48);
  Image1->SetTransparent(true);
  Image1->SetAutoSize(true);

  auto& spacer = CreateChild<TBevel>(*this, panel);
  spacer.SetAlign(alLeft);
  spacer.SetWidth(13);
  spacer.SetShape(bsSpacer);

  LabelMeldung = &CreateChild<TLabel>(*this, panel, "LabelMeldung");
  LabelMeldung->SetAlign(alClient);
  LabelMeldung->SetWordWrap(true);
  LabelMeldung->SetVisible(false);
}

void TBVTimeoutDLG::BuildButtonPanel() {
  auto& panel = CreateChild<TPanel>(*this, *this);
  panel.SetAlign(alBottom);
  panel.SetHeight(40);
  panel.SetBevelOuter(bvNone);
  panel.SetBumpLine(true);

  ButtonContinue = &CreateChild<TButton>(*this, panel, "ButtonContinue");
  ButtonContinue->SetBounds(8, 8, 297, 25);
  ButtonContinue->SetCaption(L"!!Programm fortsetzen");
  ButtonContinue->SetDefault(true);
  ButtonContinue->Cancel = true;
  ButtonContinue->OnClick = [this](TComponent&) { ButtonContinueClick(); };

  ButtonExit = &CreateChild<TButton>(*this, panel, "ButtonExit");
  ButtonExit->SetBounds(312, 8, 113, 25);
  ButtonExit->SetCaption(L"!!Programm beenden");
  ButtonExit->OnClick = [this](TComponent&) { ButtonExitClick(); };
}

void TBVTimeoutDLG::FormCreate() {
  GetNamedPicture("ImgInfo_64", Image1->Picture());
  TranslateForm(*this);
  SortTabOrderByPosition(*this);
}

void TBVTimeoutDLG::ShowWait(std::wstring_view title, std::uint32_t time_limit_ms) {
  TimeLimit = time_limit_ms;
  StartTick = CurrentClock().TickCount();
  ExitRequested = false;
  BVTitle->SetCaption(title);
  if (FindStayOnTopForm()) SetStayOnTop(true);
  Screen().SetCursor(crDefault);
  Show();
  Repaint();
}

void TBVTimeoutDLG::SetMessage(std::wstring_view text) {
  LabelMeldung->SetCaption(text);
  LabelMeldung->SetVisible(true);
  LabelMeldung->Repaint();
}

bool TBVTimeoutDLG::Poll() {
  if (Visible() && HandleAllocated()) {
    BringToFront();
    DispatchOwnMessages();
  }
  if (TimeLimit != 0 && CurrentClock().TickCount() - StartTick > TimeLimit) ExitRequested = true;
  return ExitRequested;
}

void TBVTimeoutDLG::DispatchOwnMessages() {
  MSG message;
  while (PeekMessageW(&message, Handle(), 0, 0, PM_REMOVE)) {
    // This one comes whatever the filter, and belongs to the host's loop.
    if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace bv
