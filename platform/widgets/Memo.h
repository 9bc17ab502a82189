// An edit control for several lines, which it wraps at its width.
#pragma once

#include "platform/core/StringList.h"
#include "platform/widgets/CustomEdit.h"

namespace bv {

// Enter starts a new line, but in a read-only memo it is the form's, as Tab and Esc always are.
class TMemo : public TCustomEdit {
 public:
  TMemo();

  // The text, split at its line breaks and not where it is wrapped.
  TWideStringList Lines() const;
  void SetLines(const TWideStringList& lines);

 protected:
  void CreateParams(WindowParams& params) const override;
  void WindowCreated() override;
  bool WantsKey(WORD key) const override;
  void KeyDown(WORD& key, TShiftState shift) override;
};

}  // namespace bv
