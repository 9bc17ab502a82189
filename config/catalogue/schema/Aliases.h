// The lists from which the name maps are filled. Callers rely on the aliases as they are spelt, and some name a field
// that no version of the database has.
#pragma once

#include <span>
#include <string_view>

#include "config/catalogue/schema/Family.h"

namespace bv::schema {

struct TableAlias {
  std::string_view Table;
  std::string_view Alias;
};

struct FieldAlias {
  std::string_view Field;
  std::string_view Alias;
  bool IsFamily = false;
  std::span<const std::string_view> Suffixes;
};

// The alias of member n is `word` and the nth suffix or, where there is none, `word`, "Field" and n.
constexpr FieldAlias FamilyAliases(std::string_view prefix, std::string_view word,
                                   std::span<const std::string_view> suffixes = {}) {
  return {.Field = prefix, .Alias = word, .IsFamily = true, .Suffixes = suffixes};
}

inline constexpr FieldAlias kTimeStampAlias{"T_STAMP", "TimeStamp"};

struct FieldAliases {
  std::string_view Table;
  std::span<const FieldAlias> Fields;
};

extern const std::span<const TableAlias> kTableAliases;

extern const std::span<const FieldAliases> kCatalogueAliases;
extern const std::span<const FieldAliases> kOrderAliases;
extern const std::span<const FieldAliases> kStructureAliases;
extern const std::span<const FieldAliases> kSchematicAliases;

}  // namespace bv::schema
