// The flat button that shows and hides details: a chevron and the caption of its state.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Button.h"

namespace bv {

// It is large enough for either caption, so nothing moves when it is clicked.
class TExpandButton : public TButton {
 public:
  TExpandButton() { AdjustSize(); }

  bool Expanded() const { return expanded_; }
  // Fires no event.
  void SetExpanded(bool expanded);
  void SetCaptions(std::wstring_view collapsed, std::wstring_view expanded);

  // Changes the state, then fires OnClick.
  void Click() override;

 protected:
  SIZE FitSize(SIZE size) const override;
  bool PaintsItself() const override { return true; }
  void PaintBackground(TCanvas& canvas) override { canvas.Fill(ClientRect(), Color()); }
  void Paint(TCanvas& canvas) override;

 private:
  void ShowState();

  std::wstring collapsed_caption_;
  std::wstring expanded_caption_;
  bool expanded_ = false;
};

}  // namespace bv
