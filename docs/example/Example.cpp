// A plug-in with a form of its own. It adds an entry to the host's menu, which asks for the customer's number and keeps
// it in the user's settings.
#include <utility>

#include "platform/widgets/Button.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "plugin/HostServices.h"
#include "plugin/Plugin_MainWindow.h"

namespace bv {
namespace {

constexpr std::wstring_view kNumberKey = L"USER\\CustomerNumber";

class TCustomerForm : public TKivForm {
 protected:
  // In pixels for 96 dots per inch. The German texts are marked with "!!" for translation.
  bool BuildLayout() override {
    TKivForm::BuildLayout();
    SetCaption(L"!!Kunde");
    SetBorderStyle(bsDialog);
    SetClientSize({280, 104});
    Position = poScreenCenter;

    auto& label = CreateChild<TLabel>(*this, *this);
    label.SetBounds(12, 12, 256, 16);
    label.SetCaption(L"!!Kundennummer");

    number_ = &CreateChild<TEdit>(*this, *this);
    number_->SetBounds(12, 32, 256, 23);

    TButton& ok = AddButton(L"!!OK", mrOk, 100);
    ok.SetDefault(true);
    ok.OnClick = [this](TComponent&) { GetConfig().WriteString(kNumberKey, number_->Text()); };
    AddButton(L"!!Abbrechen", mrCancel, 188).Cancel = true;

    OnCreate = [this](TComponent&) {
      TranslateForm(*this);
      number_->SetText(GetConfig().ReadString(kNumberKey, L""));
    };
    return true;
  }

 private:
  TButton& AddButton(std::wstring_view caption, TModalResult result, int left) {
    auto& button = CreateChild<TButton>(*this, *this);
    button.SetBounds(left, 67, 80, 25);
    button.SetCaption(caption);
    button.ModalResult = result;
    return button;
  }

  TEdit* number_ = nullptr;
};

// Through its owner the form finds the configuration, and hears of a change of language.
void AskForNumber() { CreateScoped<TCustomerForm>(&FormDllMainWindow())->ShowModal(); }

constinit bool menu_added = false;

// Every InitW calls this.
void AddMenu(bool /*is_authoring_host*/) {
  if (std::exchange(menu_added, true)) return;
  AddHostMenuItem(L"Tools", TranslateText(L"!!Kundennummer"), L"", MenuClick<AskForNumber>);
}

void StartExample() {
  RegisterPluginMain(/*on_start=*/nullptr, /*reserved_pointer=*/nullptr, /*on_record=*/nullptr,
                     /*required_host_version=*/"6.0.2.0", /*adopt_host_window=*/true,
                     /*install_translation_hooks=*/true, /*on_after_start=*/AddMenu, /*reserved_int1=*/0,
                     /*reserved_int2=*/0);
}

}  // namespace

constinit const Module kMainModule{StartExample};

}  // namespace bv
