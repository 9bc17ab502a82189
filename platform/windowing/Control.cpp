// The state of a control and its place in the tree. Its window, its layout and its input have a file each.
#include "platform/windowing/Control.h"

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/core/Property.h"
#include "platform/windowing/Form.h"

namespace bv {

TControl::TControl(ControlTraits traits, SIZE size)
    : traits_(traits),
      bounds_(RectAt({}, size)),
      given_size_(size),
      visible_(!traits.Has(ControlTrait::TopLevel)),
      window_([this](const Message& message) { return Dispatch(message); }, this) {
  font_.OnChange = [this] { ApplyFont(); };
}

TControl::~TControl() {
  IgnoreErrors([this] { LeaveTree(); });
}

void TControl::BeforeDestruction() {
  LeaveTree();
  TComponent::BeforeDestruction();
}

bool TControl::ForEachChild(const std::function<void(TControl&)>& visit) {
  const Watch<TControl> self(this);
  for (const Watch<TControl>& child : std::vector<Watch<TControl>>(children_.begin(), children_.end())) {
    if (self && child && child->parent_ == this) visit(*child);
  }
  return static_cast<bool>(self);
}

void TControl::LeaveTree() {
  const ScopeExit orphan_children([this] {
    for (TControl* child : std::exchange(children_, {})) child->parent_ = nullptr;
    tab_order_.clear();
  });
  Detach();
}

void TControl::Detach() {
  const ScopeExit unlink([this] {
    TControl* parent = std::exchange(parent_, nullptr);
    if (!parent) return;
    std::erase(parent->children_, this);
    std::erase(parent->tab_order_, this);
    if (!parent->Destroying()) parent->ChildrenChanged();
  });
  GiveUpFocus();
  DestroyWindowTree();
}

void TControl::SetParent(TControl* parent) {
  if (parent == parent_) return;
  if (ContainsControl(parent)) throw EInvalidOperation(L"Ein Element kann nicht sein eigenes Elternelement sein");
  const Watch<TControl> self(this);
  Detach();
  if (!self || !parent) return;
  parent_ = parent;
  parent->children_.push_back(this);
  if (!IsPassive()) parent->tab_order_.push_back(this);
  InheritLooks();
  if (self && parent_) parent_->ChildrenChanged();
  if (self && parent_ && parent_->HandleAllocated()) Handle();
}

TForm* TControl::ParentForm() {
  TControl* top = this;
  while (top->parent_) top = top->parent_;
  return dynamic_cast<TForm*>(top);
}

bool TControl::ContainsControl(const TControl* control) const {
  while (control && control != this) control = control->parent_;
  return control != nullptr;
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  const Watch<TControl> self(this);
  VisibleChanging();
  if (!self) return;
  if (visible && traits_.Has(ControlTrait::TopLevel)) Handle();
  visible_ = visible;
  if (!visible) GiveUpFocus();
  if (self && parent_) parent_->ChildrenChanged();
  if (self && HandleAllocated()) ShowWindow(ExistingHandle(), visible_ ? ShowCommand() : SW_HIDE);
  if (self) VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
  if (!AssignIfChanged(enabled_, enabled)) return;
  const Watch<TControl> self(this);
  if (!enabled) GiveUpFocus();
  if (!self) return;
  if (HandleAllocated()) EnableWindow(ExistingHandle(), enabled_);
  EnabledChanged();
  LooksChanged();
}

std::wstring TControl::Text() const {
  return traits_.Has(ControlTrait::Editable) && HandleAllocated() ? WindowText(ExistingHandle()) : text_;
}

void TControl::SetText(std::wstring_view text) {
  if (text == Text()) return;
  text_ = text;
  if (HandleAllocated()) SetWindowTextW(ExistingHandle(), text_.c_str());
  TextChanged();
  LooksChanged();
}

void TControl::SetColor(TColor color) {
  has_own_color_ = true;
  ApplyColor(color);
}

void TControl::ApplyColor(TColor color) {
  if (!AssignIfChanged(color_, color)) return;
  if (!ForEachChild(&TControl::InheritLooks)) return;
  ColorChanged();
  LooksChanged();
}

void TControl::ApplyFont() {
  if (!std::exchange(inheriting_font_, false)) has_own_font_ = true;
  if (HandleAllocated()) Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()));
  if (!ForEachChild(&TControl::InheritLooks)) return;
  FontChanged();
  LooksChanged();
}

void TControl::InheritLooks() {
  if (!has_own_color_) ApplyColor(parent_->color_);
  if (has_own_font_ || font_ == parent_->font_) return;
  inheriting_font_ = true;  // until ApplyFont has seen it
  font_ = parent_->font_;
}

void TControl::LooksChanged() {
  Invalidate();
  AdjustSize();
}

void TControl::SetTransparent(bool transparent) {
  if (AssignIfChanged(transparent_, transparent)) Invalidate();
}

const Property* TControl::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {
      Publish<&TControl::Hint>("Hint"),
      Publish<static_cast<TFont& (TControl::*)()>(&TControl::Font)>("Font"),
      Publish<&TControl::Color, &TControl::SetColor>("Color"),
      Publish<&TControl::Align, &TControl::SetAlign>("Align"),
      Publish<&TControl::Visible, &TControl::SetVisible>("Visible"),
      Publish<&TControl::Enabled, &TControl::SetEnabled>("Enabled"),
      Publish<&TControl::Left, &TControl::SetLeft>("Left"),
      Publish<&TControl::Top, &TControl::SetTop>("Top"),
      Publish<&TControl::Width, &TControl::SetWidth>("Width"),
      Publish<&TControl::Height, &TControl::SetHeight>("Height"),
  };
  static constexpr Property kCaption[] = {Publish<&TControl::Caption, &TControl::SetCaption>("Caption")};
  const Property* found = LookUpProperty(kPublished, name, TComponent::FindProperty(name));
  return traits_.Has(ControlTrait::Editable) ? found : LookUpProperty(kCaption, name, found);
}

}  // namespace bv
