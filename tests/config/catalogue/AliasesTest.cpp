/*
 * Checks the lookups that turn table and field names of the database into display names. Covered
 * are the size of both maps, the fallback to the name itself, and how TMapStringString treats
 * equal keys and empty values.
 */
#include "config/catalogue/KivConfigConstDisplayAliases.h"
#include "tests/support/Test.h"

namespace bv {

TEST_CASE("the name maps are complete, also after the module has ended once") {
  // The second round runs after EndDisplayAliases, so it shows that the next access fills the maps
  // again.
  for (int round = 0; round < 2; ++round) {
    CHECK(TableAliasMap().Count() == 47);
    CHECK(FieldAliasMap().Count() == 487);
    EndDisplayAliases();
  }
}

TEST_CASE("aliases are found in any case, and a name without one stays") {
  CHECK(GetTableAlias("mat") == "TableMaterial");
  CHECK(GetTableAlias("Unknown") == "Unknown");

  // T_STAMP has an alias under ETRANS but none under STRUKT, so the table takes part in the
  // lookup.
  const struct {
    std::string Table, Field, Alias;
  } cases[] = {
      {"preise", "p_preis", "Price"},
      {"HISTORY", "H_MATNR_A", "H_MATNR_A"},
      {"STRUKT", "T_STAMP", "T_STAMP"},
      {"ETRANS", "T_STAMP", "TimeStamp"},
      {"SBADR", "A_STATE", "State"},
      {"BEST_H", "B_EMPF1", "ReceiverName"},
      {"BEST_H", "B_ABS11", "Senderwwww"},
      {"BEST_H", "B_RECH12", "BillAddrCustomerId"},
      {"BEST_H", "B_LIEF13", "ShipAddrField13"},
      {"BESTELL", "B_FELD20", "OrderPosField20"},
      {"BESTELL", "B_FELD21", "B_FELD21"},
  };
  for (const auto& [table, field, alias] : cases) CHECK(GetFieldAlias(table, field) == alias);
}

TEST_CASE("a map answers with the first of equal keys, and takes an empty value for none") {
  TMapStringString map;
  map.Add("empty", "");
  CHECK(map.Add("key", "first") == 1);
  map.Add("KEY", "second");
  map.AddField("T", "F", "");
  // Both entries match in any case; position 1 is that of "first", not of the later "KEY".
  CHECK(map.Find("KEY")->Position == 1);
  CHECK(map.GetValue("KEY") == "first");
  CHECK(map.GetValue("Empty") == "Empty");
  CHECK(map.GetFieldValue("T", "F") == "F");
  CHECK_FALSE(map.Find("other"));
}

}  // namespace bv
