// Published properties: those that can be read and written by name, as the translation of a form does.
//
//   const Property* TButton::FindProperty(std::string_view name) const {
//     static constexpr Property kPublished[] = {Publish<&TButton::Caption, &TButton::SetCaption>("Caption")};
//     return LookUpProperty(kPublished, name, TControl::FindProperty(name));
//   }
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/Text.h"

namespace bv {

class TComponent;
class TFont;

// Integers, colours and enumerations are `int`. A font is changed through the pointer and has no setter.
using PropertyValue = std::variant<int, bool, std::string, std::wstring, TFont*>;

struct Property {
  std::string_view Name;
  PropertyValue (*Get)(TComponent& component);
  // Takes the alternative that Get returns. Null for a property that cannot be written.
  void (*Set)(TComponent& component, const PropertyValue& value);
};

namespace detail {

template <class Member, class Class>
Class ClassOf(Member Class::*);

// The alternative of PropertyValue that carries a T.
template <class T>
using Carrier = std::conditional_t<std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>), int, T>;

}  // namespace detail

// The table entry for a plain field, a getter and its setter, or a getter alone. A font's getter returns TFont&.
template <auto Getter, auto Setter = nullptr>
constexpr Property Publish(std::string_view name) {
  using Class = decltype(detail::ClassOf(Getter));
  using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), Class&>>;
  constexpr bool kHasSetter = !std::is_null_pointer_v<decltype(Setter)>;
  constexpr bool kIsField = std::is_member_object_pointer_v<decltype(Getter)>;

  Property property{.Name = name};
  property.Get = [](TComponent& component) -> PropertyValue {
    if constexpr (std::is_same_v<Value, TFont>) {
      return &std::invoke(Getter, static_cast<Class&>(component));
    } else {
      return static_cast<detail::Carrier<Value>>(std::invoke(Getter, static_cast<Class&>(component)));
    }
  };
  if constexpr (kHasSetter) {
    property.Set = [](TComponent& component, const PropertyValue& value) {
      auto& target = static_cast<decltype(detail::ClassOf(Setter))&>(component);
      std::invoke(Setter, target, static_cast<Value>(std::get<detail::Carrier<Value>>(value)));
    };
  } else if constexpr (kIsField && !std::is_same_v<Value, TFont>) {
    property.Set = [](TComponent& component, const PropertyValue& value) {
      static_cast<Class&>(component).*Getter = static_cast<Value>(std::get<detail::Carrier<Value>>(value));
    };
  }
  return property;
}

// The entry of `table` with that name in any case, else `inherited`.
inline const Property* LookUpProperty(std::span<const Property> table, std::string_view name,
                                      const Property* inherited) {
  for (const Property& property : table) {
    if (SameText(property.Name, name)) return &property;
  }
  return inherited;
}

}  // namespace bv
