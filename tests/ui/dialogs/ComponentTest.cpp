#include "platform/html/HtmlLabel.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/CommandLink.h"
#include "platform/widgets/ExpandButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/RadioButton.h"
#include "tests/ui/dialogs/Dialogs.h"
#include "ui/dialogs/BVTaskDlg.h"
#include "ui/forms/BVForms.h"

namespace bv::test {
namespace {

struct Fixture {
  bool Execute(const User& user) {
    const WhenModal when_shown(user);
    return Dialog.Execute();
  }

  TBVTaskDialog Dialog;
};

TEST_CASE_FIXTURE(Fixture, "a fresh component shows an OK button, and sends nothing once it is closed") {
  CHECK(Dialog.Flags().Bits() == 16449);
  CHECK(Execute([](TForm& form) {
    CHECK(ButtonRow(form) == L"OK");
    PressKey(VK_RETURN);
  }));
  CHECK(Dialog.ModalResult() == 1);
  CHECK(Dialog.SendToDialog(WM_NULL, 0, 0) == -1);
}

TEST_CASE_FIXTURE(Fixture, "OnCommonButtonClick gets the button that was pressed, and may keep the dialog open") {
  std::vector<TLMDTaskDialogCommonButton> pressed;
  Dialog.SetCommonButtons({tdcbOk, tdcbYes, tdcbNo, tdcbCancel, tdcbRetry, tdcbClose});
  Dialog.OnCommonButtonClick = [&](TComponent&, TLMDTaskDialogCommonButton button, bool& no_close) {
    pressed.push_back(button);
    no_close = button != tdcbCancel;
  };
  CHECK_FALSE(Execute([](TForm& form) {
    for (const auto* caption : {L"OK", L"&Ja", L"&Nein", L"&Wiederholen", L"Schließen", L"Abbrechen"}) {
      ClickOn(Shown(form, caption));
    }
  }));
  CHECK(pressed == std::vector{tdcbOk, tdcbYes, tdcbNo, tdcbRetry, tdcbClose, tdcbCancel});
  CHECK(Dialog.ModalResult() == 2);
}

TEST_CASE_FIXTURE(Fixture, "items have their own ids, states and events") {
  Dialog.SetFlags({tdfUseCommandLinks, tdfNoDefaultRadioButton});
  TBVTaskDlgButton& first = Dialog.Buttons.Add();
  Dialog.Buttons.Add();
  Dialog.Buttons.Delete(1);
  TBVTaskDlgButton& second = Dialog.Buttons.Add();
  TBVTaskDlgRadioButton& radio = Dialog.RadioButtons.Add();
  CHECK(first.ButtonId == 200);
  second.SetIsDefault(true);
  first.SetIsDefault(false);
  radio.SetIsDefault(true);
  CHECK(Dialog.DialogConfig().nDefaultButton == 202);
  CHECK(Dialog.DialogConfig().nDefaultRadioButton == 300);
  CHECK_FALSE(first.IsDefault());

  first.Caption = L"First";
  first.SetIsElevationButton(true);
  first.OnClick = [&](TComponent&, bool& no_close) {
    no_close = true;
    radio.SetEnabled(true);
    radio.Click();
  };
  second.SetEnabled(false);
  radio.SetEnabled(false);
  radio.OnClick = [&](TComponent&) { second.SetEnabled(true); };
  CHECK(Execute([&](TForm& form) {
    CHECK_FALSE(Shown<TCommandLink>(form, L"First").Shield().Empty());
    CHECK_FALSE(Shown<TRadioButton>(form, L"").Enabled());
    second.Click();
    first.Click();
    CHECK_FALSE(HasEnded(form));
    second.Click();
  }));
  CHECK(Dialog.ModalResult() == 202);
  CHECK(Dialog.RadioResult() == 300);
}

TEST_CASE_FIXTURE(Fixture, "every event of the dialog fires") {
  std::wstring log;
  const auto note = [&](const wchar_t* name) { return [&log, name](auto&&...) { log += name; }; };
  Dialog.OnDialogConstructed = note(L"constructed ");
  Dialog.OnCreated = note(L"created ");
  Dialog.OnNavigated = note(L"navigated ");
  Dialog.OnHelp = note(L"help ");
  Dialog.OnDestroyed = note(L"destroyed");
  Dialog.OnHyperlink = [&](TComponent&, std::wstring_view href) { log += Concat({href, L" "}); };
  Dialog.OnVerificationClicked = [&](TComponent&, bool state) { log += state ? L"checked " : L"unchecked "; };
  Dialog.OnExpandoButtonClicked = [&](TComponent&, bool state) { log += state ? L"expanded " : L"collapsed "; };
  bool ticked = false;
  Dialog.OnTimer = [&](TComponent&, std::uint32_t) { ticked = true; };
  Dialog.SetFlags({tdfCallbackTimer});
  Dialog.SetFooterText(LR"(<a href="link">Footer</a>)");
  Dialog.SetExpandedInformation(L"Details");
  Dialog.SetVerificationText(L"Check");

  Execute([&](TForm& form) {
    CHECK(PumpUntil([&] { return ticked; }));
    SendTo(form, TDM_NAVIGATE_PAGE, 0, &Dialog.DialogConfig());
    ClickOn(Shown<THtmlLabel>(form, Dialog.FooterText()));
    ClickOn(Shown<TCheckBox>(form, L"Check"));
    ClickOn(Shown<TExpandButton>(form, L""));
    PressKey(VK_F1);
  });
  CHECK(log == L"constructed created constructed created navigated link checked expanded help destroyed");
  CHECK(Dialog.VerificationChecked());
}

TEST_CASE_FIXTURE(Fixture, "texts may change while the dialog is built and shown") {
  const std::wstring caption(40, L'c');
  Dialog.SetContent(L"The first content, which is freed");
  Dialog.SetVerificationText(caption);
  Dialog.SetFooterText(L"Footer");
  Dialog.Buttons.Add().Caption = caption;
  Dialog.OnDialogConstructed = [&](TComponent&) {
    Dialog.SetContent(L"The second content, which is much longer than the first");
    Dialog.SetVerificationText(std::wstring(40, L'x'));
    Dialog.Buttons[0].Caption.assign(40, L'x');
  };
  Execute([&](TForm& form) {
    Shown<THtmlLabel>(form, L"The second content, which is much longer than the first");
    Shown<TCheckBox>(form, caption);
    Shown(form, caption);
    Dialog.SetMainInstruction(L"New instruction");
    Dialog.SetFooterText(L"");
    Dialog.SetContent(L"one<br>two<br>three<br>four<br>five");
    Shown<THtmlLabel>(form, L"New instruction");
    CHECK_THROWS(Shown<THtmlLabel>(form, L"Footer"));
    CheckNothingOverlaps(form);
  });
  CHECK(Dialog.DialogConfig().pszFooter == nullptr);
}

TEST_CASE_FIXTURE(Fixture, "progress settings reach the bar before and while it is shown") {
  Dialog.SetFlags({tdfShowMarqueeProgressBar});
  Dialog.ProgressBar.SetMin(70000);
  Dialog.ProgressBar.SetMax(5000);
  Dialog.ProgressBar.SetPosition(4500);
  Execute([&](TForm& form) {
    TProgressBar& bar = Shown<TProgressBar>(form, L"");
    CHECK(bar.Marquee());
    CHECK(bar.Min() == 4464);
    CHECK(bar.Position() == 4500);
    Dialog.ProgressBar.SetMarquee(true);
    Dialog.ProgressBar.SetMarqueSpeed(70);
    CHECK(bar.MarqueeInterval() == 70);
    Dialog.ProgressBar.SetMarquee(false);
    Dialog.ProgressBar.SetState(tdpsError);
    CHECK_FALSE(bar.Marquee());
    const COLORREF fill = ColorToRGB(CaptureClient(bar).Pixel({10, bar.Height() / 2}));
    CHECK(GetRValue(fill) > 2 * GetBValue(fill));
  });
}

TEST_CASE_FIXTURE(Fixture, "the flag chooses between the standard and the custom icon") {
  TBitmap red(SIZE{32, 32});
  BitmapCanvas(red).Fill({0, 0, 32, 32}, clRed);
  Dialog.SetMainIcon(tdiWarning);
  Dialog.SetCustomMainIcon(TIcon::FromBitmap(red));
  Dialog.SetFlags({tdfUseHiconMain});
  Dialog.SetMainIcon(tdiError);
  CHECK(Dialog.MainIcon() == tdiWarning);
  Execute([&](TForm& form) {
    TImage& icon = *ControlsOf<TImage>(form).front();
    CHECK(CaptureClient(icon).Pixel({1, 1}) == clRed);
    Dialog.SetFlags({});
    CHECK(CaptureClient(icon).Pixel({1, 1}) != clRed);
    Dialog.SetMainIcon(tdiBlankAgain);
    CHECK_FALSE(icon.Visible());
  });
}

TEST_CASE_FIXTURE(Fixture, "Assign copies properties and items, but not the component's events") {
  {
    TBVTaskDialog source;
    source.SetTitle(L"A title that outlives its source");
    source.SetFooterIcon(tdiShield);
    source.SetWidth(500);
    source.ProgressBar.SetMax(7);
    source.OnCreated = [](TComponent&) {};
    TBVTaskDlgButton& button = source.Buttons.Add();
    button.ButtonId = 2;
    button.Caption = L"Stop";
    button.SetIsDefault(true);
    Dialog.Buttons.Add();
    Dialog.Assign(source);
  }
  Dialog.Assign(Dialog);
  CHECK_THROWS_AS(Dialog.Assign(TComponent()), EConvertError);
  CHECK(Dialog.DialogConfig().pszFooterIcon == 106);
  CHECK(Dialog.ProgressBar.Max() == 7);
  CHECK(!Dialog.OnCreated);
  CHECK_FALSE(Execute([](TForm& form) {
    CHECK(form.Caption() == L"A title that outlives its source");
    CHECK(form.Width() == 500);
    CHECK(ButtonRow(form) == L"Stop|OK");
    PressKey(VK_RETURN);
  }));
  CHECK(Dialog.ModalResult() == 2);
}

TEST_CASE_FIXTURE(Fixture, "an exception of an event makes Execute answer false") {
  Dialog.OnCommonButtonClick = [](TComponent&, auto, bool&) { throw std::runtime_error("failed"); };
  CHECK_FALSE(Execute([](TForm& form) {
    ClickOn(Shown(form, L"OK"));
    CHECK(HasEnded(form));
  }));
  CHECK(Dialog.ModalResult() == 0);
}

TEST_CASE("a shown dialog ends when its component or its owner is freed") {
  const auto owner = CreateScoped<TBVForm>();
  auto& dialog = Create<TBVTaskDialog>(*owner);
  TComponent* doomed = &dialog;
  SUBCASE("the component") {}
  SUBCASE("the owner") { doomed = owner.Get(); }
  dialog.SetFlags({tdfCallbackTimer});
  dialog.OnTimer = [&](TComponent&, std::uint32_t) { doomed->Free(); };
  CHECK_FALSE(dialog.Execute());
}

TEST_CASE("freeing a component that has been executed again ends both its dialogs") {
  const auto dialog = CreateScoped<TBVTaskDialog>();
  dialog->OnCommonButtonClick = [&](TComponent&, auto, bool& no_close) {
    no_close = true;
    dialog->OnCreated = [](TComponent& sender) { sender.Free(); };
    CHECK_FALSE(dialog->Execute());
  };
  const WhenModal user([](TForm& form) {
    SendTo(form, TDM_CLICK_BUTTON, mrOk);
    CHECK(HasEnded(form));
  });
  CHECK_FALSE(dialog->Execute());
}

}  // namespace
}  // namespace bv::test
