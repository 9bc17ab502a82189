/*
 * Builds database descriptions for chosen versions and checks what they contain: totals, names,
 * captions, widths and the stored type of the price field. Builder opens one configuration over a
 * temporary file and lets it fill a fresh description per call. The last tests leave that path:
 * they fill a description that has a preset or has been built already, or make the configuration
 * refuse to write.
 */
#include <algorithm>

#include "Store.h"
#include "config/catalogue/KIVDataBaseDescription.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"

namespace bv::test {
namespace {

constexpr std::wstring_view kPriceTypeKey = L"DATABASE\\TABLES\\PREISE\\Felder\\P_PREIS\\Typ";

struct Builder : Store {
  TKivDataBaseDescription Build(long double version) {
    TKivDataBaseDescription description;
    Config->BuildDataBaseDescription(description, version);
    return description;
  }

  ScopedComponent<TKivConfigExe> Config = Open();
};

// Lets a build succeed as long as it has no integer to store, so a test can tell whether a write
// was attempted.
struct ReadOnlyConfig : TKivConfigExe {
  void WriteInteger(std::wstring_view, int) override { throw Exception(L"read-only"); }
};

}  // namespace

TEST_CASE_FIXTURE(Builder, "the totals of tables, fields and indexes by version") {
  // Version 1000 gives the totals of 5.8, so nothing is added beyond that.
  const struct {
    long double Version;
    int Tables, Fields, Indexes;
  } cases[] = {
      {2.5L, 16, 181, 31}, {3.6L, 22, 276, 39}, {4.8L, 41, 431, 64}, {5.8L, 47, 491, 73}, {1000.0L, 47, 491, 73},
  };
  for (const auto& expected : cases) {
    const TKivDataBaseDescription description = Build(expected.Version);
    int fields = 0;
    int indexes = 0;
    for (const auto& table : description.Tables) {
      fields += table->FieldCount();
      indexes += static_cast<int>(table->Indexes.size());
    }
    CHECK(description.TableCount() == expected.Tables);
    CHECK(fields == expected.Fields);
    CHECK(indexes == expected.Indexes);
  }
}

TEST_CASE_FIXTURE(Builder, "in every version a table has distinct fields, one primary key, and indexes on its fields") {
  for (int tenths = 25; tenths <= 59; ++tenths) {
    CAPTURE(tenths);
    // For 46 the text is "46E-1", converted straight to long double. A detour through double would
    // miss a threshold such as 4.6.
    const TKivDataBaseDescription description = Build(StrToFloat(IntToStr(tenths) + L"E-1", L'.'));
    for (const auto& table : description.Tables) {
      CAPTURE(table->Name);
      // Comparing addresses finds duplicates: a lookup by name returns one field, so of two fields
      // with the same name one would fail.
      for (const auto& field : table->Fields) CHECK(description.FindField(table->Name, field->Name()) == field.get());
      CHECK(std::ranges::count(table->Indexes, true, &TKivDataBaseIndex::Primary) == 1);
      for (const auto& index : table->Indexes) {
        for (const std::string& name : index->Fields) CHECK_MESSAGE(description.FindField(table->Name, name), name);
      }
    }
  }
}

TEST_CASE_FIXTURE(Builder, "thresholds have 80 bits") {
  // A variable, so that the value is rounded to 64 bits whatever the compiler's precision.
  const volatile double nearest_double = 4.6;
  CHECK(Build(StrToFloat(L"4.6", L'.')).FindField("KATALOG", "K_SEQNR"));
  // The double nearest to 4.6 is about 4.5999999999999996, just below the threshold, so the field
  // is not there yet.
  CHECK_FALSE(Build(nearest_double).FindField("KATALOG", "K_SEQNR"));
  CHECK_FALSE(Build(4.79L).FindTable("ESTRUCT"));
}

TEST_CASE_FIXTURE(Builder, "captions are in code page 1252, and families are spelt out") {
  const TKivDataBaseDescription description = Build(5.2L);
  CHECK(description.FindTable("KATALOG")->Caption == L"!!Stücklistendaten");
  // The e is written as \x65 because a plain e after \xDF would be read as another hex digit of
  // the same escape.
  CHECK(description.FindField("BEST_H", "B_ABS4")->Caption == "!!Stra\xDF\x65");
  CHECK(description.FindField("BEST_H", "B_ABS12")->Caption == "!!Kundennummer");
  CHECK(description.FindField("BEST_H", "B_ABS13")->Caption == "!!Zusatzfeld");
  CHECK(description.FindField("BESTELL", "B_FELD7")->Caption == "!!Bestellung Spalte7");
  CHECK(description.FindField("BESTELL", "B_FELD7")->Alias() == "OrderPosField7");
}

TEST_CASE_FIXTURE(Builder, "a preset width reaches material numbers and prices, but not text numbers") {
  TKivDataBaseDescription description;
  // The preset has to be in place before the build, which applies the widths.
  description.KindWidths[static_cast<int>(TKivLengthKind::MatNr)] = 30;
  Config->BuildDataBaseDescription(description, 5.8L);
  CHECK(description.FindField("SPRACHE", "S_TEXTNR")->Width() == 30);
  CHECK(description.FindField("ESTRUCT", "ES_TITLE")->Width() == 24);
  // The price follows the preset with 30 - 3 = 27 digits before the decimal point, while ES_TITLE
  // above keeps 24.
  CHECK(dynamic_cast<TPriceTypeConfig&>(*description.FindField("PREISE", "P_PREIS")->TypeConfig).PricePreDecCount ==
        27);
}

TEST_CASE_FIXTURE(Builder, "a second build leaves empty tables and doubles the first ones") {
  TKivDataBaseDescription description = Build(2.5L);
  Config->BuildDataBaseDescription(description, 2.5L);
  // The second build appends its own 16 tables, but fields and indexes go to the table found first
  // by name. Table 0 therefore collects both sets, and its namesake at 16 stays empty.
  REQUIRE(description.TableCount() == 32);
  CHECK(description.Table(0).FieldCount() == 14);
  CHECK(description.Table(0).Indexes.size() == 6);
  CHECK(description.Table(16).Name == "MAT");
  CHECK(description.Table(16).FieldCount() == 0);
}

TEST_CASE_FIXTURE(Builder, "a build stores the type of the price field, unless it is there already") {
  // Any value other than 6 forces the build to write, which ReadOnlyConfig answers with an
  // exception.
  Config->WriteInteger(kPriceTypeKey, 5);
  TKivDataBaseDescription interrupted;
  CHECK(Thrown([&] { Open<ReadOnlyConfig>()->BuildDataBaseDescription(interrupted, 5.8L); }) == L"read-only");
  // The exception leaves the description half built: 16 of the 47 tables of version 5.8.
  CHECK(interrupted.TableCount() == 16);

  Build(2.5L);
  CHECK(Open()->ReadInteger(kPriceTypeKey, 0) == 6);
  TKivDataBaseDescription whole;
  // The build above has stored 6, so this one finds the value in place and has nothing to write.
  CHECK_NOTHROW(Open<ReadOnlyConfig>()->BuildDataBaseDescription(whole, 5.8L));
}

}  // namespace bv::test
