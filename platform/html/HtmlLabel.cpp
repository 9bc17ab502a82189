/*
 * Shows a caption, plain or with mark-up, and reports clicks on its links. The layout is a cache:
 * changes of content, font or wrap width drop it, and the next painting, fitting or mouse event
 * builds it again through Layout().
 */
#include "platform/html/HtmlLabel.h"

namespace bv {

THtmlLabel::THtmlLabel() : TControl({ControlTrait::Passive}) {}

void THtmlLabel::SetCaption(std::wstring_view caption) {
  if (AssignIfChanged(caption_, caption)) ContentChanged();
}

void THtmlLabel::SetIsHtml(bool is_html) {
  if (AssignIfChanged(is_html_, is_html)) ContentChanged();
}

void THtmlLabel::SetWordWrap(bool word_wrap) {
  if (AssignIfChanged(word_wrap_, word_wrap)) ContentChanged();
}

void THtmlLabel::SetOnPicture(HtmlPictureSource source) {
  picture_source_ = std::move(source);
  ContentChanged();
}

void THtmlLabel::ContentChanged() {
  layout_.reset();
  // The label may be gone when SetText returns, so it is touched again only if the watch still
  // holds.
  const Watch<THtmlLabel> self(this);
  SetText(PlainTextOf(ParseHtml(caption_, Format())));
  if (self) LooksChanged();
}

const THtmlLayout& THtmlLabel::Layout() const {
  if (!layout_) layout_.emplace(caption_, Font(), HtmlOptions{Format(), wrap_width_, picture_source_});
  // Done on each call, because the width can change while the lines stay as they are.
  layout_->AlignIn(Width());
  return *layout_;
}

SIZE THtmlLabel::FitSize(SIZE size) const {
  // Without word wrap the width is 0, so a new size does not discard the layout.
  if (AssignIfChanged(wrap_width_, word_wrap_ ? size.cx : 0)) layout_.reset();
  return Layout().Size();
}

void THtmlLabel::Paint(TCanvas& canvas) {
  if (Enabled()) {
    Layout().Draw(canvas, {}, Font().Color());
  } else {
    Layout().DrawDisabled(canvas, {});
  }
}

void THtmlLabel::MouseDown(const MouseEvent& event) {
  if (event.Button == MouseButton::Left) pressed_link_ = Layout().LinkAt(event.At);
  TControl::MouseDown(event);
}

void THtmlLabel::MouseMove(const MouseEvent& event) {
  Cursor = Layout().LinkAt(event.At) ? crHandPoint : crDefault;
  TControl::MouseMove(event);
}

void THtmlLabel::MouseUp(const MouseEvent& event) {
  if (event.Button != MouseButton::Left) return;
  const std::optional<std::wstring> link = std::exchange(pressed_link_, std::nullopt);
  // A click counts only if the button was pressed and released over the same target. The pressed
  // link was moved to a local variable first, so it is already cleared when the handler runs.
  if (link && link == Layout().LinkAt(event.At)) Fire(OnLinkClick, *this, *link);
}

}  // namespace bv
