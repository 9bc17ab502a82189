// An edit for the path of a folder, with a button that lets the user browse for one. F4 and Alt+Down do the same.
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/ShellDialogs.h"

namespace bv {

class TFolderNameEdit : public TEdit {
 public:
  // Opens the dialog at the folder that the edit names, and takes over the user's choice. Not while read-only.
  void Browse();

  // Published.
  const std::wstring& ButtonHint() const { return button_->Hint; }
  void SetButtonHint(std::wstring_view hint) { button_->Hint = hint; }
  // Published. The line above the dialog's tree.
  std::wstring DialogTitle;
  BrowseOptions Options;

  const Property* FindProperty(std::string_view name) const override;

 protected:
  void AfterConstruction() override;
  void WindowCreated() override;
  LRESULT WndProc(const Message& message) override;
  void Resize() override;
  void FontChanged() override;
  void EnabledChanged() override;
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  void PlaceButton();

  Watch<TButton> button_;
};

}  // namespace bv
