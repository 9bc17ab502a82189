/*
 * Exercises the description of tables and fields without a configuration file: name lookup, errors
 * for missing tables, the configuration object that goes with a data type, and the final widths.
 * Fields are added first with their declared widths, and ApplyFieldWidths then brings those of a
 * kind to one width, so the order of these steps matters.
 */
#include <typeinfo>

#include "config/catalogue/KIVDataBaseDescription.h"
#include "platform/core/Exception.h"
#include "tests/support/Test.h"

namespace bv {
namespace {

using enum TKivFieldDataType;
using enum TKivLengthKind;

struct Description : TKivDataBaseDescription {
  // SPRACHE is the sole table and has index 0, which Add relies on.
  Description() { AddTableDescription(*this, "SPRACHE", L"!!Texte", {}, {}); }

  TKivDataBaseField& Add(std::string_view name, int width, TKivLengthKind kind, TKivFieldDataType type = String,
                         std::uint8_t flags = 0, bool text_number = false) {
    AddFieldDescription(*this, "SPRACHE", name, "", width, type, TKivFieldFlags::FromBits(flags), kind, text_number);
    // Tests keep this reference while they add more fields. It refers to the object that the list
    // entry points to, not to the entry itself.
    return *Table(0).Fields.back();
  }
};

}  // namespace

TEST_CASE("a field's name is found in any case, its table's only exactly") {
  Description description;
  const TKivDataBaseField& field = description.Add("s_textnr", 24, MatNr);
  CHECK(field.Name() == "S_TEXTNR");
  CHECK(field.Alias() == "TextId");
  CHECK(description.FindField("SPRACHE", "s_TextNr") == &field);
  CHECK(description.FindField("sprache", "S_TEXTNR") == nullptr);
  CHECK(description.FindTableIndex("sprache") == -1);
  // The letter x is raised but the byte E4 is not, so upper case reaches ASCII letters and leaves
  // the umlaut alone.
  CHECK(description.Add("\xE4x", 1, MatNr).Name() == "\xE4X");
  CHECK_THROWS_AS(description.Table(1), EListError);
  CHECK_THROWS_AS(description.Table(0).Field(-1), EListError);
}

TEST_CASE("fields and indexes need their table") {
  Description description;
  constexpr std::wstring_view kMessage = L"Table muß erstellt werden, noch nicht da";
  CHECK(test::Thrown([&] { AddFieldDescription(description, "MAT", "F", "", 1, String, {}, MatNr, false); }) ==
        kMessage);
  CHECK(test::Thrown([&] { AddIndexDescription(description, "MAT", {}, true, false, false); }) == kMessage);
  // The failed calls have not created the missing table on the way.
  CHECK(description.TableCount() == 1);
}

TEST_CASE("a field's type configuration follows its data type") {
  TKivDataBaseField field;
  // A new field already has a format string configuration, and setting the type String keeps that
  // object's settings.
  dynamic_cast<TFormatStringTypeConfig&>(*field.TypeConfig).FormatStringDB = L"kept";
  field.SetDataType(String);
  CHECK(dynamic_cast<TFormatStringTypeConfig&>(*field.TypeConfig).FormatStringDB == L"kept");

  // The row for 0 comes last, so that the format string class has to replace a different one.
  const std::pair<int, const std::type_info&> classes[] = {
      {1, typeid(TTypeConfig)},        {3, typeid(TBooleanTypeConfig)}, {6, typeid(TPriceTypeConfig)},
      {7, typeid(TDateTypeConfig)},    {8, typeid(TEnumTypeConfig)},    {9, typeid(TPictureTypeConfig)},
      {11, typeid(TSoEnumTypeConfig)}, {200, typeid(TTypeConfig)},      {0, typeid(TFormatStringTypeConfig)},
  };
  for (const auto& [number, expected] : classes) {
    field.SetDataType(static_cast<TKivFieldDataType>(number));
    // Applied to a reference to a polymorphic class, typeid yields the class of the object, not
    // TTypeConfig.
    const TTypeConfig& config = *field.TypeConfig;
    CHECK(std::string(typeid(config).name()) == expected.name());
  }
}

TEST_CASE("the fields of a kind end with one width") {
  Description description;
  // Without any fields of the kind, the width is 24.
  CHECK(description.GetKindWidth(MatNr) == 24);
  CHECK(description.GetTextNumberWidth() == 24);

  const auto& text_key = description.Add("S_TEXTNR", 12, MatNr);
  const auto& price = description.Add("PRICE", 15, MatNr, Price);
  // Flag 2 takes away the field's say in the common width: its 99 is ignored, yet it receives the
  // common width like the others.
  const auto& without_say = description.Add("WIDE", 99, MatNr, String, 2);
  const auto& text_number = description.Add("TEXT", 77, MatNr, String, 0, true);
  const auto& boolean = description.Add("FLAG", 88, MatNr, Boolean);
  const auto& own = description.Add("OWN", 7, UserDefined);
  description.Add("OTHER", 70, UserDefined);
  const int& digits = dynamic_cast<TPriceTypeConfig&>(*price.TypeConfig).PricePreDecCount;
  CHECK(digits == 8);

  // Only S_TEXTNR with 12 and PRICE with 15 count, so the widest is 15. The 99 has no say, 77
  // belongs to a text number and 88 to a boolean.
  int common = 15;
  SUBCASE("that of the widest") {}
  // Sets the preset and the expected width together; 30 then wins over the 15 of the fields.
  SUBCASE("the preset one") { description.KindWidths[static_cast<int>(MatNr)] = common = 30; }
  description.ApplyFieldWidths();

  for (const TKivDataBaseField* field : {&text_key, &price, &without_say}) CHECK(field->Width() == common);
  CHECK(digits == common - 3);
  // Text numbers take the width declared for S_TEXTNR, 12, although S_TEXTNR itself has been
  // widened.
  CHECK(text_number.Width() == 12);
  CHECK(boolean.Width() == 1);
  CHECK(boolean.LengthKind == BoolLen);
  // User-defined widths are not levelled: the 70 of OTHER does not reach this field.
  CHECK(own.Width() == 7);
}

}  // namespace bv
