// A label whose caption may carry mark-up (see HtmlParser.h) and links. Its window's text is the plain text.
#pragma once

#include "platform/html/HtmlLayout.h"
#include "platform/windowing/Control.h"

namespace bv {

// It takes the size of its text, which is 0 by 0 when there is none.
class THtmlLabel : public TControl {
 public:
  THtmlLabel();

  std::wstring Caption() const override { return caption_; }
  void SetCaption(std::wstring_view caption) override;
  // The caption without its mark-up.
  std::wstring PlainText() const { return Text(); }

  // Off at first: the caption is shown as it stands.
  bool IsHtml() const { return is_html_; }
  void SetIsHtml(bool is_html);
  // Off at first. The text wraps in the width that the label was last given, not in the one that it took.
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);
  void SetOnPicture(HtmlPictureSource source);

  // What is shown, in client coordinates.
  const THtmlLayout& Layout() const;

  std::function<void(TComponent& sender, const std::wstring& href)> OnLinkClick;

 protected:
  SIZE FitSize(SIZE size) const override;
  void Paint(TCanvas& canvas) override;
  void FontChanged() override { layout_.reset(); }
  void MouseDown(const MouseEvent& event) override;
  void MouseMove(const MouseEvent& event) override;
  void MouseUp(const MouseEvent& event) override;

 private:
  TextFormat Format() const { return is_html_ ? TextFormat::Html : TextFormat::Plain; }
  void ContentChanged();

  std::wstring caption_;
  HtmlPictureSource picture_source_;
  bool is_html_ = false;
  bool word_wrap_ = false;
  std::optional<std::wstring> pressed_link_;
  mutable int wrap_width_ = 0;
  mutable std::optional<THtmlLayout> layout_;
};

}  // namespace bv
