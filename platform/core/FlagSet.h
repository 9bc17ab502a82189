// A set of the members of an enumeration. Member n is bit n.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace bv {

template <class Enum, class Storage = std::uint32_t>
class FlagSet {
 public:
  constexpr FlagSet() = default;
  constexpr FlagSet(std::initializer_list<Enum> members) {
    for (const Enum member : members) Set(member);
  }
  static constexpr FlagSet FromBits(std::uint32_t bits) {
    FlagSet set;
    set.bits_ = static_cast<Storage>(bits);
    return set;
  }

  constexpr Storage Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool Has(Enum member) const { return (bits_ & Bit(member)) != 0; }
  constexpr bool HasAll(FlagSet other) const { return (*this & other) == other; }
  constexpr bool HasAny(FlagSet other) const { return !(*this & other).Empty(); }
  constexpr void Set(Enum member, bool included = true) {
    bits_ = static_cast<Storage>(included ? bits_ | Bit(member) : bits_ & ~Bit(member));
  }

  friend constexpr FlagSet operator|(FlagSet a, FlagSet b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr FlagSet operator&(FlagSet a, FlagSet b) { return FromBits(a.bits_ & b.bits_); }
  friend constexpr FlagSet operator-(FlagSet a, FlagSet b) { return FromBits(a.bits_ & ~b.bits_); }
  friend constexpr bool operator==(FlagSet, FlagSet) = default;

 private:
  static constexpr std::uint32_t Bit(Enum member) { return std::uint32_t{1} << static_cast<int>(member); }

  Storage bits_ = 0;
};

}  // namespace bv
