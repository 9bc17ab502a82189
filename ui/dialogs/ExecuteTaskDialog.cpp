#include "ui/dialogs/ExecuteTaskDialog.h"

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

void AbandonTaskDialog(HWND dialog) {
  if (auto* form = dynamic_cast<TBVCustomTaskDialog*>(Window::ControlOf(dialog))) form->Abandon();
}

}  // namespace bv
