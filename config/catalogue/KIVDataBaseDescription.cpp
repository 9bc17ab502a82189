#include "config/catalogue/KIVDataBaseDescription.h"

#include <algorithm>

#include "config/catalogue/KivConfigConstDisplayAliases.h"
#include "platform/core/Exception.h"
#include "platform/core/Text.h"

namespace bv {
namespace {

constexpr int kBooleanWidth = 1;
constexpr int kDecimalSeparatorWidth = 1;

std::string RaiseAsciiLetters(std::string_view text) {
  std::string raised(text);
  for (char& c : raised) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return raised;
}

std::unique_ptr<TTypeConfig> NewTypeConfig(TKivFieldDataType data_type) {
  switch (data_type) {
    using enum TKivFieldDataType;
    case String: return std::make_unique<TFormatStringTypeConfig>();
    case Boolean: return std::make_unique<TBooleanTypeConfig>();
    case Price: return std::make_unique<TPriceTypeConfig>();
    case Date: return std::make_unique<TDateTypeConfig>();
    case Enum: return std::make_unique<TEnumTypeConfig>();
    case Picture: return std::make_unique<TPictureTypeConfig>();
    case SoEnum: return std::make_unique<TSoEnumTypeConfig>();
    default: return std::make_unique<TTypeConfig>();
  }
}

template <class F>
void ForEachField(const TKivDataBaseDescription& description, F visit) {
  for (const auto& table : description.Tables) {
    for (const auto& field : table->Fields) visit(*field);
  }
}

bool FollowsKind(const TKivDataBaseField& field, TKivLengthKind kind) {
  return field.LengthKind == kind && !field.TextNumber;
}

TKivDataBaseTable& RequireTable(const TKivDataBaseDescription& description, std::string_view name) {
  TKivDataBaseTable* table = description.FindTable(name);
  if (!table) throw Exception(L"Table muß erstellt werden, noch nicht da");
  return *table;
}

}  // namespace

void TKivDataBaseField::SetName(std::string_view name) {
  name_ = RaiseAsciiLetters(name);
  alias_ = name_;
}

void TKivDataBaseField::SetAlias(std::string_view alias) { alias_ = Trim(alias); }

void TKivDataBaseField::SetWidth(int width) {
  width_ = width;
  if (data_type_ != TKivFieldDataType::Price) return;
  if (auto* price = dynamic_cast<TPriceTypeConfig*>(TypeConfig.get())) {
    price->PricePreDecCount = width - price->PriceDecCount - kDecimalSeparatorWidth;
  }
}

void TKivDataBaseField::SetDataType(TKivFieldDataType data_type) {
  if (AssignIfChanged(data_type_, data_type)) TypeConfig = NewTypeConfig(data_type);
}

void TKivDataBaseTable::SetAlias(std::string_view alias) { alias_ = Trim(alias); }

TKivDataBaseField& TKivDataBaseTable::Field(int index) const { return *Fields[CheckIndex(index, Fields.size())]; }

TKivDataBaseTable& TKivDataBaseDescription::Table(int index) const { return *Tables[CheckIndex(index, Tables.size())]; }

int TKivDataBaseDescription::FindTableIndex(std::string_view name) const {
  const auto found = std::ranges::find(Tables, name, &TKivDataBaseTable::Name);
  return found == Tables.end() ? -1 : static_cast<int>(found - Tables.begin());
}

TKivDataBaseTable* TKivDataBaseDescription::FindTable(std::string_view name) const {
  const int index = FindTableIndex(name);
  return index < 0 ? nullptr : &Table(index);
}

TKivDataBaseField* TKivDataBaseDescription::FindField(std::string_view table_name, std::string_view field_name) const {
  const std::string name = RaiseAsciiLetters(field_name);
  for (const auto& table : Tables) {
    if (table->Name != table_name) continue;
    const auto found = std::ranges::find(table->Fields, name, &TKivDataBaseField::Name);
    if (found != table->Fields.end()) return found->get();
  }
  return nullptr;
}

int TKivDataBaseDescription::GetKindWidth(TKivLengthKind kind) const {
  if (const int preset = KindWidths[static_cast<std::size_t>(kind)]; preset > 0) return preset;
  int widest = 0;
  ForEachField(*this, [&](const TKivDataBaseField& field) {
    if (FollowsKind(field, kind) && !field.Flags.HasAny(kFieldIgnoredForKindWidth)) {
      widest = std::max(widest, field.Width());
    }
  });
  return widest > 0 ? widest : DefaultKindWidth(kind);
}

void TKivDataBaseDescription::ApplyKindWidth(TKivLengthKind kind, int width) {
  ForEachField(*this, [&](TKivDataBaseField& field) {
    if (FollowsKind(field, kind)) field.SetWidth(width);
  });
}

int TKivDataBaseDescription::GetTextNumberWidth() const {
  const TKivDataBaseField* text_number = FindField("SPRACHE", "S_TEXTNR");
  return text_number ? text_number->Width() : GetKindWidth(TKivLengthKind::MatNr);
}

void TKivDataBaseDescription::ApplyFieldWidths() {
  ForEachField(*this, [this](TKivDataBaseField& field) {
    if (field.DataType() == TKivFieldDataType::Boolean) {
      field.LengthKind = TKivLengthKind::BoolLen;
      field.SetWidth(kBooleanWidth);
    }
    if (field.TextNumber) field.SetWidth(GetTextNumberWidth());
  });
  for (std::size_t number = 0; number < kLengthKindCount; ++number) {
    const auto kind = static_cast<TKivLengthKind>(number);
    if (kind != TKivLengthKind::UserDefined) ApplyKindWidth(kind, GetKindWidth(kind));
  }
}

void AddTableDescription(TKivDataBaseDescription& description, std::string_view name, std::wstring_view caption,
                         TKivTableFlags flags, TKivTableOptions options) {
  auto table = std::make_unique<TKivDataBaseTable>();
  table->Name = name;
  table->Caption = caption;
  table->Flags = flags;
  table->Options = options;
  table->SetAlias(GetTableAlias(name));
  table->UserOptions.Option3 = flags.HasAny(kTableSetsOption3);
  description.AddTable(std::move(table));
}

void AddFieldDescription(TKivDataBaseDescription& description, std::string_view table_name, std::string_view field_name,
                         std::string_view caption, int width, TKivFieldDataType data_type, TKivFieldFlags flags,
                         TKivLengthKind length_kind, bool text_number) {
  TKivDataBaseTable& table = RequireTable(description, table_name);
  auto field = std::make_unique<TKivDataBaseField>();
  field->SetName(field_name);
  field->Caption = caption;
  // Before the type: a price keeps its default digits until the next change of width.
  field->SetWidth(width);
  field->SetDataType(data_type);
  field->Flags = flags;
  field->LengthKind = length_kind;
  field->TextNumber = text_number;
  field->SetAlias(GetFieldAlias(table_name, field_name));
  table.AddField(std::move(field));
}

void AddIndexDescription(TKivDataBaseDescription& description, std::string_view table_name,
                         std::span<const std::string_view> field_names, bool primary, bool flag2, bool flag3) {
  TKivDataBaseTable& table = RequireTable(description, table_name);
  TKivDataBaseIndex index{.Primary = primary, .Flag2 = flag2, .Flag3 = flag3};
  for (const std::string_view name : field_names) index.Fields.Add(name);
  table.AddIndex(std::make_unique<TKivDataBaseIndex>(std::move(index)));
}

}  // namespace bv
