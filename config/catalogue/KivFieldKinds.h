// The data types and the length kinds of catalogue fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bv {

// Configurations store these numbers.
enum class TKivFieldDataType : std::uint8_t {
  String = 0,
  Memo = 1,
  Blob = 2,
  Boolean = 3,
  Integer = 4,
  Float = 5,
  Price = 6,
  Date = 7,
  Enum = 8,
  Picture = 9,
  Path = 10,
  SoEnum = 11,
};

// By data type.
inline constexpr std::array<std::wstring_view, 12> DataTypeCaptions = {
    L"!!String", L"!!Memo",  L"!!Blob",       L"!!Boolean",      L"!!Integer", L"!!Float",
    L"!!Preis",  L"!!Datum", L"!!Aufzählung", L"!!Zusatzgrafik", L"!!Path",    L"!!Aufzählungsliste",
};

// The fields of one kind, such as all material numbers, share a width. Those of the kind UserDefined keep their own.
enum class TKivLengthKind : std::uint8_t {
  UserDefined,
  MatNr,
  TextLang,
  TextKurz,
  IntegerLen,
  FileNameLen,
  VerLen,
  Sprkrzl,
  Lfdnr,
  BoolLen,
  GUID,
  EDocuID,
};

inline constexpr std::size_t kLengthKindCount = 12;

// By length kind.
inline constexpr std::array<std::string_view, kLengthKindCount> LengthKindNames = {
    "DefaultLenUserDefined", "DefaultLenMatNr",       "DefaultLenTextLang", "DefaultLenTextKurz",
    "DefaultLenIntegerLen",  "DefaultLenFileNameLen", "DefaultLenVerLen",   "DefaultLenSprkrzl",
    "DefaultLenLfdnr",       "DefaultLenBoolLen",     "DefaultLenGUID",     "DefaultLenEDocuID",
};
inline constexpr std::array<int, kLengthKindCount> DefaultKindWidths = {50, 24, 50, 10, 10, 50, 5, 3, 5, 1, 38, 50};

constexpr int DefaultKindWidth(TKivLengthKind kind) { return DefaultKindWidths[static_cast<std::size_t>(kind)]; }

}  // namespace bv
