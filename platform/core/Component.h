// Components: named objects that own one another in a tree and publish properties.
//
// Create and CreateScoped construct a component, hand it to its owner and then run AfterConstruction; Free runs
// BeforeDestruction, frees what the component owns and then destroys it. In those two steps the object is whole, so
// virtual calls dispatch and the owner is known. By the time a destructor runs, the owned components are gone.
// A component that needs neither step nor an owner may be an ordinary variable.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Scope.h"

namespace bv {

class TComponent;
struct Property;

using TNotifyEvent = std::function<void(TComponent& sender)>;

// Calls an event's handler, if there is one. The handler may replace the event or free its sender.
template <class Signature, class... Args>
void Fire(const std::function<Signature>& event, Args&&... args) {
  if (event) std::function<Signature>{event}(std::forward<Args>(args)...);
}

// A pointer to a component that becomes null when the component is destroyed.
template <class T>
class Watch {
 public:
  Watch() = default;
  Watch(T* component) : component_(component) {  // NOLINT(google-explicit-constructor): stands in for a pointer
    if (component) life_ = component->Life();
  }

  T* Get() const { return life_.expired() ? nullptr : component_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* component_ = nullptr;
  std::weak_ptr<const void> life_;
};

class TComponent : NonCopyable {
 public:
  TComponent() = default;
  virtual ~TComponent();

  // Destroys a component that came from Create or CreateScoped. Nothing happens when that is already under way. An
  // exception of a BeforeDestruction step passes on, after everything has been destroyed.
  void Free();
  bool Destroying() const { return destroying_; }

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Throws EListError for an index outside 0 .. ComponentCount() - 1.
  TComponent& Component(int index) const;

  // Calls `visit` for each owned component that is a T, oldest first. It may create and free components.
  template <class T = TComponent, class F>
  void ForEachOwned(F&& visit) const {
    for (const Watch<TComponent>& owned : WatchOwned()) {
      if (T* match = dynamic_cast<T*>(owned.Get())) visit(*match);
    }
  }

  // The first owned component that is a T; null when there is none.
  template <class T>
  T* FirstOwned() const {
    for (const auto& owned : components_) {
      if (T* match = dynamic_cast<T*>(owned.get())) return match;
    }
    return nullptr;
  }

  const std::string& Name() const { return name_; }
  // Throws EComponentError when another component of the same owner has that name, in any case.
  void SetName(std::string_view name);
  // The owned component of that name; null when there is none.
  TComponent* FindComponent(std::string_view name) const;

  // The name of the object's class, without its namespace.
  std::string ClassName() const;

  // The published property of that name (see Property.h); null when the class has none.
  virtual const Property* FindProperty(std::string_view name) const;

  // A number that is the user's.
  int Tag = 0;

 protected:
  virtual void AfterConstruction() {}
  // Also runs when AfterConstruction threw. An override calls the inherited step last.
  virtual void BeforeDestruction() {}

 private:
  template <class T>
  friend class Watch;
  template <class T>
  friend class ScopedComponent;
  template <class T, class... Args>
  friend T& Create(TComponent& owner, Args&&... args);

  // The second half of the factories. Without an owner the component belongs to the caller.
  static void Adopt(TComponent* owner, std::unique_ptr<TComponent> component);

  std::weak_ptr<const void> Life() const;
  std::vector<Watch<TComponent>> WatchOwned() const;
  void MarkDestroying();
  // Takes the component from whoever holds it.
  std::unique_ptr<TComponent> LeaveOwner();

  TComponent* owner_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::string name_;
  mutable std::shared_ptr<const void> life_;
  bool destroying_ = false;  // it or one of its owners is being freed
  bool freeing_ = false;
};

// A new component that lives until it or its owner is freed.
template <class T, class... Args>
T& Create(TComponent& owner, Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& result = *component;
  TComponent::Adopt(&owner, std::move(component));
  return result;
}

// Frees its component when it goes, unless the component has been freed before. Errors of that are ignored.
template <class T>
class [[nodiscard]] ScopedComponent : public Watch<T> {
 public:
  ScopedComponent() = default;
  ScopedComponent(TComponent* owner, std::unique_ptr<T> component) : Watch<T>(component.get()) {
    TComponent::Adopt(owner, std::move(component));
  }
  ScopedComponent(ScopedComponent&&) noexcept = default;
  ScopedComponent& operator=(ScopedComponent other) noexcept {
    std::swap<Watch<T>>(*this, other);
    return *this;
  }
  ~ScopedComponent() {
    if (T* component = this->Get()) IgnoreErrors([component] { component->Free(); });
  }

  void Reset() { *this = {}; }
};

// A new component that lives no longer than the result, with or without an owner.
template <class T, class... Args>
ScopedComponent<T> CreateScoped(TComponent* owner = nullptr, Args&&... args) {
  return {owner, std::make_unique<T>(std::forward<Args>(args)...)};
}

}  // namespace bv
