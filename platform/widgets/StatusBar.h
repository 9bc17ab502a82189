// Windows' status bar, whose panels show plain text, text with mark-up, or a control.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windowing/Control.h"

namespace bv {

class TStatusBar;

class TStatusPanel : NonCopyable {
 public:
  TStatusPanel(TStatusBar& bar, int width) : bar_(bar), width_(width) {}

  const std::wstring& Text() const { return text_; }
  void SetText(std::wstring_view text);
  // Off at first: the text is shown as it stands. Screen readers get mark-up as its plain text.
  bool IsHtml() const { return is_html_; }
  void SetIsHtml(bool is_html);
  // In pixels for 96 per inch. The last panel takes what is left of the bar.
  int Width() const { return width_; }
  // The control that fills the panel, as a child of the bar; null for none. It stays its owner's.
  TControl* Control() const { return control_.Get(); }
  void SetControl(TControl* control);

 private:
  TStatusBar& bar_;
  int width_;
  std::wstring text_;
  bool is_html_ = false;
  Watch<TControl> control_;
};

// Aligned to the bottom, and as high as its font needs.
class TStatusBar : public TControl {
 public:
  TStatusBar();

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // Throws EListError for a panel that does not exist.
  TStatusPanel& Panel(int index) const;
  TStatusPanel& AddPanel(int width);

 protected:
  void CreateParams(WindowParams& params) const override;
  void WindowCreated() override { PanelsChanged(); }
  LRESULT WndProc(const Message& message) override;
  std::optional<LRESULT> Reflected(const Message& message) override;
  SIZE FitSize(SIZE size) const override;
  void Resize() override;

 private:
  friend class TStatusPanel;

  void PanelsChanged();
  void ShowText(const TStatusPanel& panel);

  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

}  // namespace bv
