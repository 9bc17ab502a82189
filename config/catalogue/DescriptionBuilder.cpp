// Turns the built-in schema into the description of one version of the database.
#include "config/catalogue/KIVDataBaseDescription.h"
#include "config/catalogue/schema/Family.h"
#include "config/catalogue/schema/Schema.h"
#include "config/store/KivConfig.h"
#include "foundation/CodePage1252.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

std::wstring MemberCaption(const schema::Field& family, std::size_t number) {
  if (family.Family == schema::FieldFamily::Columns) return Concat({family.Caption, IntToStr(number)});
  return std::wstring(number <= schema::kAddressCaptions.size() ? schema::kAddressCaptions[number - 1]
                                                                : family.Caption);
}

void AddFieldOrFamily(TKivDataBaseDescription& description, std::string_view table_name, const schema::Field& field) {
  const auto add = [&](std::string_view name, std::wstring_view caption) {
    AddFieldDescription(description, table_name, name, WideToAnsiCp1252(caption), field.Characters, field.DataType,
                        TKivFieldFlags::FromBits(field.FlagBits), field.Kind, field.IsTextNumber);
  };
  if (field.Family == schema::FieldFamily::None) return add(field.Name, field.Caption);
  for (std::size_t number = 1; number <= schema::kFamilySize; ++number) {
    add(std::string(field.Name) + std::to_string(number), MemberCaption(field, number));
  }
}

void AddTables(TKivDataBaseDescription& description, std::span<const schema::Table> tables, long double version) {
  for (const schema::Table& table : tables) {
    if (!table.In.Contain(version)) continue;
    AddTableDescription(description, table.Name, table.Caption, TKivTableFlags::FromBits(table.Flags), table.Options);
    for (const schema::Field& field : table.Fields) {
      if (field.In.Contain(version)) AddFieldOrFamily(description, table.Name, field);
    }
    for (const schema::Index& index : table.Indexes) {
      if (!index.In.Contain(version)) continue;
      AddIndexDescription(description, table.Name, index.FieldNames(), index.IsPrimary, index.HasFlag2,
                          /*flag3=*/false);
    }
  }
}

void WriteFieldTypeIfChanged(TKivConfig& config, std::wstring_view table_name, std::wstring_view field_name,
                             TKivFieldDataType data_type) {
  const std::wstring key = Concat({L"DATABASE\\TABLES\\", table_name, L"\\Felder\\", field_name, L"\\Typ"});
  const int number = static_cast<int>(data_type);
  if (config.ReadInteger(key, 0) != number) config.WriteInteger(key, number);
}

}  // namespace

void TKivConfig::BuildDataBaseDescription(TKivDataBaseDescription& description, long double version) {
  AddTables(description, schema::kCatalogueTables, version);
  AddTables(description, schema::kOrderTables, version);
  WriteFieldTypeIfChanged(*this, L"PREISE", L"P_PREIS", TKivFieldDataType::Price);
  AddTables(description, schema::kStructureTables, version);
  AddTables(description, schema::kSchematicTables, version);
  description.ApplyFieldWidths();
}

}  // namespace bv
