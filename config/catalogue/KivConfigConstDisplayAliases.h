// The logical names ("TableMaterial") of the catalogue's tables and fields, by their physical names (MAT).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/StringList.h"

namespace bv {

// Pairs of 8-bit texts in the order of their arrival. A key is found in any case; of equal keys, the first.
class TMapStringString {
 public:
  struct Entry {
    int Position;
    std::string Value;
  };

  int Count() const { return Keys.Count(); }
  // Returns the position of the new pair.
  int Add(std::string_view key, std::string_view value);
  std::optional<Entry> Find(std::string_view key) const;
  // The key itself when it has no value, or an empty one.
  std::string GetValue(std::string_view key) const;

  // The same with the key "table.field"; here a miss gives `field`.
  int AddField(std::string_view table, std::string_view field, std::string_view value);
  std::string GetFieldValue(std::string_view table, std::string_view field) const;

 private:
  std::string ValueOr(std::string_view key, std::string_view fallback) const;

  TStringList Keys;
  TStringList Values;
};

class TMyMapTables : public TMapStringString {
 public:
  TMyMapTables() { FillTableMap(); }

 private:
  void FillTableMap();
};

class TMyMapFields : public TMapStringString {
 public:
  TMyMapFields() { FillFieldMap(); }

 private:
  void FillFieldMap();
};

// Each map is filled when it is first asked for, so that loading the library does not pay for it.
const TMyMapTables& TableAliasMap();
const TMyMapFields& FieldAliasMap();
void EndDisplayAliases();

// The physical name of the table or field when it has no logical one.
std::string GetTableAlias(std::string_view name);
std::string GetFieldAlias(std::string_view table, std::string_view field);

}  // namespace bv
