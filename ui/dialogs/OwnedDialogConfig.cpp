#include "ui/dialogs/OwnedDialogConfig.h"

namespace bv {
namespace {

constexpr TaskDialogText kTexts[] = {
    &TaskDialogConfig::pszWindowTitle,
    &TaskDialogConfig::pszMainInstruction,
    &TaskDialogConfig::pszContent,
    &TaskDialogConfig::pszVerificationText,
    &TaskDialogConfig::pszExpandedInformation,
    &TaskDialogConfig::pszExpandedControlText,
    &TaskDialogConfig::pszCollapsedControlText,
    &TaskDialogConfig::pszFooter,
};

}  // namespace

std::vector<TaskDialogButton> OwnedDialogConfig::Storage::Keep(const TaskDialogButton* buttons, UINT count) {
  std::vector<TaskDialogButton> copies;
  for (const TaskDialogButton& button : std::span(buttons, buttons ? count : 0)) {
    copies.push_back({button.nButtonID, Keep(button.pszButtonText)});
  }
  return copies;
}

void OwnedDialogConfig::Assign(const TaskDialogConfig& source) {
  TaskDialogConfig copy = source;
  Storage storage;
  for (const TaskDialogText field : kTexts) copy.*field = storage.Keep(source.*field);
  storage.Buttons = storage.Keep(source.pButtons, source.cButtons);
  storage.RadioButtons = storage.Keep(source.pRadioButtons, source.cRadioButtons);
  copy.pButtons = storage.Buttons.data();
  copy.pRadioButtons = storage.RadioButtons.data();

  static_cast<TaskDialogConfig&>(*this) = copy;
  storage_ = std::move(storage);
}

}  // namespace bv
