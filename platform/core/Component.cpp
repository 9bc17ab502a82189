#include "platform/core/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <typeinfo>

#include "platform/core/Exception.h"
#include "platform/core/Property.h"
#include "platform/core/Text.h"

namespace bv {

TComponent::~TComponent() {
  // Components are left only when the constructor threw or the object is an ordinary variable.
  life_.reset();
  MarkDestroying();
  while (!components_.empty()) IgnoreErrors([this] { components_.back()->Free(); });
}

void TComponent::Adopt(TComponent* owner, std::unique_ptr<TComponent> component) {
  TComponent* adopted = component.get();
  if (owner) {
    owner->components_.push_back(std::move(component));
    adopted->owner_ = owner;
  } else {
    adopted = component.release();
  }
  ScopeExit undo([adopted] { adopted->Free(); });
  adopted->AfterConstruction();
  undo.Dismiss();
}

void TComponent::Free() {
  if (freeing_) {
    // Its owner is being freed from inside this component's own destruction, which must be able to finish.
    if (owner_ && owner_->destroying_) std::ignore = LeaveOwner().release();
    return;
  }
  freeing_ = true;
  MarkDestroying();

  std::exception_ptr error;
  const auto attempt = [&error](auto step) {
    try {
      step();
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  };
  attempt([this] { BeforeDestruction(); });
  while (!components_.empty()) attempt([this] { components_.back()->Free(); });

  life_.reset();
  LeaveOwner().reset();
  if (error) std::rethrow_exception(error);
}

std::unique_ptr<TComponent> TComponent::LeaveOwner() {
  if (!owner_) return std::unique_ptr<TComponent>(this);
  auto& siblings = std::exchange(owner_, nullptr)->components_;
  const auto slot = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& c) { return c.get() == this; });
  std::unique_ptr<TComponent> self = std::move(*slot);
  siblings.erase(std::next(slot).base());
  return self;
}

void TComponent::MarkDestroying() {
  if (std::exchange(destroying_, true)) return;
  for (const auto& owned : components_) owned->MarkDestroying();
}

std::weak_ptr<const void> TComponent::Life() const {
  if (!life_) life_ = std::make_shared<const char>();
  return life_;
}

std::vector<Watch<TComponent>> TComponent::WatchOwned() const {
  std::vector<Watch<TComponent>> watches;
  watches.reserve(components_.size());
  for (const auto& owned : components_) watches.emplace_back(owned.get());
  return watches;
}

TComponent& TComponent::Component(int index) const { return *components_[CheckIndex(index, components_.size())]; }

void TComponent::SetName(std::string_view name) {
  const TComponent* namesake = owner_ ? owner_->FindComponent(name) : nullptr;
  if (namesake && namesake != this) {
    throw EComponentError(L"Komponente mit der Bezeichnung " + AnsiToWide(name) + L" existiert bereits");
  }
  name_ = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  const auto found = std::ranges::find_if(components_, [name](auto& owned) { return SameText(owned->name_, name); });
  return found == components_.end() ? nullptr : found->get();
}

std::string TComponent::ClassName() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                         &std::free);
  const std::string_view name = full ? full.get() : mangled;
  return std::string(name.substr(name.rfind(':') + 1));
}

const Property* TComponent::FindProperty(std::string_view name) const {
  static constexpr Property kPublished[] = {
      Publish<&TComponent::Name, &TComponent::SetName>("Name"),
      Publish<&TComponent::Tag>("Tag"),
  };
  return LookUpProperty(kPublished, name, nullptr);
}

}  // namespace bv
