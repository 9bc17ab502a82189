#include "ui/dialogs/ExecuteTaskDialog.h"

#include "platform/windowing/Screen.h"
#include "ui/dialogs/BVTaskDialogTemplate.h"

namespace bv {

HRESULT WINAPI ExecuteTaskDialogForm(const TaskDialogConfig* config, int* button, int* radio_button,
                                     bool* verification_checked) noexcept {
  std::optional<TaskDialogResults> results;
  IgnoreErrors([&] {
    TControl* const parent = Window::ControlOf(config->hwndParent);
    results = CreateScoped<TBVCustomTaskDialog>(parent ? parent->ParentForm() : nullptr, *config)->Run();
  });
  if (!results) return E_OUTOFMEMORY;
  *verification_checked = results->VerificationChecked;
  *button = results->Button;
  *radio_button = results->RadioButton;
  return S_OK;
}

void AbandonTaskDialogs(LONG_PTR callback_data) {
  for (TForm* form : Screen().Forms()) {
    auto* const dialog = dynamic_cast<TBVCustomTaskDialog*>(form);
    if (dialog && dialog->CallbackData() == callback_data) dialog->Abandon();
  }
}

}  // namespace bv
