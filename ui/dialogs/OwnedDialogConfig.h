// A task dialog's record together with the texts and buttons that it points at, so that it outlives the caller's.
#pragma once

#include <forward_list>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Scope.h"
#include "ui/dialogs/TaskDialogConfig.h"

namespace bv {

class OwnedDialogConfig : public TaskDialogConfig, NonCopyable {
 public:
  OwnedDialogConfig() : TaskDialogConfig{} {}

  // `source` may point into this object.
  void Assign(const TaskDialogConfig& source);

  bool HasFlag(DWORD any_of) const { return (dwFlags & any_of) != 0; }
  std::span<const TaskDialogButton> Buttons() const { return storage_.Buttons; }
  std::span<const TaskDialogButton> RadioButtons() const { return storage_.RadioButtons; }

  // Null makes the text one that is not given.
  void SetText(TaskDialogText field, const wchar_t* text) { this->*field = storage_.Keep(text); }

 private:
  struct Storage {
    // The pointers stay valid when the storage is moved.
    const wchar_t* Keep(const wchar_t* text) { return text ? Texts.emplace_front(text).c_str() : nullptr; }
    std::vector<TaskDialogButton> Keep(const TaskDialogButton* buttons, UINT count);

    std::forward_list<std::wstring> Texts;
    std::vector<TaskDialogButton> Buttons;
    std::vector<TaskDialogButton> RadioButtons;
  };

  Storage storage_;
};

}  // namespace bv
