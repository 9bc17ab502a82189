#include "config/catalogue/KivConfigConstDisplayAliases.h"

#include "config/catalogue/KivConfigConst.h"
#include "config/catalogue/schema/Aliases.h"
#include "platform/core/Module.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

// A map may hold this in place of an alias.
constexpr std::string_view kInvalidAlias = "...Invalid Table or Field or Alias...";

constinit Global<TMyMapTables> table_alias_map;
constinit Global<TMyMapFields> field_alias_map;

std::string ValidAliasOr(std::string alias, std::string_view physical_name) {
  if (alias == kInvalidAlias) alias = physical_name;
  return alias;
}

void AddFamily(TMapStringString& map, std::string_view table, const schema::FieldAlias& family) {
  for (std::size_t number = 1; number <= schema::kFamilySize; ++number) {
    const std::string digits = std::to_string(number);
    const std::string suffix =
        number <= family.Suffixes.size() ? std::string(family.Suffixes[number - 1]) : "Field" + digits;
    map.AddField(table, std::string(family.Field) + digits, std::string(family.Alias) + suffix);
  }
}

}  // namespace

int TMapStringString::Add(std::string_view key, std::string_view value) {
  Values.Add(value);
  return Keys.Add(key);
}

std::optional<TMapStringString::Entry> TMapStringString::Find(std::string_view key) const {
  for (int position = 0; position < Count(); ++position) {
    if (SameText(Keys[position], key)) return Entry{position, Values[position]};
  }
  return std::nullopt;
}

std::string TMapStringString::ValueOr(std::string_view key, std::string_view fallback) const {
  const std::optional<Entry> entry = Find(key);
  return entry && !entry->Value.empty() ? entry->Value : std::string(fallback);
}

std::string TMapStringString::GetValue(std::string_view key) const { return ValueOr(key, key); }

int TMapStringString::AddField(std::string_view table, std::string_view field, std::string_view value) {
  return Add(JoinWithDot(table, field), value);
}

std::string TMapStringString::GetFieldValue(std::string_view table, std::string_view field) const {
  return ValueOr(JoinWithDot(table, field), field);
}

void TMyMapTables::FillTableMap() {
  for (const schema::TableAlias& entry : schema::kTableAliases) Add(entry.Table, entry.Alias);
}

void TMyMapFields::FillFieldMap() {
  for (const auto theme :
       {schema::kCatalogueAliases, schema::kOrderAliases, schema::kStructureAliases, schema::kSchematicAliases}) {
    for (const schema::FieldAliases& aliases : theme) {
      for (const schema::FieldAlias& entry : aliases.Fields) {
        if (entry.IsFamily) {
          AddFamily(*this, aliases.Table, entry);
        } else {
          AddField(aliases.Table, entry.Field, entry.Alias);
        }
      }
    }
  }
}

const TMyMapTables& TableAliasMap() { return table_alias_map.GetOrCreate(); }

const TMyMapFields& FieldAliasMap() { return field_alias_map.GetOrCreate(); }

void EndDisplayAliases() {
  field_alias_map.Destroy();
  table_alias_map.Destroy();
}

std::string GetTableAlias(std::string_view name) { return ValidAliasOr(TableAliasMap().GetValue(name), name); }

std::string GetFieldAlias(std::string_view table, std::string_view field) {
  return ValidAliasOr(FieldAliasMap().GetFieldValue(table, field), field);
}

}  // namespace bv
