// The vocabulary in which the tables of the catalogue database are written down. Existing databases and their readers
// rely on every name, caption and position, misspelt or not.
//
//   Field("K_BESTFLAG", L"!!Bestellbar", BoolLen).Type(Boolean).Flags(15).Since(3.0L)
//
// Flags are given as the sum of their bit values.
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <span>
#include <string_view>

#include "config/catalogue/KIVDataBaseDescription.h"

namespace bv::schema {

using enum TKivFieldDataType;
using enum TKivLengthKind;

// A threshold must be written with "L": the double nearest to 4.6 is another number than the long double.
template <class T>
concept Threshold = std::same_as<T, long double>;

// The versions of the database that have an item: from First on, up to but not including End.
struct Versions {
  static constexpr long double kNoLimit = std::numeric_limits<long double>::infinity();

  constexpr bool Contain(long double version) const {
    return (First == -kNoLimit || version >= First) && (End == kNoLimit || version < End);
  }

  long double First = -kNoLimit;
  long double End = kNoLimit;
};

constexpr Versions Since(Threshold auto version) { return {.First = version}; }

// A copy of `item` with another value in one member.
template <class Item, class Member, class Value>
constexpr Item With(Item item, Member Item::*member, Value value) {
  item.*member = value;
  return item;
}

enum class FieldFamily : std::uint8_t { None, Address, Columns };

// Unless it says otherwise, a field is a string of its kind's default width, has the flags 13 and is in every version.
struct Field {
  constexpr Field(std::string_view name, std::wstring_view caption, TKivLengthKind kind,
                  FieldFamily family = FieldFamily::None)
      : Name(name), Caption(caption), Kind(kind), Family(family), Characters(DefaultKindWidth(kind)) {}

  constexpr Field Width(int width) const { return With(*this, &Field::Characters, width); }
  constexpr Field Type(TKivFieldDataType type) const { return With(*this, &Field::DataType, type); }
  constexpr Field Flags(std::uint8_t bits) const { return With(*this, &Field::FlagBits, bits); }
  constexpr Field TextNumber() const { return With(*this, &Field::IsTextNumber, true); }
  constexpr Field Since(Threshold auto version) const { return With(*this, &Field::In, Versions{version, In.End}); }
  constexpr Field Before(Threshold auto version) const { return With(*this, &Field::In, Versions{In.First, version}); }

  std::string_view Name;
  std::wstring_view Caption;
  TKivLengthKind Kind;
  FieldFamily Family;
  int Characters;
  TKivFieldDataType DataType = String;
  std::uint8_t FlagBits = 13;
  bool IsTextNumber = false;
  Versions In;
};

inline constexpr Field kTimeStamp = Field("T_STAMP", L"!!Zeitstempel-Feld", UserDefined).Width(8).Flags(15);

// A family with the captions of an address; its spare members share one.
constexpr Field AddressFields(std::string_view prefix) {
  return {prefix, L"!!Zusatzfeld", TextLang, FieldFamily::Address};
}

// A family whose captions are `caption` and the member's number.
constexpr Field ColumnFields(std::string_view prefix, std::wstring_view caption) {
  return {prefix, caption, TextLang, FieldFamily::Columns};
}

struct Index {
  static constexpr std::size_t kMaxFields = 10;

  template <std::convertible_to<const char*>... Name>
  constexpr explicit Index(Name... names) : Names{names...}, Count(sizeof...(names)) {}

  constexpr Index Flag2() const { return With(*this, &Index::HasFlag2, true); }
  constexpr Index Since(Threshold auto version) const { return With(*this, &Index::In, Versions{version, In.End}); }
  constexpr Index Before(Threshold auto version) const { return With(*this, &Index::In, Versions{In.First, version}); }

  constexpr std::span<const std::string_view> FieldNames() const { return {Names.data(), Count}; }

  std::array<std::string_view, kMaxFields> Names;
  std::size_t Count;
  bool IsPrimary = false;
  bool HasFlag2 = false;
  Versions In;
};

constexpr Index PrimaryKey(auto... names) { return With(Index(names...), &Index::IsPrimary, true); }

inline constexpr TKivTableOptions DefaultTableOptions{4, 6, 7, 8, 9, 11};

struct Table {
  std::string_view Name;
  std::wstring_view Caption;
  std::uint8_t Flags;
  TKivTableOptions Options;
  Versions In;
  std::span<const Field> Fields;
  std::span<const Index> Indexes;
};

// In the order in which they are described.
extern const std::span<const Table> kCatalogueTables;
extern const std::span<const Table> kOrderTables;
extern const std::span<const Table> kStructureTables;
extern const std::span<const Table> kSchematicTables;

}  // namespace bv::schema
